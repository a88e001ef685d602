/*
 * Brings the client up as one chain, from the splash to the login entrance. Execute compares the
 * notification's body with the stage names; SendStage moves on to the next stage, while the steps
 * inside a stage hand each other callbacks. Static flags join the two branches that Begin starts,
 * so the resolution waits for both the logo and the configuration. The order carries data: the
 * configuration gives the resource address, the version tables serve the asset loads, and the
 * language picks the sheets. A step that reports a stall sends nothing, and the chain rests there.
 */
#include "game/startup/StartUpCommand.h"

#include <algorithm>

#include "engine/assets/TextAsset.h"
#include "engine/system/display/Screen.h"
#include "engine/text/Format.h"
#include "engine/text/Strings.h"
#include "framework/events/EventManager.h"
#include "framework/formula/Formular.h"
#include "framework/json/JSONParser.h"
#include "framework/singletons/GameManager.h"
#include "framework/time/CoroutineProvider.h"
#include "framework/time/TimerManager.h"
#include "game/Requests.h"
#include "game/login/EnterCommands.h"
#include "game/login/LoginCommand.h"
#include "game/login/PickServerCommand.h"
#include "game/lua/LuaManager.h"
#include "game/startup/GameResourceLoader.h"
#include "game/startup/Splash.h"
#include "net/DataProxy.h"
#include "net/GameMessageHandler.h"
#include "net/NetworkManager.h"
#include "net/ReceiveDataCommand.h"
#include "net/SocketMessageManager.h"
#include "popups/PopupManager.h"
#include "popups/StartUpMediator.h"
#include "resources/LanguageManager.h"
#include "resources/ResourceManager.h"
#include "resources/VersionManager.h"
#include "services/App.h"
#include "services/SceneUtils.h"
#include "services/constants/AppConst.h"
#include "services/constants/NotiConst.h"
#include "services/native/NativeCommand.h"
#include "services/native/NativeManager.h"
#include "services/sound/SoundManager.h"
#include "ui/UIManager.h"
#include "widgets/text/LinkImageText.h"

