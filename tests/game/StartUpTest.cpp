#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/assets/SceneAsset.h"
#include "engine/system/HostBridge.h"
#include "engine/ui/text/UiText.h"
#include "framework/data/Database.h"
#include "framework/data/Table.h"
#include "framework/pools/ListPool.h"
#include "game/login/PickServerCommand.h"
#include "game/startup/GameResourceLoader.h"
#include "game/startup/StartUpCommand.h"
#include "popups/AlertMediator.h"
#include "popups/ToastMediator.h"
#include "resources/AssetBundlePacker.h"
#include "resources/ResourceItem.h"
#include "services/App.h"
#include "services/GameUtils.h"
#include "services/ScriptHost.h"
#include "services/constants/AppConst.h"
#include "services/constants/NotiConst.h"
#include "support/Hands.h"
#include "support/LogCapture.h"
#include "support/Published.h"
#include "support/QuietScripts.h"
#include "support/Tree.h"
#include "support/UiStage.h"
#include "ui/UIManager.h"

namespace Tovarin::Qor {
namespace {

using Engine::Files, Testing::Frames, Testing::LogCapture;
using testing::AllOf, testing::Contains, testing::ElementsAre, testing::EndsWith, testing::Field, testing::HasSubstr,
    testing::IsEmpty, testing::Matches, testing::Not, testing::Pointee, testing::PrintToString, testing::StartsWith,
    testing::Values, testing::WithParamInterface;

/// The sample game's built-in resources, with a configuration server that a test fills.
struct StartUp : Published {
    static constexpr char ConfigPath[] = "/version/config.plumet.android.json";

    StartUp() {
        Engine::Screen::SetResolution(1280, 720, true);
        Engine::BuiltInResources::Open(BRASCA_SAMPLE);
        BundleConst::configServer = server.Url();
    }

    static void Begin() {
        Engine::SceneAsset::Load("Start", Engine::Scene::Mode::Single);
        Frames::Step();
    }

    [[nodiscard]] static bool Reach(const std::function<bool()>& isThere) { return Frames::Await(isThere, 0.005); }

    Testing::UiStage stage{{1280, 720}};
};

TEST_F(StartUp, AsksAgainAfterAnEmptyOrUnreadableConfiguration) {
    const LogCapture log;
    for (const char* body : {"", "<html>", "{}"}) server.ServeOnce(ConfigPath, {body});
    server.Serve(ConfigPath, {R"({"Version": "7"})"});
    Begin();
    ASSERT_TRUE(Reach([] { return App::GameConfig != nullptr; }));
    EXPECT_EQ(App::GetConfig("Version"), "7");
}

TEST_F(StartUp, PercentEncodesTheStartParameterInTheConfigurationAddress) {
    constexpr char Encoded[] = "&param=%3F%3E%3E%20a%26b%3D%23%2B%2F%C3%A9";
    Engine::HostBridge::SetHost([](const std::string&, const std::string&) {});
    server.Serve(ConfigPath, {R"({"Version": "7"})"});
    Begin();
    Engine::HostBridge::Deliver("StartUp,?>> a&b=#+/é");
    ASSERT_TRUE(Reach([] { return App::GameConfig != nullptr; }));
    EXPECT_THAT(server.Requests(), ElementsAre(EndsWith(Encoded)));
    EXPECT_THAT(App::GetConfig("GameConfigURL"), EndsWith(Encoded));
}

struct Edition : StartUp, WithParamInterface<std::pair<const char*, const char*>> {};

TEST_P(Edition, IsSwitchedOnlyToAPlainWord) {
    const auto [word, edition] = GetParam();
    const std::string config = fmt::format(R"({{"SpecialVersion": "{}={}"}})", Engine::Application::GetVersion(), word);
    for (const char* path : {ConfigPath, "/version/config.beta_2.android.json"}) server.Serve(path, {config});
    Begin();
    ASSERT_TRUE(Reach([] { return App::GameConfig != nullptr; }));
    EXPECT_EQ(AppConst::VersionFlag, edition);
}

INSTANTIATE_TEST_SUITE_P(StartUp, Edition,
                         Values(std::pair("Beta_2", "beta_2"), std::pair("..", "plumet"), std::pair("a/b", "plumet"),
                                std::pair("", "plumet")));

struct Stall : StartUp, WithParamInterface<std::pair<const char*, const char*>> {};

TEST_P(Stall, NamesWhatIsMissing) {
    const char* const language = GetParam().first;
    const char* const missing = GetParam().second;
    Publish("languages", {{"Languages/en.json.bytes", R"({"Loading": {"LoadingGameConfig": "Wait"}})"}});
    remote.Update("languages/en.json", {.assetBundlePath = "languages.grebund"});
    ServeVersions();
    server.Serve(ConfigPath, {fmt::format(R"({{"ResourceUrl": "{}", "LanguagePath": "Languages",
        "Languages": "en, zh", "DefaultLanguage": "{}"}})",
                                          server.Url("/android"), language)});

    const LogCapture log;
    Begin();
    EXPECT_TRUE(Reach([&] { return Matches(Contains(HasSubstr(missing)))(log.Errors()); }))
        << PrintToString(log.Errors());
}

