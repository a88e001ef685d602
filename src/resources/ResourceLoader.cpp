/*
 * Turns a list of wanted assets into an ordered queue of bundles, downloads them one after another
 * and keeps the opened bundles for extraction. `Enqueue` puts dependencies and holding bundles
 * ahead of the item that needs them. `Execute` takes items until one starts a download, whose
 * callback registers the bundle and calls `Execute` again under the same key. Several lists may be
 * under way at once, and they share the loaded bundles and the byte counts behind the progress
 * display. When the last of them has called back, the bundles of the lowest class are unloaded, so
 * assets must be extracted inside the callback.
 */
#include "resources/ResourceLoader.h"

#include <algorithm>
#include <limits>

#include "engine/assets/AssetFormat.h"
#include "engine/assets/BuiltInResources.h"
#include "engine/core/Random.h"
#include "engine/scene/FrameLoop.h"
#include "engine/system/codecs/Md5.h"
#include "framework/FrameworkConst.h"
#include "framework/Utils.h"
#include "resources/VersionManager.h"

namespace Halvane {
namespace {

using Engine::ToLower;
using Source = VersionData::Type;

// Keeps the estimate for a running file short of its full size, which `AdvanceStep` adds once the
// file is done.
constexpr double LargestEstimate = 0.99;
constexpr std::size_t DigestLength = 32;

Ref<ResourceItem> BundleItem(std::string_view bundleFile) {
    return Make<ResourceItem>(Utils::GetPathWithoutExtension(bundleFile), nullptr, false);
}

// Expects a lower-cased key, since the names it searches for are lower-cased too. The order
// matters: a scene bundle is `Preload` whatever its name mentions, and the packing name outranks
// the sound path.
UnloadFlag ClassOf(const std::string& key, const ResourceLoader::Bundle& bundle) {
    const auto mentions = [&](const std::string& name) { return key.find(ToLower(name)) != std::string::npos; };
    if (!Alive(bundle)) return UnloadFlag::Immediately;
    if (bundle->IsSceneBundle()) return UnloadFlag::Preload;
    if (mentions(FrameworkConst::AssetBundlePackingName)) return UnloadFlag::Never;
    return mentions(FrameworkConst::SoundPath) ? UnloadFlag::Unused : UnloadFlag::Immediately;
}

/// Bundles carry scripts, so one from the server must be the very file that the version table describes.
void Verify(ByteSpan bytes, const VersionItem& entry) {
    // The cheap comparison goes first, so a wrong length is reported without hashing. An entry
    // with a size of 0 sets no length.
    if (entry.fileSize > 0 && std::ssize(bytes) != entry.fileSize)
        throw Error("it has {} bytes, and its version entry says {}", bytes.size(), entry.fileSize);
    const std::string digest = ToLower(entry.md5Hash);
    // Only 32 hexadecimal digits count as a digest. Another value in that field, such as an empty
    // one, leaves the comparison out.
    const bool isDigest = digest.size() == DigestLength && digest.find_first_not_of("0123456789abcdef") == digest.npos;
    if (isDigest && Engine::Md5(bytes) != digest) throw Error("its digest is not that of its version entry");
}

}  // namespace

std::string ResourceLoader::AddressOf(const VersionInfo& info) {
    const VersionManager& versions = *VersionManager::Instance();
    const std::string& bundle = info.item.assetBundlePath;
    if (info.type != Source::Remote) return versions.GetLocalAddress(bundle);
    return fmt::format("{}/{}?{}", versions.GetRemotePath(), bundle, info.item.version);
}

DownloadCheck ResourceLoader::BundleCheck(const VersionInfo& info, const Ref<Bundle>& opened) {
    const bool isRemote = info.type == Source::Remote;
    DownloadCheck check;
    if (isRemote && info.item.fileSize > 0) check.byteLimit = std::min(check.byteLimit, info.item.fileSize);
    // The check may outlive this call, so it captures the entry by value and shares the slot
    // `opened` with the caller. Bytes from the server are verified before they are opened as a
    // bundle.
    check.inspect = [isRemote, entry = info.item, opened](const Ref<DownloadRequest>& request) {
        // Bytes from the server are copied, because `Accept` still reads them from the request to
        // store them locally. A local file is not stored again, so its bytes can be taken.
        if (isRemote) Verify(request->GetBytes(), entry);
        *opened = Make<Engine::ResourceBundle>(isRemote ? Bytes(request->GetBytes()) : request->TakeBytes());
    };
    return check;
}

bool ResourceLoader::IsBytesFile(std::string_view fileName) {
    static const std::string list = FrameworkConst::BytesFileExtensions;
    // The views point into `list`, which is static for that reason. The look-up compares the
    // extension with its dot, and in the case given: "a.b.txt" is looked up as ".txt".
    static const std::vector<std::string_view> extensions = Engine::Split(list, ',');
    const std::size_t dot = fileName.rfind('.');
    return dot != std::string_view::npos && std::ranges::count(extensions, fileName.substr(dot)) > 0;
}

void ResourceLoader::LoadAssetBundlesByAssets(const ResourceItems& resItems, const Action& callback, bool ignoreError) {
    _isLoading = true;
    const int key = GetUniqueId();
    // A reference into a `std::map` stays valid when other lists are added. It must not be used
    // after `Execute`, which may finish the list and remove it.
    QueueItem& queue = _loadingQueue[key] = {{}, callback, ignoreError};
    for (const Ref<ResourceItem>& item : resItems) Guarded([&] { Enqueue(item, queue, {}); });
    Execute(key);
}

void ResourceLoader::Load(const std::string& path, const DownloadCallback& callback, bool ignoreError) {
    _loader->Load(path, callback, ignoreError);
}

int ResourceLoader::GetUniqueId() const {
    using Limits = std::numeric_limits<int>;
    // Keys are unique only among the lists under way; a finished list's key may come up again.
    for (;;)
        if (const int key = Engine::Random::Integer(Limits::min(), Limits::max()); !_loadingQueue.contains(key))
            return key;
}

// Queues depth first, so whatever an item needs stands before it. `trail` is passed by value,
// which gives each branch its own path: two bundles may share a dependency, but if a needs b and b
// needs a, the trail a, b meets a again and throws.
void ResourceLoader::Enqueue(const Ref<ResourceItem>& item, QueueItem& queue, std::vector<std::string> trail) {
    const std::string& path = Require(item, "the resource item").assetPath;
    if (std::ranges::count(trail, path) > 0) throw Error("the bundles that \"{}\" needs form a circle", path);
    trail.push_back(path);

    VersionManager& versions = *VersionManager::Instance();
    const std::string bundleFile = path + VersionManager::AssetTail;
    if (const auto& manifest = versions.GetAssetBundleManifest(); Engine::FrameLoop::IsPlaying() && Alive(manifest))
        for (const std::string& name : manifest->GetAllDependencies(bundleFile))
            Enqueue(BundleItem(name), queue, trail);

    const VersionInfo info = versions.GetVersionInfo(path);
    // A bundle counts towards the total once, however many items need it, though it may stand in
    // the queue several times; `StartDownload` passes over the repeats once it is loaded. An asset
    // inside a bundle queues its holder first, unless the holder has the asset's own path, which
    // would recurse without end.
    if (info.isAssetBundle) {
        if (!_queuedAssets.contains(bundleFile)) {
            _loadingBytes.push_back({path, info.item.fileSize});
            _totalBytes = WrappingSum(_totalBytes, info.item.fileSize);
        }
    } else if (info.item != VersionItem()) {
        if (const auto holder = BundleItem(info.item.assetBundlePath); holder->assetPath != path)
            Enqueue(holder, queue, trail);
    }
    _queuedAssets.insert(bundleFile);
    item->versionType = info.type;
    queue.queue.push_back(item);
}

void ResourceLoader::Execute(int queueKey) {
    auto& queue = _loadingQueue.at(queueKey).queue;
    // Items that need no download are dealt with in this loop. Once a download starts, the loop
    // ends and the download's callback continues the list.
    while (!queue.empty()) {
        _loadingStartTime = Utils::CurrentTime();
        const Ref<ResourceItem> item = std::move(queue.front());
        queue.pop_front();
        // Stays false if `StartDownload` throws, so the loop moves on to the next item instead of
        // waiting for a callback.
        bool isDownloading = false;
        Guarded([&] { isDownloading = StartDownload(item, queueKey); });
        if (isDownloading) return;
    }
    OnLoadCompleted(queueKey);
}

bool ResourceLoader::StartDownload(const Ref<ResourceItem>& item, int queueKey) {
    VersionManager& versions = *VersionManager::Instance();
    // Looked up afresh rather than kept from `Enqueue`, because the versions may have been read
    // again in the meantime.
    const VersionInfo info = versions.GetVersionInfo(item->assetPath);
    if (info.type == Source::Resource) {
        AdvanceStep();
        return false;
    }
    // The usual outcome for an asset whose holding bundle was queued just before it.
    if (IsAssetBundleLoaded(info.item.assetBundlePath)) return false;

    const auto opened = std::make_shared<Bundle>();
    const auto resume = [this, queueKey, info, opened, loadAll = item->loadAll](const Ref<DownloadRequest>& request) {
        // The slot is still null if no bundle was opened. The step and the queue advance all the
        // same, so one missing bundle does not hold up the list.
        if (const Bundle bundle = std::move(*opened)) Guarded([&] { Accept(bundle, info, loadAll, *request); });
        AdvanceStep();
        Execute(queueKey);
    };
    DownloadCheck check = BundleCheck(info, opened);
    const bool ignoreError = _loadingQueue.at(queueKey).ignoreError;
    // A bundle from the server that its entry does not describe may be of a publication that came after the table: the
    // versions are read again, and the bundle is asked for as they then describe it.
    const auto again = [this, queueKey, item] {
        // Back to the front, so that the items that depend on this one still come after it.
        _loadingQueue.at(queueKey).queue.push_front(item);
        Execute(queueKey);
    };
    if (info.type == Source::Remote && !ignoreError)
        check.onRefused = {this, [&versions, again = Action(this, again)](const Ref<DownloadRequest>&) {
                               versions.CheckAgain(again);
                           }};
    _loader->Load(AddressOf(info), {this, resume}, ignoreError, check);
    return true;
}

void ResourceLoader::Accept(const Bundle& bundle, const VersionInfo& info, bool loadAll,
                            const DownloadRequest& request) {
    // Another list may have loaded the same bundle during this download. The registered one stays,
    // since assets are looked up in it, and the newcomer is unloaded.
    if (IsAssetBundleLoaded(info.item.assetBundlePath)) return bundle->Unload();
    AddLoadedAssetBundle(info.item.assetBundlePath, bundle);
    if (loadAll) bundle->LoadAll();
    if (info.type == Source::Remote)
        VersionManager::Instance()->SyncLocalAssetFile(request.GetUrl(), request.GetBytes());
}

void ResourceLoader::AdvanceStep() {
    // Sizes are taken by position, in the order in which `Enqueue` counted them. Calls beyond the
    // last counted file change nothing.
    if (_currentStep < _loadingBytes.size())
        _bytesDownloaded = WrappingSum(_bytesDownloaded, _loadingBytes[_currentStep++].size);
}

void ResourceLoader::OnLoadCompleted(int queueKey) {
    // The list is taken out before its callback runs, so the test for an empty queue sees only the
    // other lists, and the callback may begin new ones.
    const Action callback = _loadingQueue.extract(queueKey).mapped().callback;
    if (_loadingQueue.empty()) {
        ResetProgress();
        // Equal amounts above zero make `GetProgressInfo` report 1, where the zeros of the reset
        // would report 0.
        _bytesDownloaded = _totalBytes = 1;
        _queuedAssets.clear();
    }

    // A list begun inside a callback may finish before that callback returns. The inner call then
    // finds the count at 1 and leaves the unloading to the outer one.
    ++_runningCallbacks;
    Guarded(callback);
    --_runningCallbacks;

    // A list that the callback began counts on the bundles that are loaded, and so does a callback that began this one.
    if (!_loadingQueue.empty() || _runningCallbacks > 0) return;
    UnloadAssetBundles(UnloadFlag::Immediately);
    _isLoading = false;
}

// Loads no bundle itself: the holder must have been loaded before. A name that the version table
// places in the built-in resources is tried there first and, if absent, in its bundle.
Ref<Engine::EngineObject> ResourceLoader::LoadAsset(std::string_view assetName, const Type& type) {
    std::string name = ToLower(assetName);
    const VersionInfo info = VersionManager::Instance()->GetVersionInfo(name);
    if (info.type == Source::Resource)
        if (auto asset = Engine::BuiltInResources::Load(name, type)) return asset;

    const Bundle bundle = GetLoadedAssetBundle(info.item.assetBundlePath);
    if (!Alive(bundle) || Engine::LastSegment(name).empty() || bundle->IsSceneBundle()) return nullptr;
    if (IsBytesFile(name)) name += FrameworkConst::BytesExtension;
    // Files in different folders of one bundle may share a name, so the whole path goes first.
    return bundle->Load(bundle->GetAssets().Contains(name) ? std::string_view(name) : Engine::LastSegment(name), type);
}

bool ResourceLoader::IsAssetBundleLoaded(std::string_view key) const {
    return !key.empty() && _loadedAssetBundles.contains(ToLower(key));
}

ResourceLoader::Bundle ResourceLoader::GetLoadedAssetBundle(std::string_view key) const {
    const auto found = _loadedAssetBundles.find(ToLower(key));
    return found == _loadedAssetBundles.end() ? nullptr : found->second.bundle;
}

void ResourceLoader::AddLoadedAssetBundle(std::string_view key, const Bundle& bundle) {
    const std::string name = ToLower(key);
    // A key that is already present keeps its bundle and class. Taking it off the unload list
    // below keeps a bundle that is wanted again.
    _loadedAssetBundles.try_emplace(name, LoadedBundle{ClassOf(name, bundle), bundle});
    _assetBundlesToUnload.erase(name);
}

void ResourceLoader::RemoveLoadedAssetBundle(std::string_view key) {
    const std::string name = ToLower(key);
    _loadedAssetBundles.erase(name);
    _assetBundlesToUnload.erase(name);
}

void ResourceLoader::UnloadAssetBundles(UnloadFlag unloadFlag) {
    // Relies on the order of the enumerators: `Unused` takes `Immediately` and `Unused`. The cap
    // at `Preload` spares the `Never` class even when `Never` is passed.
    for (const auto& [key, loaded] : _loadedAssetBundles)
        if (loaded.bundle && loaded.unloadFlag <= std::min(unloadFlag, UnloadFlag::Preload))
            _assetBundlesToUnload.try_emplace(key, loaded.bundle);
    ExecuteUnload();
}

void ResourceLoader::ExecuteUnload() {
    // The pending list is moved out first, because `RemoveLoadedAssetBundle` erases from the
    // member, which would destroy the element that the loop stands on.
    for (const auto& [key, bundle] : std::exchange(_assetBundlesToUnload, {})) {
        RemoveLoadedAssetBundle(key);
        bundle->Unload();
    }
}

Ref<ProgressInfo> ResourceLoader::GetProgressInfo() {
    ProgressInfo& info = *_progressInfo;
    info.value = _bytesDownloaded;
    if (_currentStep < _loadingBytes.size()) {
        const CountedFile& file = _loadingBytes[_currentStep];
        const auto size = static_cast<double>(file.size);
        const auto elapsed = static_cast<double>(std::max<std::int64_t>(Utils::CurrentTime() - _loadingStartTime, 0));
        // Time stands in for bytes received. With 1000 bytes, 2 seconds give 1000 * 2 / 5 = 400,
        // and from 5 seconds on the estimate stays at 990.
        const double estimate = std::min(size * LargestEstimate, size * elapsed / MaxTimePerFile);
        info.value = WrappingSum(info.value, Truncate<std::int64_t>(estimate));
        if (!file.assetPath.empty()) info.stepName = file.assetPath;
    }
    info.maxValue = _totalBytes;
    info.maxStep = static_cast<int>(_loadingBytes.size());
    info.step = static_cast<int>(_currentStep);
    // The test avoids a division by zero before anything is counted and also covers a total that
    // has wrapped below zero.
    info.progress =
        _totalBytes > 0 ? Engine::Clamp01(static_cast<float>(info.value) / static_cast<float>(_totalBytes)) : 0;
    return _progressInfo;
}

void ResourceLoader::ResetProgress() {
    _bytesDownloaded = _totalBytes = 0;
    _currentStep = 0;
    _loadingBytes.clear();
    _progressInfo->Reset();
}

}  // namespace Halvane
