#pragma once

#include "engine/core/SyncQueue.h"
#include "engine/system/downloads/DownloadRequest.h"
#include "framework/events/EventDispatcher.h"
#include "resources/ProgressUnit.h"

namespace Halvane {

class TimerEvent;
using Engine::DownloadRequest;
using DownloadCallback = Delegate<void(const Ref<DownloadRequest>&)>;

/// What a download must be like to count as a success.
struct DownloadCheck {
    std::int64_t byteLimit = DownloadRequest::DefaultByteLimit;
    /// Is given the request once it has arrived, and throws to fail it.
    DownloadCallback inspect;
    /// Is given a request that arrived but failed `inspect` or outgrew `byteLimit`, in place of a retry of the same
    /// download and of the callback: for a caller whose idea of the right bytes may be out of date. Errors are not
    /// ignored.
    DownloadCallback onRefused;
};

/// All carry the path, but "OnFailed", which carries the count of failures.
struct LoaderEvent {
    static constexpr char OnStart[] = "OnStart";
    static constexpr char OnFailed[] = "OnFailed";
    static constexpr char OnComplete[] = "OnComplete";
    static constexpr char OnError[] = "OnError";
};

class ILoader {
public:
    virtual ~ILoader() = default;

    /// The callback runs in a later frame. With `ignoreError` it is given a failed request too; without, failures are
    /// retried and it sees only the success.
    virtual void Load(const std::string& path, const DownloadCallback& callback, bool ignoreError,
                      const DownloadCheck& check = {}) = 0;
    virtual bool IsLoading(std::string_view path) const = 0;
};

/// Fetches URLs and files, one download at a time for each path, and retries those that fail. Main thread only.
class Loader : public EventDispatcher, public virtual ILoader, public virtual IProgressUnit {
public:
    struct LoadingItem {
        std::string path;
        DownloadCallback callback;
        bool ignoreError = false;
        DownloadCheck check;
    };

    /// A request for a path that is loading waits for its turn, and fails when that takes over 20 seconds.
    void Load(const std::string& path, const DownloadCallback& callback, bool ignoreError,
              const DownloadCheck& check = {}) override;

    /// Also while the path waits for its retry.
    bool IsLoading(std::string_view path) const override { return GetLoading(path) != nullptr; }

    void AddLoading(std::string_view path, const Ref<DownloadRequest>& request);
    Ref<DownloadRequest> GetLoading(std::string_view path) const;
    void RemoveLoading(std::string_view path);

    Ref<ProgressInfo> GetProgressInfo() override;
    void ResetProgress() override;

    /// Failures since the last delivery, over all paths.
    int GetRetryCount() const { return _retryCount; }

    /// False when the item ignores errors, or the retries are used up.
    bool StartRetry(const LoadingItem& item);
    void StopRetry();

    /// The most failures in a row that are retried; 0 is no limit.
    int maxRetryTimes = 0;
    /// Seconds between retries, as of the loader's creation.
    float retryDelay = 2;

protected:
    void OnConstructed() override;

    /// For when no routine can run: delivers only what is done at once.
    virtual void LoadPath(const LoadingItem& item);
    virtual Routine LoadPathAsync(LoadingItem item);

private:
    Ref<DownloadRequest> Begin(const LoadingItem& item);
    Routine AwaitTurn(LoadingItem item);
    void Finish(const LoadingItem& item, const Ref<DownloadRequest>& request, std::string_view warning);
    void Deliver(const LoadingItem& item, const Ref<DownloadRequest>& request);
    void Refuse(const LoadingItem& item, const Ref<DownloadRequest>& request);
    void Retry(double time, double lastTime);
    void Raise(const char* event, Value parameters);

    int _retryCount = 0;
    std::int64_t _totalBytes = 0;
    std::int64_t _bytesDownloaded = 0;
    float _progress = 0;
    const Ref<ProgressInfo> _progressInfo = Make<ProgressInfo>();
    std::unordered_map<std::string, Ref<DownloadRequest>> _loadingList;
    Engine::SyncQueue<LoadingItem> _retryQueue;
    Ref<TimerEvent> _retryTimerEvent;
};

}  // namespace Halvane
