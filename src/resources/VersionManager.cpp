/*
 * Decides for an asset whether the built-in, the local or the server's copy counts, and brings the
 * local folder up to the server's state. Start-up is a chain in which a finished download starts
 * the next step: local stamp, server stamp, local table, server table, manifest, and then the
 * waiting callbacks. The two stamps decide whether the server's table is used, and the entry
 * versions in the tables decide between the copies. After a hot update, `NoteFailedBundles` has to
 * run before `SyncLocalVersionFile`, which merges the tables by the failures noted.
 */
#include "resources/VersionManager.h"

#include <set>

#include "engine/assets/AssetFormat.h"
#include "engine/assets/BuiltInResources.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/ScopeExit.h"
#include "engine/scene/FrameLoop.h"
#include "engine/system/Application.h"
#include "engine/system/files/Files.h"
#include "framework/Utils.h"
#include "framework/log/DebugEx.h"
#include "framework/pools/ListPool.h"
#include "framework/time/TimerManager.h"
#include "resources/LanguageManager.h"
#include "resources/ResourceManager.h"

namespace Halvane {
namespace {

using Engine::Files, Engine::ToLower;
using Source = VersionData::Type;

// A null table answers as an empty one does, with version 0, so callers can compare versions
// without asking which tables have loaded.
VersionItem ItemIn(const Ref<VersionData>& table, std::string_view assetName) {
    return table ? table->GetVersionItem(assetName) : VersionItem();
}

bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

/// Null, with a warning, when `attempt` throws.
template <class Attempt>
auto OrNull(std::string_view subject, Attempt attempt) -> decltype(attempt()) {
    try {
        return attempt();
    } catch (const std::exception& error) {
        DebugEx::LogWarning("{0} cannot be used: {1}", {subject, error.what()});
        return {};
    }
}

}  // namespace

VersionManager::VersionManager() : _loader(ResourceManager::Instance()->GetResourceLoader()->GetLoader()) {}

std::string VersionManager::GetStreamingAssetsPath() {
    return Engine::Application::GetPackageFolder();
}

bool VersionManager::IsScene(std::string_view assetName) {
    return ToLower(assetName).starts_with(ToLower(ScenePath));
}

void VersionManager::Initialize(const std::string& platform, const std::string& updateUrl,
                                const std::string& persistentDataPath, const Action& callback) {
    _platform = platform;
    _persistentDataPath = persistentDataPath;
    _manifestName = Engine::LastSegment(updateUrl);
    _isVersionLoaded = false;
    // Set before the first step, so that a `CheckAgain` during start-up only adds its callback and
    // starts no second chain.
    _isChecking = true;
    _initCallback = callback;
    // Needs the folder and the manifest name assigned above.
    SetLocalPath();
    _remoteVersionPath = updateUrl;
    LoadResourceVersion();
    LoadLocalVersionCheck();
}

void VersionManager::SetLocalPath() {
    _localVersionPath = Files::JoinBelow(std::filesystem::absolute(_persistentDataPath), _manifestName);
    std::filesystem::create_directories(_persistentDataPath);
}

std::string VersionManager::LocalFile(std::string_view file) const {
    return Files::JoinBelow(_localVersionPath, file);
}

std::string VersionManager::PackageFile(std::string_view file) const {
    return Files::JoinBelow(Files::Path(GetStreamingAssetsPath()) / _platform, file);
}

std::string VersionManager::FreshRemoteFile(std::string_view file) const {
    return fmt::format("{}/{}?{}", _remoteVersionPath, file, Utils::CurrentTime());
}

std::string VersionManager::GetLocalAddress(const std::string& file) const {
    const std::string local = LocalFile(file);
    return Files::Exists(local) ? LocalFileProtocal + local : PackageFile(file);
}

// `stamp` is a field of this manager, filled before `next` runs. Text that is no number gives 0,
// and the chain goes on: a server stamp of 0 is not newer than a local 0, so the server's table is
// then left alone.
void VersionManager::DownloadStamp(const std::string& address, std::int64_t& stamp, Step next) {
    const auto store = [this, &stamp, next](const Ref<DownloadRequest>& request) {
        stamp = VersionData::ReadStamp(request->GetText());
        (this->*next)();
    };
    _loader->Load(address, {this, store}, true);
}

void VersionManager::DownloadTable(const std::string& address, Ref<VersionData>& table, Step next) {
    DownloadCheck check;
    // The table is stored during the check, before the completion callback starts the next step.
    // When `ReadChecked` throws, the assignment does not happen and the field keeps what it held.
    check.inspect = [&table](const Ref<DownloadRequest>& request) {
        table = VersionData::ReadChecked(request->GetBytes());
    };
    _loader->Load(address, {this, [this, next](const Ref<DownloadRequest>&) { (this->*next)(); }}, false, check);
}

std::int64_t VersionManager::ReadLocalStamp() const {
    return VersionData::ReadStamp(AsText(Utils::ReadFromFile(LocalFile(VersionCheckFileName))));
}

void VersionManager::LoadResourceVersion() {
    const std::string path = fmt::format("{}/{}/{}", ResVersionPath, _platform, VersionFileName);
    const auto asset = Engine::BuiltInResources::Load<Engine::TextAsset>(path);
    _resourceVersion = Make<VersionData>(asset ? ByteSpan(asset->GetBytes()) : ByteSpan());
    // Only now, as the table had to be built from the asset's bytes first.
    if (asset) asset->DestroyNow();
}

// `CheckLater` enters the chain here too, so the steps from here on may run more than once and
// must replace what an earlier round left.
void VersionManager::LoadLocalVersionCheck() {
    if (!Files::Exists(LocalFile(VersionCheckFileName)))
        return DownloadStamp(PackageFile(VersionCheckFileName), _localVersionCheck,
                             &VersionManager::LoadRemoteVersionCheck);
    _localVersionCheck = ReadLocalStamp();
    LoadRemoteVersionCheck();
}

void VersionManager::LoadRemoteVersionCheck() {
    DownloadStamp(FreshRemoteFile(VersionCheckFileName), _remoteVersionCheck, &VersionManager::LoadLocalVersion);
}

void VersionManager::LoadLocalVersion() {
    const std::string file = LocalFile(VersionFileName);
    // Drops the table of an earlier round, which would otherwise stay in use when the file is
    // gone.
    _localVersion = nullptr;
    if (Files::Exists(file)) _localVersion = OrNull(file, [&] { return VersionData::ReadChecked(Files::Read(file)); });
    if (_localVersion) {
        // The stamp in hand may be the package's, taken when there was no local one. The local
        // table has to be judged by the local stamp.
        _localVersionCheck = ReadLocalStamp();
        return LoadRemoteVersion();
    }
    // Without a local stamp file, `LoadLocalVersionCheck` has already fetched the package's stamp,
    // which fits the package's table.
    if (!Files::Exists(LocalFile(VersionCheckFileName))) return LoadPackageVersion();
    // The local stamp speaks for the table that is lost, and would hide what the package's table lacks.
    DownloadStamp(PackageFile(VersionCheckFileName), _localVersionCheck, &VersionManager::LoadPackageVersion);
}

void VersionManager::LoadPackageVersion() {
    DownloadTable(PackageFile(VersionFileName), _localVersion, &VersionManager::LoadRemoteVersion);
}

void VersionManager::LoadRemoteVersion() {
    if (IsServerNewer())
        return DownloadTable(FreshRemoteFile(VersionFileName), _remoteVersion,
                             &VersionManager::LoadAssetBundleManifest);
    // An empty table instead of null: it clears the entries of an earlier round, and
    // `SelectHotUpdate` then finds no keys.
    _remoteVersion = Make<VersionData>();
    LoadAssetBundleManifest();
}

/// The manifest is checked as every bundle is: an old copy from a cache, or one cut short, would be kept and decide the
/// dependencies of every start to come. A failed download is tried again. The server's copy that arrives and is not the
/// one that its entry describes may be of a publication that landed after the table was read: then the stamps and the
/// tables are read again, so that such a publication is taken whole.
void VersionManager::LoadAssetBundleManifest() {
    VersionInfo info = GetVersionInfo(_manifestName);
    // The built-in resources hold no manifest, so then it is the server's.
    if (info.type == Source::Resource) info.type = Source::Remote;
    // Both are shared because the callbacks outlive this method: `opened` hands the bundle from
    // the general check to the one below, and `manifest` carries the result on to `completed`.
    const auto opened = std::make_shared<ResourceLoader::Bundle>();
    const auto manifest = std::make_shared<Ref<Engine::BundleManifest>>();
    DownloadCheck check = ResourceLoader::BundleCheck(info, opened);
    check.inspect = [isBundle = check.inspect, opened, manifest](const Ref<DownloadRequest>& request) {
        isBundle(request);
        // Unloads the bundle on the way out, also when loading throws or no manifest is found, and
        // leaves `opened` null for another attempt.
        const Engine::ScopeExit unload([&] { std::exchange(*opened, nullptr)->Unload(); });
        *manifest = (*opened)->Load<Engine::BundleManifest>(Engine::BundleManifest::AssetName);
        if (!*manifest) throw Error("it is a bundle without a manifest");
    };
    if (info.type == Source::Remote) check.onRefused = {this, [this](const Ref<DownloadRequest>&) { CheckLater(); }};
    const auto completed = [this, manifest](const Ref<DownloadRequest>& request) {
        LoadManifestCompleted(request, *manifest);
    };
    _loader->Load(ResourceLoader::AddressOf(info), {this, completed}, false, check);
}

void VersionManager::CheckAgain(const Action& callback) {
    _initCallback += callback;
    // If a check is already running, its end calls the added callback as well, so one round serves
    // several callers.
    if (!std::exchange(_isChecking, true)) CheckLater();
}

// After the loader's delay between retries, so that a server whose files never agree is not asked in a loop.
void VersionManager::CheckLater() {
    TimerManager& timers = *TimerManager::Instance();
    const float delay = _loader->retryDelay;
    timers.AddTimer(timers.CreateTimer(Action(this, &VersionManager::LoadLocalVersionCheck), delay, 1, delay));
}

void VersionManager::LoadManifestCompleted(const Ref<DownloadRequest>& request,
                                           const Ref<Engine::BundleManifest>& manifest) {
    _assetBundleManifest = manifest;
    // A manifest read from the local folder or the package is not written back, as
    // `SyncLocalAssetFile` takes only addresses below the server's path.
    Guarded([&] { SyncLocalAssetFile(request->GetUrl(), request->GetBytes()); });
    _isVersionLoaded = true;
    _isChecking = false;
    // The field is emptied and `_isChecking` cleared before the call, so a callback may itself
    // call `CheckAgain`: that starts a new round and does not mix with the callbacks being run.
    std::exchange(_initCallback, {})();
}

VersionInfo VersionManager::GetVersionInfo(std::string_view assetName) {
    // Outside play the answer is the default one: the built-in copy, with an empty item.
    if (!Engine::FrameLoop::IsPlaying()) return {};
    VersionInfo info = ChooseSource(assetName);
    // An empty path means a bundle itself or an asset that the chosen table does not list. Both
    // get a file name made from their own: "ui/main" becomes "ui/main.grebund", while the manifest
    // keeps its bare name.
    info.isAssetBundle = info.item.assetBundlePath.empty();
    if (info.isAssetBundle)
        info.item.assetBundlePath = std::string(assetName) + (assetName == _manifestName ? "" : AssetTail);
    return info;
}

// Picks the copy by version, and ties go to the copy that needs no download. Built-in 3, local 3
// and server 2 give the built-in copy; built-in 3, local 4 and server 5 give the server's;
// built-in 3, local 5 and server 5 give the local one. An asset in no table has 0 everywhere and
// normally counts as built in.
VersionInfo VersionManager::ChooseSource(std::string_view assetName) {
    ignoreRemoteVersion = !IsServerNewer();
    const VersionItem builtIn = ItemIn(_resourceVersion, assetName), local = ItemIn(_localVersion, assetName);
    const VersionItem remote = ignoreRemoteVersion ? VersionItem() : ItemIn(_remoteVersion, assetName);
    // With this set, the built-in copy is passed over even if its version is the highest, and only
    // local and server are compared.
    const bool preferNewer =
        ignoreResourceVersion && !ignoreRemoteVersion && !Contains(assetName, FrameworkConst::BuiltInResourceName);

    if (forceResourceVersion || (!useRemoteScene && IsScene(assetName))) return {Source::Resource, builtIn};
    if (builtIn.version >= std::max(local.version, remote.version) && !preferNewer) return {Source::Resource, builtIn};
    if (!ignoreRemoteVersion && local.version < remote.version) return {Source::Remote, remote};
    return {Source::Local, local};
}

VersionManager::HotUpdateSelection VersionManager::SelectHotUpdate() {
    HotUpdateSelection selection{ListPool<Ref<ResourceItem>>::Instance()->Create()};
    if (!_remoteVersion) return selection;

    const std::string packing = ToLower(FrameworkConst::AssetBundlePackingName);
    const std::string language = ToLower(LanguageManager::Instance()->GetLanguagePath());
    const std::string prefix = fmt::format("{}/{}_", packing, language), suffix = "_" + language;
    // Names whose size is already in the total. An entry named exactly like the platform adds
    // nothing, and neither does a key that differs from an earlier one only in case.
    std::set<std::string> counted{_platform};
    for (const std::string& key : _remoteVersion->GetData()->GetKeys()) {
        const std::string name = ToLower(key);
        // With packing "p" and language "en", "p/en_fr" is passed over and "p/en_en" stays.
        if (name.starts_with(prefix) && !name.ends_with(suffix)) continue;
        const VersionItem remote = _remoteVersion->GetVersionItem(name);
        // Only bundles go on. An asset inside one reports the size of the whole bundle, so
        // counting it too would add that size again.
        if (!remote.assetBundlePath.empty()) continue;

        const bool isRemote = GetVersionInfo(name).type == Source::Remote;
        if (isRemote && counted.insert(name).second)
            selection.totalBytes = WrappingSum(selection.totalBytes, remote.fileSize);
        // Packing bundles are listed even when they are current, so the list can have items while
        // the total is 0.
        if (isRemote || Contains(name, packing)) selection.items->push_back(Make<ResourceItem>(name, nullptr, false));
    }
    return selection;
}

// Has to come before `SyncLocalVersionFile`: once the local stamp has caught up, no item counts as
// the server's any more and nothing would be noted.
void VersionManager::NoteFailedBundles(const ResourceItems& items) {
    for (const Ref<ResourceItem>& item : items) {
        const VersionInfo info = GetVersionInfo(item->assetPath);
        const std::string file = ToLower(info.item.assetBundlePath);
        if (info.type == Source::Remote && item->assetPath != _platform && !_savedFiles.contains(file))
            _failedBundles.insert(file);
    }
}

void VersionManager::SyncLocalVersionFile() {
    if (!IsServerNewer() || !_remoteVersion) return;
    _localVersion = WithoutFailedBundles(*_remoteVersion);
    // With local stamp 4, server stamp 5 and one failed bundle, the stamp stays 4, so the next
    // check still finds 4 < 5 and fetches the server's table.
    if (_failedBundles.empty()) _localVersionCheck = _remoteVersionCheck;
    // The stamp goes last: a new table under an old stamp is only fetched again.
    Utils::WriteAllBytes(LocalFile(VersionFileName), _localVersion->ToByteArray());
    Utils::WriteAllBytes(LocalFile(VersionCheckFileName), AsBytes(std::to_string(_localVersionCheck)));
}

bool VersionManager::SyncLocalAssetFile(std::string_view filePath, ByteSpan data) {
    const std::string server = _remoteVersionPath + "/";
    const std::size_t start = filePath.find(server);
    if (_localVersionPath.empty() || start == std::string_view::npos) return false;
    const std::string relative = Utils::GetUrlFilePath(filePath.substr(start + server.size()));
    const std::string destination = OrNull("A downloaded file's path", [&] { return LocalFile(relative); });
    // The table is left to `SyncLocalVersionFile`, which keeps failed bundles out of it. Saved as
    // downloaded, it would list bundles that the folder lacks.
    if (destination.empty() || Engine::LastSegment(destination) == VersionFileName) return false;

    if (FrameworkConst::Debug) DebugEx::Log("SyncAssetToLocal: {0}", {destination});
    Utils::WriteAllBytes(destination, data);
    // After the write, so that a file whose write throws does not pass for saved in
    // `NoteFailedBundles`.
    _savedFiles.insert(ToLower(relative));
    return true;
}

void VersionManager::UpdateLocalVersion(std::string_view assetName) {
    const VersionItem item = Require(_remoteVersion, "the remote version table").GetVersionItem(assetName);
    // Forced, as an entry with the same digest would otherwise keep its old version. This changes
    // the table in memory only.
    Require(_localVersion, "the local version table").Update(assetName, item, true);
}

// Takes the entries of failed bundles from the local table and the rest from `table`. Without a
// local table, the failed ones are left out.
Ref<VersionData> VersionManager::WithoutFailedBundles(const VersionData& table) const {
    auto merged = Make<VersionData>();
    const auto take = [&](const VersionData& source, bool failed) {
        for (const std::string& key : source.GetData()->GetKeys()) {
            const std::string bundle = source.GetVersionItem(key).assetBundlePath;
            // A bundle's own entry has no path, so its file name is built as in `GetVersionInfo`,
            // to match the names in `_failedBundles`.
            if (_failedBundles.contains(ToLower(bundle.empty() ? key + AssetTail : bundle)) == failed)
                merged->GetData()->Set(key, *source.GetData()->Find(key));
        }
    };
    if (_localVersion) take(*_localVersion, true);
    // Second, so that an asset that has moved out of a failed bundle ends up with its new entry.
    take(table, false);
    return merged;
}

}  // namespace Halvane
