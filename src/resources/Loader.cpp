#include "resources/Loader.h"

#include "engine/scene/FrameLoop.h"
#include "framework/Utils.h"
#include "framework/events/Event.h"
#include "framework/log/DebugEx.h"
#include "framework/time/CoroutineProvider.h"
#include "framework/time/TimerManager.h"

namespace Halvane {
namespace {

constexpr float LongestWait = 20;
constexpr float WaitStep = 0.5f;
constexpr std::string_view FailureWarning = "------ 加载失败: {0} : {1}";
constexpr std::string_view ImmediateFailureWarning = "------ 加载失败: {0} - {1}";

/// A query can hold the login code.
std::string ForLog(const std::string& path) {
    return path.substr(0, path.find('?'));
}

/// Says whether the check refused what arrived.
bool Inspect(const DownloadCheck& check, const Ref<DownloadRequest>& request) {
    if (!request->GetError().empty()) return request->IsTooLarge();
    try {
        check.inspect(request);
        return false;
    } catch (const std::exception& error) {
        request->Fail(error.what());
        return true;
    }
}

}  // namespace

void Loader::OnConstructed() {
    // The loader holds the timer, so the timer must not hold the loader.
    const TimerEvent::TimerAction retry = [weak = Weak<Loader>(Share(this))](double time, double runs) {
        if (const Ref<Loader> loader = weak.lock()) loader->Retry(time, runs);
    };
    _retryTimerEvent = TimerManager::Instance()->CreateTimer(retry, retryDelay, 0, retryDelay);
}

void Loader::Load(const std::string& path, const DownloadCallback& callback, bool ignoreError,
                  const DownloadCheck& check) {
    const LoadingItem item{path, callback, ignoreError, check};
    ResetProgress();
    Raise(LoaderEvent::OnStart, path);
    if (!Engine::FrameLoop::IsPlaying() || !CoroutineProvider::Instance()->IsActiveAndEnabled()) return LoadPath(item);
    CoroutineProvider::Instance()->StartRoutine(LoadPathAsync(item));
}

void Loader::AddLoading(std::string_view path, const Ref<DownloadRequest>& request) {
    _loadingList.try_emplace(Utils::ReplacePath(path), request);
}

Ref<DownloadRequest> Loader::GetLoading(std::string_view path) const {
    const auto found = _loadingList.find(Utils::ReplacePath(path));
    return found == _loadingList.end() ? nullptr : found->second;
}

void Loader::RemoveLoading(std::string_view path) {
    _loadingList.erase(Utils::ReplacePath(path));
}

Ref<ProgressInfo> Loader::GetProgressInfo() {
    _progressInfo->maxValue = _totalBytes;
    _progressInfo->value = _bytesDownloaded;
    _progressInfo->maxStep = _progressInfo->step = 0;
    _progressInfo->progress = _progress;
    return _progressInfo;
}

void Loader::ResetProgress() {
    _bytesDownloaded = 0;
    _progress = 0;
}

void Loader::LoadPath(const LoadingItem& item) {
    if (IsLoading(item.path)) return;
    if (const Ref<DownloadRequest> request = Begin(item); request->IsDone())
        Finish(item, request, ImmediateFailureWarning);
}

Routine Loader::LoadPathAsync(LoadingItem item) {
    const Ref<Loader> self = Share(this);
    if (IsLoading(item.path)) {
        Routine turn = AwaitTurn(std::move(item));
        co_await std::move(turn);
    } else {
        const Ref<DownloadRequest> request = Begin(item);
        co_await request;
        Finish(item, request, FailureWarning);
    }
}

Ref<DownloadRequest> Loader::Begin(const LoadingItem& item) {
    if (FrameworkConst::Debug) DebugEx::Log("------ 加载文件: {0}", {ForLog(item.path)});
    auto request = Make<DownloadRequest>(item.path, item.check.byteLimit);
    AddLoading(item.path, request);
    return request;
}

Routine Loader::AwaitTurn(LoadingItem item) {
    for (float left = LongestWait; IsLoading(item.path) && left > 0; left -= WaitStep) co_await Seconds(WaitStep);
    if (!IsLoading(item.path)) co_return Load(item.path, item.callback, item.ignoreError, item.check);

    const auto request = Make<DownloadRequest>(item.path);
    request->Fail("an earlier download of it has not ended");
    Finish(item, request, FailureWarning);
}

void Loader::Finish(const LoadingItem& item, const Ref<DownloadRequest>& request, std::string_view warning) {
    const bool isRefused = Inspect(item.check, request);
    const bool hasFailed = !request->GetError().empty();
    if (hasFailed) DebugEx::LogWarning(warning, {ForLog(item.path), request->GetError()});
    if (!hasFailed || item.ignoreError) return Deliver(item, request);
    if (isRefused && item.check.onRefused) return Refuse(item, request);
    StartRetry(item);
    Raise(LoaderEvent::OnError, item.path);
}

void Loader::Refuse(const LoadingItem& item, const Ref<DownloadRequest>& request) {
    if (GetLoading(item.path) == request) RemoveLoading(item.path);
    Raise(LoaderEvent::OnError, item.path);
    Guarded([&] { item.check.onRefused(request); });
}

void Loader::Deliver(const LoadingItem& item, const Ref<DownloadRequest>& request) {
    _totalBytes = _bytesDownloaded = request->GetBytesDownloaded();
    _progress = request->GetProgress();
    _retryCount = 0;
    Guarded([&] { item.callback(request); });
    if (GetLoading(item.path) == request) RemoveLoading(item.path);
    Raise(LoaderEvent::OnComplete, item.path);
}

bool Loader::StartRetry(const LoadingItem& item) {
    if (item.ignoreError) return false;
    ++_retryCount;
    if (maxRetryTimes < 1 || _retryCount <= maxRetryTimes) {
        _retryQueue.Push(item);
        TimerManager::Instance()->AddTimer(_retryTimerEvent);
        return true;
    }
    StopRetry();
    if (FrameworkConst::Debug) DebugEx::Log("------ 加载失败，重试结束");
    Raise(LoaderEvent::OnFailed, _retryCount);
    return false;
}

void Loader::StopRetry() {
    TimerManager::Instance()->RemoveTimer(_retryTimerEvent);
}

void Loader::Retry(double, double) {
    const std::optional<LoadingItem> item = _retryQueue.Pop();
    if (!item) return StopRetry();
    if (FrameworkConst::Debug) DebugEx::Log("------ 重试加载: {0}", {ForLog(item->path)});
    // One that is still running belongs to another request, for which this one waits again.
    if (const Ref<DownloadRequest> last = GetLoading(item->path); last && last->IsDone()) RemoveLoading(item->path);
    Load(item->path, item->callback, item->ignoreError, item->check);
}

void Loader::Raise(const char* event, Value parameters) {
    DispatchEvent(Make<Event>(event, std::move(parameters), Share(this)));
}

}  // namespace Halvane
