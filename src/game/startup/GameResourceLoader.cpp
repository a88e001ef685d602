/*
 * Readies the game's files at start-up, first by copying those in the package to the local data
 * folder and then by downloading newer ones. The package's stamp, a number in a small text file,
 * is compared with the local copy to decide whether to unpack. A timer then watches the packer,
 * and the stamp is written once the files are out. The hot update asks the player before it
 * downloads, and goes on through the loading of the language to the caller's callback.
 */
#include "game/startup/GameResourceLoader.h"

#include <memory>
#include <utility>

#include "engine/system/files/Files.h"
#include "engine/text/Parse.h"
#include "framework/pools/ListPool.h"
#include "framework/time/TimerManager.h"
#include "game/startup/StartUpCommand.h"
#include "popups/PopupManager.h"
#include "resources/AssetBundlePacker.h"
#include "resources/LanguageManager.h"
#include "resources/ResourceManager.h"
#include "resources/VersionManager.h"
#include "services/App.h"
#include "services/GameUtils.h"
#include "services/constants/AppConst.h"

namespace Tovarin::Qor {
namespace {

using Engine::Files;

constexpr float UnpackCheckInterval = 0.2f;

// The package and the local folder use the same file name, with the platform in lower case, so
// "Android" gives "android.nfo".
std::string StampPathIn(const std::string& folder) {
    return fmt::format("{}/{}.nfo", folder, Engine::ToLower(AppConst::Platform));
}

std::optional<std::int64_t> ReadLocalStamp() {
    try {
        return Engine::TryParse<std::int64_t>(Files::ReadText(StampPathIn(App::GetPersistentDataPath())));
    } catch (const Error&) {
        // A missing file and one that holds no number come to the same: there is no local stamp.
        return std::nullopt;
    }
}

/// One first-run unpack, from the package's stamp to the local copy of it.
class Unpacking final : public Object {
public:
    explicit Unpacking(Action callback) : _callback(std::move(callback)) {}

    void OnLoadNfoComplete(const Ref<DownloadRequest>& request) {
        _nfoText = request->GetText();
        const auto package = Engine::TryParse<std::int64_t>(_nfoText);
        // An empty optional is less than any number, so a missing local stamp leads to unpacking.
        // With 5 in the package, a local 4 unpacks, while 5 or 6 goes straight on. A package
        // without a readable stamp has nothing to compare and goes on as well.
        if (!package || ReadLocalStamp() >= package) return _callback();
        Guarded(ResetPersistentDataPath);
        UnpackRes();
    }

private:
    static void ResetPersistentDataPath() {
        // The whole folder goes, the old stamp and anything else kept there included. If the
        // unpacking is then cut short, no stamp is left that would vouch for it.
        std::filesystem::remove_all(App::GetPersistentDataPath());
        std::filesystem::create_directories(App::GetPersistentDataPath());
    }

    void UnpackRes() {
        _unit = _packer->Unpack(VersionManager::GetStreamingAssetsPath() + "/data",
                                App::GetPersistentDataPath() + "/" + AppConst::Platform);
        _timer =
            TimerManager::Instance()->CreateTimer(Action(this, &Unpacking::CheckUnpackProgress), UnpackCheckInterval);
        TimerManager::Instance()->AddTimer(_timer);
        PopupManager::Instance()->ShowProgress(App::GetConfig("LoadingText"), _unit);
    }

    // Without the stamp, the next start unpacks again. Going on without the files would only wait for ever on the
    // package for what it holds packed.
    void CheckUnpackProgress() {
        if (_unit->GetProgressInfo()->progress < 1) return;
        // Removed before the outcome is looked at, so that neither way out can be taken twice.
        TimerManager::Instance()->RemoveTimer(std::exchange(_timer, nullptr));
        // Full progress says only that the packer has finished, not that it succeeded. With files
        // lost, the callback is not run and the start ends here.
        if (_packer->GetOutcome() == AssetBundlePacker::Outcome::LostFiles)
            return StartUpCommand::ReportStall("the package was not unpacked whole");
        Guarded([this] { UnpackResCompleted(); });
        _callback();
    }

    // Writes the package's text as it came, and only after the files, since the stamp stands for a
    // complete unpack.
    void UnpackResCompleted() const { Files::Replace(StampPathIn(App::GetPersistentDataPath()), _nfoText); }

    Action _callback;
    std::string _nfoText;
    Ref<AssetBundlePacker> _packer = Make<AssetBundlePacker>();
    Ref<IProgressUnit> _unit;
    Ref<TimerEvent> _timer;
};

using PooledItems = Ref<List<Ref<ResourceItem>>>;

void Download(const PooledItems& items, const Action& callback) {
    ResourceManager& resources = *ResourceManager::Instance();
    PopupManager::Instance()->ShowProgress(LanguageManager::Instance()->Get("Loading.UpdatingGameResources"),
                                           resources.GetResourceLoader());
    resources.ClearCache();
    // Runs after this function has returned, hence the copies. The failed bundles must be noted
    // before the list goes back to the pool, where others may take and refill it.
    const auto onLoaded = [items, callback] {
        VersionManager::Instance()->NoteFailedBundles(*items);
        ListPool<Ref<ResourceItem>>::Instance()->Store(items);
        StartUpCommand::LoadLanguage(callback);
    };
    resources.LoadList(*items, onLoaded, true);
}

}  // namespace

void GameResourceLoader::UnpackBuiltInResources(const Action& unpackPackageCallback) {
    const auto unpacking = Make<Unpacking>(unpackPackageCallback);
    ResourceManager::Instance()->GetResourceLoader()->Load(StampPathIn(VersionManager::GetStreamingAssetsPath()),
                                                           {unpacking.get(), &Unpacking::OnLoadNfoComplete}, true);
}

void GameResourceLoader::HotUpdate(const Action& callback) {
    const auto selection = VersionManager::Instance()->SelectHotUpdate();
    if (selection.totalBytes <= 0) {
        // Without anything to download the list goes back at once, as no download will return it,
        // and the player is not asked.
        ListPool<Ref<ResourceItem>>::Instance()->Store(selection.items);
        return callback();
    }

    // The alert can be tapped again while it closes, and by then the pool may have handed the list on.
    const auto download = [items = selection.items, callback, hasStarted = std::make_shared<bool>(false)] {
        // The flag is shared, because each copy of the lambda would otherwise have its own. The
        // first tap finds false and starts the download, and the second finds true and does
        // nothing.
        if (!std::exchange(*hasStarted, true)) Download(items, callback);
    };
    const LanguageManager& texts = *LanguageManager::Instance();
    PopupManager::Instance()->ShowAlert(
        texts.Get("Loading.HotUpdateTitle"),
        texts.Get("Loading.HotUpdateConfirm",
                  {GameUtils::FormatFilesize(selection.totalBytes), App::GetConfig("Version")}),
        download);
}

}  // namespace Tovarin::Qor
