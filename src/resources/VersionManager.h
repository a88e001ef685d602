#pragma once

#include "engine/assets/BundleManifest.h"
#include "framework/singletons/Manager.h"
#include "resources/Loader.h"
#include "resources/ResourceItem.h"

namespace Halvane {

/// Knows which copy of each asset is current: the built-in one, the local one or the server's. Main thread only.
class VersionManager : public Manager<VersionManager> {
public:
    static constexpr char VersionCheckFileName[] = "VersionCheck.dat";
    static constexpr char VersionFileName[] = "Version.dat";
    static constexpr char ResVersionPath[] = "Versions";
    static constexpr char AssetTail[] = ".grebund";
    static constexpr char ScenePath[] = "Scenes";
    static constexpr char LocalFileProtocal[] = "file:///";

    struct HotUpdateSelection {
        /// From the list pool.
        Ref<List<Ref<ResourceItem>>> items;
        /// Of those that come from the server. At 0 there is nothing to download.
        std::int64_t totalBytes = 0;
    };

    VersionManager();

    /// The application package's folder.
    static std::string GetStreamingAssetsPath();
    static bool IsScene(std::string_view assetName);

    /// Loads the stamps, the tables and the manifest, and then calls back; it waits for tables and the manifest for as
    /// long as it takes. The last segment of `updateUrl` names the manifest and the local folder, and throws when it
    /// cannot name a folder.
    void Initialize(const std::string& platform, const std::string& updateUrl, const std::string& persistentDataPath,
                    const Action& callback);
    bool IsVersionLoaded() const { return _isVersionLoaded; }

    const std::string& GetPlatform() const { return _platform; }
    const std::string& GetManifestName() const { return _manifestName; }
    const std::string& GetLocalPath() const { return _localVersionPath; }
    const std::string& GetRemotePath() const { return _remoteVersionPath; }
    void SetLocalPath();
    void SetRemotePath(std::string remotePath) { _remoteVersionPath = std::move(remotePath); }

    /// Where to download a file of the local folder from: there, or failing that from the application package.
    std::string GetLocalAddress(const std::string& file) const;

    /// Null until it has loaded.
    const Ref<Engine::BundleManifest>& GetAssetBundleManifest() const { return _assetBundleManifest; }

    const Ref<VersionData>& GetResourceVersion() const { return _resourceVersion; }
    const Ref<VersionData>& GetLocalVersion() const { return _localVersion; }
    const Ref<VersionData>& GetRemoteVersion() const { return _remoteVersion; }
    void ClearResourceVersion() { _resourceVersion = nullptr; }
    void ClearLocalVersion() { _localVersion = nullptr; }
    void ClearRemoteVersion() { _remoteVersion = nullptr; }

    std::int64_t GetLocalVersionCheck() const { return _localVersionCheck; }
    std::int64_t GetRemoteVersionCheck() const { return _remoteVersionCheck; }

    VersionInfo GetVersionInfo(std::string_view assetName);

    /// The bundles that the server has newer, and the packing bundles, but no pack of another language.
    HotUpdateSelection SelectHotUpdate();

    /// After a hot update of these items: notes the bundles that were to come from the server and were not saved.
    void NoteFailedBundles(const ResourceItems& items);

    /// Reads the stamps, the tables and the manifest again after the loader's delay between retries, and then calls
    /// back: for a download from the server that its entry does not describe, as the server may have published since.
    void CheckAgain(const Action& callback);

    /// Makes the server's table and stamp the local ones, on disk too, if they are newer. A failed bundle keeps its old
    /// entries, and then the stamp stays old too, so that the next start tries again.
    void SyncLocalVersionFile();

    /// Saves a download from the resource server in the local folder. False, and nothing is written, for any other
    /// address, for the version table and for a path that leads out of the folder.
    bool SyncLocalAssetFile(std::string_view filePath, ByteSpan data);

    /// Copies one entry from the server's table into the local one.
    void UpdateLocalVersion(std::string_view assetName);

    /// Always use the built-in copy.
    bool forceResourceVersion = false;
    /// While the server's stamp is newer, built-in copies yield to the others.
    bool ignoreResourceVersion = false;
    /// As of the last decision: the local stamp is as new as the server's.
    bool ignoreRemoteVersion = false;
    /// Scenes follow the same rules as other assets; otherwise they are built in.
    bool useRemoteScene = true;

private:
    Ref<VersionData> WithoutFailedBundles(const VersionData& table) const;
    using Step = void (VersionManager::*)();

    void LoadResourceVersion();
    void LoadLocalVersionCheck();
    void LoadRemoteVersionCheck();
    void LoadLocalVersion();
    void LoadPackageVersion();
    void LoadRemoteVersion();
    void LoadAssetBundleManifest();
    void LoadManifestCompleted(const Ref<DownloadRequest>& request, const Ref<Engine::BundleManifest>& manifest);
    void CheckLater();

    void DownloadStamp(const std::string& address, std::int64_t& stamp, Step next);
    void DownloadTable(const std::string& address, Ref<VersionData>& table, Step next);
    VersionInfo ChooseSource(std::string_view assetName);
    std::int64_t ReadLocalStamp() const;
    bool IsServerNewer() const { return _localVersionCheck < _remoteVersionCheck; }

    std::string LocalFile(std::string_view file) const;
    std::string PackageFile(std::string_view file) const;

    /// With the time as its query, to get past caches.
    std::string FreshRemoteFile(std::string_view file) const;

    std::string _platform;
    std::string _localVersionPath;
    std::string _remoteVersionPath;
    std::string _persistentDataPath;
    std::string _manifestName;
    Ref<Engine::BundleManifest> _assetBundleManifest;
    bool _isVersionLoaded = false;
    Ref<VersionData> _resourceVersion;
    Ref<VersionData> _localVersion;
    Ref<VersionData> _remoteVersion;
    std::int64_t _localVersionCheck = 0;
    std::int64_t _remoteVersionCheck = 0;
    const Ref<Loader> _loader;
    /// From the first stamp until the manifest has come.
    bool _isChecking = false;
    Action _initCallback;

    // Lower-cased file names.
    std::set<std::string> _savedFiles;
    std::set<std::string> _failedBundles;
};

}  // namespace Halvane
