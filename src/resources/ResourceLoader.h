#pragma once

#include <deque>
#include <map>
#include <unordered_set>

#include "engine/assets/ResourceBundle.h"
#include "resources/Loader.h"
#include "resources/ResourceItem.h"

namespace Halvane {

/// When a loaded bundle may go: a pass unloads those of its own class and below, but for `Never`.
enum class UnloadFlag { Immediately, Unused, Preload, Never };

/// Loads the bundles that assets need, each from where its current copy is, and keeps them until their class is
/// unloaded. Main thread only.
class ResourceLoader : public Object, public virtual IProgressUnit {
public:
    using Bundle = Ref<Engine::ResourceBundle>;

    /// The seconds that the progress estimate gives a file.
    static constexpr double MaxTimePerFile = 5;

    /// Whether it is a text-like file, which a bundle stores under one more extension.
    static bool IsBytesFile(std::string_view fileName);

    /// Where the bundle's current copy is downloaded from. The server's carries its version, so that no cache hands
    /// out another.
    static std::string AddressOf(const VersionInfo& info);

    /// What a download of the bundle must be to count: a bundle and, from the server, the very file that its version
    /// entry describes. Leaves the opened bundle in `opened`.
    static DownloadCheck BundleCheck(const VersionInfo& info, const Ref<Bundle>& opened);

    const Ref<Loader>& GetLoader() const { return _loader; }
    bool IsLoading() const { return _isLoading; }

    /// Loads one bundle at a time, dependencies first, and then calls back. That is the moment to extract assets: the
    /// `Immediately` bundles go when the last list that is loading has called back.
    void LoadAssetBundlesByAssets(const ResourceItems& resItems, const Action& callback, bool ignoreError);

    /// A plain download.
    void Load(const std::string& path, const DownloadCallback& callback, bool ignoreError);

    /// From the built-in resources or a loaded bundle; null when neither has it.
    Ref<Engine::EngineObject> LoadAsset(std::string_view assetName, const Type& type);

    template <class T>
    Ref<T> LoadAsset(std::string_view assetName) {
        return As<T>(LoadAsset(assetName, TypeOf<T>()));
    }

    /// A key is a bundle's file name, in any case.
    bool IsAssetBundleLoaded(std::string_view key) const;
    Bundle GetLoadedAssetBundle(std::string_view key) const;
    void AddLoadedAssetBundle(std::string_view key, const Bundle& bundle);
    void RemoveLoadedAssetBundle(std::string_view key);

    /// Assets that were extracted live on.
    void UnloadAssetBundles(UnloadFlag unloadFlag);
    void ExecuteUnload();

    /// In bytes, with the file that is loading estimated from the time it has taken.
    Ref<ProgressInfo> GetProgressInfo() override;
    void ResetProgress() override;

    /// A hook for editor tooling: the game has no asset database.
    virtual Ref<Engine::EngineObject> LoadAssetFromAssetDatabase(std::string_view, const Type&) { return nullptr; }

private:
    struct QueueItem {
        std::deque<Ref<ResourceItem>> queue;
        Action callback;
        bool ignoreError = false;
    };

    struct LoadedBundle {
        UnloadFlag unloadFlag;
        Bundle bundle;
    };

    struct CountedFile {
        std::string assetPath;
        std::int64_t size;
    };

    int GetUniqueId() const;

    /// `trail` holds the assets on whose behalf this one is queued.
    void Enqueue(const Ref<ResourceItem>& item, QueueItem& queue, std::vector<std::string> trail);
    void Execute(int queueKey);

    /// False when the item needs no download.
    bool StartDownload(const Ref<ResourceItem>& item, int queueKey);
    void Accept(const Bundle& bundle, const VersionInfo& info, bool loadAll, const DownloadRequest& request);
    void AdvanceStep();
    void OnLoadCompleted(int queueKey);

    bool _isLoading = false;
    int _runningCallbacks = 0;
    std::int64_t _totalBytes = 0;
    std::int64_t _bytesDownloaded = 0;
    std::size_t _currentStep = 0;
    std::vector<CountedFile> _loadingBytes;
    std::int64_t _loadingStartTime = 0;
    std::map<int, QueueItem> _loadingQueue;
    std::unordered_set<std::string> _queuedAssets;
    std::map<std::string, LoadedBundle> _loadedAssetBundles;
    std::map<std::string, Bundle> _assetBundlesToUnload;
    const Ref<Loader> _loader = Make<Loader>();
    const Ref<ProgressInfo> _progressInfo = Make<ProgressInfo>();
};

}  // namespace Halvane