INSTANTIATE_TEST_SUITE_P(StartUp, Stall,
                         Values(std::pair("", "DefaultLanguage"), std::pair("zh", "Languages/zh.json"),
                                std::pair("en", "Config/GameSheets.en.json")));

TEST_F(StartUp, StampsOnlyACompleteUnpackAndRepeatsNoOther) {
    const auto set = folder / "package/data";
    const std::filesystem::path home = App::GetPersistentDataPath(), stamp = home / "android.nfo";
    Testing::WriteTree(folder / "source", {{"a", "1"}, {"b", "2"}});
    Make<AssetBundlePacker>()->Pack(folder / "source", set, 1);
    Files::Replace(folder / "package/android.nfo", "5");
    const auto unpack = [] {
        bool isDone = false;
        GameResourceLoader::UnpackBuiltInResources([&] { isDone = true; });
        ASSERT_TRUE(Reach([&] { return isDone; }));
    };

    // What is lost cannot be had from the package either, so the start-up says so and goes no further.
    std::filesystem::rename(set / "2.dat", folder / "aside");
    {
        const LogCapture log;
        bool isDone = false;
        GameResourceLoader::UnpackBuiltInResources([&] { isDone = true; });
        EXPECT_TRUE(Reach([&] { return !log.Errors().empty(); }));
        EXPECT_THAT(log.Errors(), ElementsAre(HasSubstr("cannot go on: the package was not unpacked whole")));
        Frames::RunFor(1);
        EXPECT_FALSE(isDone);
    }
    EXPECT_FALSE(exists(stamp));

    std::filesystem::rename(folder / "aside", set / "2.dat");
    Files::Replace(stamp, "unreadable");
    unpack();
    EXPECT_EQ(Testing::ReadTree(home),
              (Testing::Content{{"android.nfo", "5"}, {"android/a", "1"}, {"android/b", "2"}}));

    Files::Replace(home / "kept", "3");
    for (const char* packageStamp : {"5", "unreadable"}) {
        Files::Replace(folder / "package/android.nfo", packageStamp);
        unpack();
        EXPECT_TRUE(exists(home / "kept")) << packageStamp;
    }
}