namespace Tovarin::Qor {
namespace {

using Engine::Screen, Engine::ToLower;

const Registration<StartUpCommand> StartUpCommandRegistration;

// Bounds the wait in SetResolution, so a screen that never takes the asked width cannot hold up
// the start.
constexpr int MostResolutionFrames = 60;
constexpr float UnpackPopupDelay = 0.5f;
constexpr float SheetsPopupDelay = 1;
constexpr float MusicFadeTime = 0.5f;

void SendStage(const char* stage) {
    Facade::Instance()->SendNotification(NotiConst::StartUp, stage);
}

/// "lua:" links run their code, and web links open in the browser.
void OnHrefClick(const std::string& href) {
    // The lowered copy serves only the test of the scheme. Code and address go on in their own
    // case, which may matter to them: "LUA:Open()" runs "Open()". A link with another scheme does
    // nothing.
    const std::string lower = ToLower(href);
    Guarded([&] {
        if (lower.starts_with("lua:")) {
            LuaManager::Instance()->RunCode(href.substr(4));
        } else if (lower.starts_with("http:") || lower.starts_with("https:")) {
            Engine::Application::OpenUrl(href);
        }
    });
}

void InstallLinkTextHooks() {
    using UI::LinkImageText;
    LinkImageText::asyncActionLoadImage() = [](const Ref<Engine::UiImage>& image, const std::string& name) {
        UIManager::Instance()->ShowSprite(image, name, true);
    };
    // A new event replaces the old one, so a repeated start does not leave OnHrefClick listening
    // twice.
    LinkImageText::globalOnHrefClick() = Make<LinkImageText::HrefClickEvent>();
    LinkImageText::globalOnHrefClick()->AddListener(OnHrefClick);
}

void CloseAllButStartUpPanel() {
    UIManager::Instance()->CloseAll(true, {}, {UI::StartUpMediator::Name});
}

std::string MakeGameConfigUrl() {
    const std::string address = Engine::Format(BundleConst::GameConfigUrl(),
                                               {Requests::Escape(AppConst::PlatformFlag()), Requests::TimeStamp()});
    // The parameter is joined with "&", so the configured address must already carry a query. A
    // start parameter takes the place of the app's id when there is one.
    return address + "&param=" + Requests::Escape(App::startUpParam.empty() ? BundleConst::AppId : App::startUpParam);
}

/// The edition that "version=edition" names for this version. It becomes a folder that a first run wipes, so only a
/// plain word will do.
std::optional<std::string> ReadSpecialEdition(const std::string& specialVersion) {
    const auto pieces = Engine::Split(specialVersion, '=');
    // For the application version 1.2.0, "1.2.0=Beta" gives "beta". "1.2.0" alone, "1.3.0=beta"
    // and "1.2.0=a/b" give nothing, and the current edition stays.
    if (pieces.size() < 2 || pieces[0] != Engine::Application::GetVersion()) return std::nullopt;
    std::string edition = ToLower(pieces[1]);
    const auto isPlain = [](char c) { return (c >= 'a' && c <= 'z') || Engine::IsDigit(c) || c == '_' || c == '-'; };
    if (edition.empty() || !std::ranges::all_of(edition, isPlain)) return std::nullopt;
    return edition;
}

/// Goes on once the text asset is loaded. Those who read it would say nothing if it were missing.
void WhenPresent(const std::string& path, const Action& next) {
    // The load's callback carries no result, so the asset is asked for again here to learn whether
    // the load worked.
    const auto check = [path, next] {
        if (ResourceManager::Instance()->Get<Engine::TextAsset>(path)) return next();
        StartUpCommand::ReportStall(fmt::format("the asset \"{}\" is missing", path));
    };
    // A bad network is waited out, but not a file that no version table knows.
    const VersionInfo info = VersionManager::Instance()->GetVersionInfo(path);
    const bool isUnlisted = info.isAssetBundle && info.item.version == 0;
    ResourceManager::Instance()->Load(ResourceItem::For<Engine::TextAsset>(path), check, isUnlisted);
}

}  // namespace

// A body that matches no stage, also a misspelt one, falls through to Begin and starts from the
// beginning.
void StartUpCommand::Execute(const Ref<INotification>& notification) {
    const Value& stage = notification->GetBody();
    if (stage == NotiBody::SetResolution) return SetResolutionPrepare();
    if (stage == NotiBody::UnpackResource) return UnpackResource();
    if (stage == NotiBody::LoadLang) return LoadLanguage([] { SendStage(NotiBody::LoadGameSheets); });
    if (stage == NotiBody::LoadGameSheets) return LoadGameSheets();
    if (stage == NotiBody::InitManagers) return InitManagers();
    Begin();
}

void StartUpCommand::ReportStall(std::string_view cause) {
    Engine::Log::Error(fmt::format("the start-up cannot go on: {}", cause));
}

void StartUpCommand::Begin() {
    Screen::SetSleepTimeout(Screen::NeverSleep);
    DebugEx::SetDebugLevel(AppConst::InDebug ? DebugEx::DebugLevel::All : AppConst::DebugLevel);
    FrameworkConst::Debug = AppConst::InDebug;
    ResourceManager::Instance()->ClearCache();

    VersionManager& versions = *VersionManager::Instance();
    versions.forceResourceVersion = false;
    versions.useRemoteScene = true;
    versions.ignoreResourceVersion = true;

    // Without a splash this calls back before it returns. On a first run SetResolutionPrepare then
    // just notes the call, as the configuration is requested only at the end of Begin.
    ShowSpalsh();
    JSON::asyncParser = JSONParser::Parse;
    Formular::SetBrace("#{", "}");

    Loader& loader = *ResourceManager::Instance()->GetResourceLoader()->GetLoader();
    // Begin can run more than once; without this the two listeners would be added again each time.
    loader.RemoveAllListeners();
    loader.AddListener(LoaderEvent::OnError, GameResourceLoader::OnError);
    loader.AddListener(LoaderEvent::OnComplete, GameResourceLoader::OnComplete);

    SceneUtils::UnloadAllScenes();
    CloseAllButStartUpPanel();
    RequestGameConfig(MakeGameConfigUrl(), true);
}

void StartUpCommand::ShowSpalsh() {
    // The same Splash must be reached here, in SetResolutionPrepare and in
    // OnSetResolutionComplete, since it keeps the images that Show found.
    Lasting<Splash>().Show([] {
        _splashReady = true;
        SendStage(NotiBody::SetResolution);
    });
}

// The flag allows one change of edition. If the first record names "beta" for this version,
// VersionFlag becomes "beta" and the address is built and fetched again with the flag off. The
// second record is then taken even if it names an edition too, so two records cannot send the
// client back and forth. A missing or empty record is asked for again with the same address and
// flag.
void StartUpCommand::RequestGameConfig(const std::string& url, bool maySwitchEdition) {
    Requests::FetchRecord(url, [=](const Ref<Data>& document) {
        if (!document || document->GetKeys().empty())
            return Requests::AskAgainLater([=] { RequestGameConfig(url, maySwitchEdition); });
        const auto edition = ReadSpecialEdition(document->GetString("SpecialVersion"));
        if (!edition || !maySwitchEdition) return OnLoadGameConfigCompleted(url, document);
        AppConst::VersionFlag = *edition;
        RequestGameConfig(MakeGameConfigUrl(), false);
    });
}

void StartUpCommand::OnLoadGameConfigCompleted(const std::string& gameConfigUrl, const Ref<Data>& jsonData) {
    App::LoadGameConfig(jsonData);
    jsonData->Set("AppId", BundleConst::AppId);
    jsonData->Set("GameConfigURL", gameConfigUrl);

    const int frameRate = jsonData->GetInt("FrameRate");
    // A rate of 0 or less in the configuration means the built-in one.
    Screen::SetTargetFrameRate(frameRate > 0 ? frameRate : AppConst::FrameRate);
    Screen::SetVerticalSyncCount(0);
    // Must be set before the stage is sent, because SetResolutionPrepare reads it.
    _gameConfigReady = true;
    SendStage(NotiBody::SetResolution);
}

// The splash and the configuration each send this stage; the later of the two goes on.
void StartUpCommand::SetResolutionPrepare() {
    // The flags are not reset, so once the resolution has been dealt with, a further send of this
    // stage goes straight to the panel.
    if (_resolutionReady) return OnSetResolutionComplete();
    if (!_splashReady || !_gameConfigReady) return;
    _resolutionReady = true;
    Lasting<Splash>().HideLogo();
    CoroutineProvider::Instance()->StartRoutine(SetResolution());
}

// Only ever narrows the picture: a configured width of 0, or one not below the screen's, leaves
// the resolution alone and goes on without waiting a frame.
Routine StartUpCommand::SetResolution() {
    const int width = Require(App::GameConfig, "the game configuration").GetInt("ScreenWidth");
    if (width > 0 && width < Screen::GetWidth()) {
        const Vector2 screen = Screen::GetSize();
        // Keeps the screen's proportions. A width of 1280 on a 1920 x 1080 screen gives 1280 *
        // 0.5625 = 720. The lower bound of 1 below covers a height that rounds to 0.
        const int height = Truncate(std::nearbyint(static_cast<float>(width) * (screen.y / screen.x)));
        Screen::SetResolution(width, std::max(height, 1), true);
        int frames = 0;
        // The new size may show only after some frames. This waits for at least one and at most
        // 60, then goes on whatever the width is.
        do co_await EndOfFrame();
        while (Screen::GetWidth() != width && ++frames < MostResolutionFrames);
    }
    OnSetResolutionComplete();
}

void StartUpCommand::OnSetResolutionComplete() {
    CloseAllButStartUpPanel();
    // The panel is asked for before the splash begins to fade, so that the splash covers the
    // change. The panel's callback sends the next stage.
    ExecuteStartUpMediator();
    Lasting<Splash>().FadeOut();
}

void StartUpCommand::ExecuteStartUpMediator() {
    UIManager::Instance()->Open<UI::StartUpMediator>(false, {}, [] { SendStage(NotiBody::UnpackResource); });
}

void StartUpCommand::UnpackResource() {
    PopupManager::Instance()->ShowLoading("Loading...", nullptr, false, UnpackPopupDelay);
    GameResourceLoader::UnpackBuiltInResources(FetchResourceUpdateInfo);
}

void StartUpCommand::FetchResourceUpdateInfo() {
    InitVersionManager(App::GetConfig("ResourceUrl"));
}

void StartUpCommand::InitVersionManager(const std::string& resourceUrl) {
    // Has to be complete before the language stage, because WhenPresent reads the version
    // information to tell an unlisted file from one that is slow to arrive.
    VersionManager::Instance()->Initialize(AppConst::Platform, resourceUrl, App::GetPersistentDataPath(),
                                           OnInitVersionManagerComplete);
}

void StartUpCommand::OnInitVersionManagerComplete() {
    SoundManager::Instance()->PlayBackSound("Built-In/Sounds/Start", MusicFadeTime);
    SendStage(NotiBody::LoadLang);
}

// Takes the next step as a callback instead of sending a stage itself, so it can also be called
// from outside the chain.
void StartUpCommand::LoadLanguage(const Action& callback) {
    const std::string folder = App::GetConfig("LanguagePath"), language = App::GetConfig("DefaultLanguage");
    if (language.empty()) return ReportStall("the configuration has no \"DefaultLanguage\"");

    // Spaces go first, so that "en, de" splits into "en" and "de" and not " de".
    const std::string codes = Engine::Replace(App::GetConfig("Languages"), " ", "");
    const auto pieces = Engine::Split(codes, ',');
    // The initialization runs after this method has returned, so the callback captures strings of
    // its own and nothing that points into the local `codes`.
    const std::vector<std::string> languages(pieces.begin(), pieces.end());
    // With the folder "Lang" and the language "en" this asks for "Lang/en.json". Only the default
    // language's file is checked.
    WhenPresent(fmt::format("{}/{}.json", folder, language),
                [=] { LanguageManager::Instance()->Initialize(folder, languages, language, callback); });
}

// Needs the language stage behind it, for the popup's text and for the language whose sheets are
// loaded.
void StartUpCommand::LoadGameSheets() {
    const LanguageManager& texts = *LanguageManager::Instance();
    PopupManager::Instance()->ShowLoading(texts.Get("Loading.LoadingGameConfig"), nullptr, false, SheetsPopupDelay);

    const std::string language = ToLower(texts.GetLanguage());
    // The "dev" edition in Chinese reads its sheets from the sheet server instead of the
    // resources. Both ways end in OnLoadGameSheetsComplete.
    if (AppConst::VersionFlag == "dev" && (language == "zh_cn" || language == "chinese"))
        return Requests::FetchRecord(std::string(BuildSettings::SheetServer) + "/GameSheets.zh_cn.json.bytes",
                                     OnLoadGameSheetsComplete);

    // The path takes the language as it is written; the lowered copy is only for the comparison
    // above.
    const std::string path = Engine::Format(AppConst::GameSheetsPath, {texts.GetLanguage()});
    WhenPresent(path, [path] { ResourceManager::Instance()->LoadJsonAsset(path, OnLoadGameSheetsComplete, false); });
}

void StartUpCommand::OnLoadGameSheetsComplete(const Ref<Data>& jsonData) {
    // Either source can end here with null. Nothing tries again, and the managers stay
    // uninitialized.
    if (!jsonData) return ReportStall("the game sheets are no JSON record");
    App::LoadGameSheets(jsonData);
    SendStage(NotiBody::InitManagers);
}

void StartUpCommand::InitManagers() {
    InitializeManagers();
    RegisterMessageHandlers();
    RegisterProxies();
    RegisterCommands();
    // The managers, handlers and commands are in place before the update, as its callback goes on
    // to Lua and the login without another stage.
    GameResourceLoader::HotUpdate(OnHotUpdateComplete);
}

void StartUpCommand::InitializeManagers() {
    // The results are dropped: the calls are made so that each manager exists before the handlers
    // and commands that use them.
    GameManager::Instance();
    EventManager::Instance();
    TimerManager::Instance();
    NetworkManager::Instance();
    SoundManager::Instance();
    ResourceManager::Instance();
    UIManager::Instance();
    LuaManager::Instance();
    SocketMessageManager::Instance();
    NativeManager::Instance();
    InstallLinkTextHooks();
    // Set last, once the managers have been asked for and the link hooks are installed.
    App::managersInited = true;
}

void StartUpCommand::RegisterMessageHandlers() {
    // Closes a connection left from an earlier start before the handler is registered.
    NetworkManager::Instance()->Disconnect();
    NetworkManager::Instance()->RegisterMessageHandler(GameMessageHandler::Instance());
}

void StartUpCommand::RegisterProxies() {
    Facade::Instance()->RegisterProxy(Make<DataProxy>());
}

void StartUpCommand::RegisterCommands() {
    // "StartUp" itself is not in this table: the command must have been registered already for the
    // chain to get here.
    const std::pair<const char*, const Type&> commands[] = {
        {NotiConst::SendNativeMessage, TypeOf<NativeCommand>()},
        {NotiConst::ReceiveNativeMessage, TypeOf<NativeCommand>()},
        {NotiConst::LoginEntrance, TypeOf<LoginCommand>()},
        {NotiConst::PickServer, TypeOf<PickServerCommand>()},
        {NotiConst::AnnounceRequest, TypeOf<PickServerCommand>()},
        {NotiConst::EnterServer, TypeOf<EnterServerCommand>()},
        {NotiConst::ReceiveData, TypeOf<ReceiveDataCommand>()},
        {NotiConst::EnterGame, TypeOf<EnterGameCommand>()},
        {NotiConst::QuitGame, TypeOf<QuitGameCommand>()},
    };
    for (const auto& [name, command] : commands) Facade::Instance()->RegisterCommand(name, command);
}

void StartUpCommand::OnHotUpdateComplete() {
    VersionManager& versions = *VersionManager::Instance();

    // A table that cannot be saved costs only a repeated download, so the game goes on.
    Guarded([&] { versions.SyncLocalVersionFile(); });
    // The clearing comes after the save, since both work on the same manager's version data.
    versions.ClearResourceVersion();
    versions.ClearRemoteVersion();
    OnLoadLanguageComplete();
}

void StartUpCommand::OnLoadLanguageComplete() {
    LuaManager::Instance()->Initialize(OnLuaManagerInitComplete);
}

void StartUpCommand::OnLuaManagerInitComplete() {
    // The chain ends here. The notification reaches LoginCommand only because RegisterCommands has
    // run before.
    Facade::Instance()->SendNotification(NotiConst::LoginEntrance);
}

}  // namespace Tovarin::Qor