TEST_F(StartUp, TheHotUpdateNamesItsSizeAndRecordsNoFailedBundleAsCurrent) {
    for (const char* name : {"good", "bad"}) {
        packaged.Update(name, {1, 10});
        Publish(name, {{"a.txt", name}}, 2);
    }
    server.Serve("/android/bad.grebund", {.status = 404});
    Start();
    App::GameConfig = Data::Of({{"LanguagePath", "Languages"}, {"Languages", "en"}, {"DefaultLanguage", "en"}});
    versions.ignoreResourceVersion = false;
    Await(StartUpCommand::LoadLanguage);
    const std::string size = GameUtils::FormatFilesize(versions.SelectHotUpdate().totalBytes);

    const LogCapture log;
    Await([&](const Action& done) {
        GameResourceLoader::HotUpdate(done);
        Frames::RunFor(0.5);
        const Ref<SceneObject> alert = UIManager::Instance()->GetMediator(UI::AlertMediator::Name)->GetViewObject();
        EXPECT_THAT(alert->RequireChild("Panel/Message").GetComponent<Engine::UiText>()->GetText(), HasSubstr(size));
        Testing::Hands::Tap(alert->RequireChild("Panel/BtnConfirm"));
    });
    versions.SyncLocalVersionFile();
    EXPECT_NE(Files::ReadText(local / "VersionCheck.dat"), remoteStamp);

    Start();
    const auto left = versions.SelectHotUpdate().items;
    EXPECT_THAT(*left, AllOf(Contains(Pointee(Field(&ResourceItem::assetPath, "bad"))),
                             Not(Contains(Pointee(Field(&ResourceItem::assetPath, "good"))))));
}

TEST_F(StartUp, AHotUpdateWithNothingToDownloadCallsBackAtOnceAndGivesBackItsList) {
    auto& pool = *ListPool<Ref<ResourceItem>>::Instance();
    const auto list = pool.Create();
    pool.Store(list);
    bool isDone = false;
    GameResourceLoader::HotUpdate([&] { isDone = true; });
    EXPECT_TRUE(isDone);
    EXPECT_EQ(pool.Create(), list);
}

/// Notes the panels that are asked for.
struct Scripts final : Testing::QuietScripts {
    void OpenPanel(const std::string& panel, bool, const Action&, const std::string&) override { opened = panel; }

    std::string opened;
};

struct Login : StartUp {
    Login() {
        App::GameConfig = Data::Of({{"LoginApi", server.Url("/login?code={0}&type={1}")},
                                    {"ServerListApi", server.Url("/servers?account={0}")}});
        App::GlobalTable = "Global";
        const auto table = Make<Table>(App::GlobalTable);
        App::GetDatabase()->AddTable(table);
        table->Insert(Data::Of({{"LoginCode", "\xfb\xff"}, {"LoginType", "a b"}}));
        ScriptHost::Set(scripts);
        Facade::Instance()->RegisterCommand(NotiConst::PickServer, TypeOf<PickServerCommand>());
    }

    const Ref<Scripts> scripts = Make<Scripts>();
    const LogCapture log;
};

TEST_F(Login, PercentEncodesEveryValueAndAsksAgainForAListThatIsNoRecord) {
    server.Serve("/login", {R"({"code": "7", "account": "ab?~&admin=1#\t>>"})"});
    server.ServeOnce("/servers", {"<html>"});
    server.Serve("/servers", {"{}"});
    Facade::Instance()->SendNotification(NotiConst::PickServer);
    ASSERT_TRUE(Reach([&] { return !scripts->opened.empty(); }));

    const auto list = StartsWith("/servers?account=ab%3F~%26admin%3D1%23%09%3E%3E&app_id=");
    EXPECT_THAT(server.Requests(), ElementsAre(StartsWith("/login?code=%2B%2F8%3D&type=a%20b&app_id="), list, list));
    EXPECT_THAT(App::ServersList, Pointee(IsEmpty()));
}

TEST_F(Login, IsRefusedByAnAnswerThatIsNoRecord) {
    server.Serve("/login", {"<html>"});
    Facade::Instance()->SendNotification(NotiConst::PickServer);
    EXPECT_TRUE(Reach([] { return UIManager::Instance()->GetMediator(UI::ToastMediator::Name) != nullptr; }));
    EXPECT_EQ(server.CountOf("/servers"), 0);
}

}  // namespace
}  // namespace Tovarin::Qor
