#include <fmt/format.h>
#include <gmock/gmock.h>

#include <ranges>

#include "engine/assets/SceneAsset.h"
#include "engine/assets/TextAsset.h"
#include "framework/FrameworkConst.h"
#include "framework/formula/Formular.h"
#include "framework/json/JSON.h"
#include "framework/log/DebugEx.h"
#include "framework/notifications/Mediator.h"
#include "game/startup/StartUpCommand.h"
#include "popups/AlertMediator.h"
#include "popups/StartUpMediator.h"
#include "services/App.h"
#include "services/constants/BundleConst.h"
#include "services/constants/NotiConst.h"
#include "support/LogCapture.h"
#include "support/Published.h"
#include "support/UiStage.h"
#include "ui/UIManager.h"

namespace Tovarin::Qor {
namespace {

using Engine::PixelSize, Engine::Screen;
using Testing::Frames;
using testing::IsEmpty, testing::Values, testing::WithParamInterface;

/// Notes each stage as it is announced, with the game time it came at.
struct Stages final : Mediator {
    Stages() : Mediator("Stages") {}

    std::vector<std::string> ListNotifications() override { return {NotiConst::StartUp}; }
    void HandleNotification(const Ref<INotification>& notification) override {
        heard.emplace_back(notification->GetBody().ToString(), Engine::Time::GetTime());
    }

    int CountOf(std::string_view stage) const {
        return static_cast<int>(std::ranges::count(heard, stage, &std::pair<std::string, double>::first));
    }

    /// When it came last.
    double TimeOf(std::string_view stage) const {
        const auto found =
            std::ranges::find(heard | std::views::reverse, stage, &std::pair<std::string, double>::first);
        return found == heard.rend() ? -1 : found->second;
    }

    std::vector<std::pair<std::string, double>> heard;
};

/// The sample game's built-in resources and a configuration server. The stages after the start-up panel find no
/// package here; what they log is not looked at.
struct StartUpStage : Published {
    static constexpr char ConfigPath[] = "/version/config.plumet.android.json";
    static constexpr char SetResolution[] = "SetResolution";
    static constexpr char UnpackResource[] = "UnpackResource";

    /// The splash shows its logo for this long.
    static constexpr double SplashTime = 2.5;

    StartUpStage() {
        Engine::BuiltInResources::Open(BRASCA_SAMPLE);
        BundleConst::configServer = server.Url();
        App::SetStartUpCommand(TypeOf<StartUpCommand>());
        Facade::Instance()->RegisterMediator(stages);
    }

    void ServeConfig(const std::string& fields) { server.Serve(ConfigPath, {"{" + fields + "}"}); }

    /// As the start scene does, with its splash.
    static void Begin() {
        Engine::SceneAsset::Load("Start", Engine::Scene::Mode::Single);
        Frames::Step();
    }

    /// Steps, and game time passes.
    [[nodiscard]] static bool Reach(const std::function<bool()>& isThere) { return Frames::Await(isThere, 0.005); }

    [[nodiscard]] bool ReachStartUpPanel() const {
        return Reach([&] { return stages->CountOf(UnpackResource) > 0; });
    }

    Testing::UiStage stage{{1280, 720}};
    const Testing::LogCapture log;
    const Ref<Stages> stages = Make<Stages>();
};

struct SplashAndConfiguration : StartUpStage, WithParamInterface<bool> {};

TEST_P(SplashAndConfiguration, WaitForEachOtherAndTheLaterOpensTheStartUpPanelOnce) {
    const bool isConfigurationFirst = GetParam();
    if (isConfigurationFirst) ServeConfig(R"("Version": "7")");
    Begin();
    ASSERT_TRUE(Reach([&] { return stages->CountOf(SetResolution) == 1; }));
    Frames::RunFor(0.5);
    EXPECT_EQ(stages->CountOf(UnpackResource), 0) << "the first to finish finds the other missing";
    EXPECT_EQ(App::GameConfig != nullptr, isConfigurationFirst);

    if (!isConfigurationFirst) ServeConfig(R"("Version": "7")");
    ASSERT_TRUE(ReachStartUpPanel());
    EXPECT_THAT(log.Errors(), IsEmpty());
    Frames::RunFor(1);
    EXPECT_EQ(stages->CountOf(SetResolution), 2);
    EXPECT_EQ(stages->CountOf(UnpackResource), 1);
    EXPECT_GE(stages->TimeOf(UnpackResource), SplashTime - Frames::Length);
    const auto panel = UIManager::Instance()->GetMediator(UI::StartUpMediator::Name);
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->GetState(), ViewState::Show);
}

INSTANTIATE_TEST_SUITE_P(StartUp, SplashAndConfiguration, Values(true, false));

struct ConfiguredFrameRate : StartUpStage, WithParamInterface<std::pair<const char*, int>> {};

TEST_P(ConfiguredFrameRate, IsTheConfigurationsWhenItIsAPositiveNumberAndElseSixty) {
    const auto [field, rate] = GetParam();
    Screen::SetTargetFrameRate(1);
    Screen::SetVerticalSyncCount(1);
    ServeConfig(field);
    Begin();
    ASSERT_TRUE(Reach([] { return App::GameConfig != nullptr; }));
    EXPECT_EQ(Screen::GetTargetFrameRate(), rate);
    EXPECT_EQ(Screen::GetVerticalSyncCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(StartUp, ConfiguredFrameRate,
                         Values(std::pair(R"("FrameRate": "30")", 30), std::pair(R"("FrameRate": "0")", 60),
                                std::pair(R"("FrameRate": "-5")", 60), std::pair(R"("FrameRate": "fast")", 60),
                                std::pair(R"("Version": "7")", 60)));

struct ConfiguredWidth : StartUpStage, WithParamInterface<std::tuple<PixelSize, const char*, PixelSize>> {};

TEST_P(ConfiguredWidth, NarrowsTheScreenInItsShapeOnlyWhenItIsBelowItsWidth) {
    const auto [screen, width, result] = GetParam();
    ServeConfig(fmt::format(R"("ScreenWidth": "{}")", width));
    Screen::SetResolution(screen.x, screen.y, true);
    Begin();
    ASSERT_TRUE(ReachStartUpPanel());
    EXPECT_EQ(Screen::GetSize(), result);
}

// A half goes to the even number.
INSTANTIATE_TEST_SUITE_P(StartUp, ConfiguredWidth,
                         Values(std::tuple(PixelSize(1080, 1920), "720", PixelSize(720, 1280)),
                                std::tuple(PixelSize(1280, 720), "1000", PixelSize(1000, 562)),
                                std::tuple(PixelSize(1280, 720), "1280", PixelSize(1280, 720)),
                                std::tuple(PixelSize(1280, 720), "0", PixelSize(1280, 720)),
                                std::tuple(PixelSize(1280, 720), "wide", PixelSize(1280, 720))));

TEST_F(StartUpStage, TheFirstStageSetsUpTheFrameworkAndClearsWhatAnEarlierRunLeft) {
    Screen::SetSleepTimeout(Screen::SleepAsTheSystemDoes);
    DebugEx::SetDebugLevel(DebugEx::DebugLevel::All);
    FrameworkConst::Debug = true;
    versions.forceResourceVersion = true;
    versions.useRemoteScene = false;
    versions.ignoreResourceVersion = false;
    JSON::asyncParser = nullptr;
    Formular::SetBrace("<", ">");
    bool isErrorHeard = false;
    loader.GetLoader()->AddListener(LoaderEvent::OnError, [&](const Ref<IEvent>&) { isErrorHeard = true; });

    const std::string asset = "Languages/en.json";
    Load({ResourceItem::For<Engine::TextAsset>(asset)});
    ASSERT_TRUE(resources.Get<Engine::TextAsset>(asset));
    App::Instance()->LoadLoginScene();
    UIManager::Instance()->Open<UI::AlertMediator>();
    UIManager::Instance()->Open<UI::StartUpMediator>();
    Frames::RunFor(0.5);

    App::Instance()->StartUp();
    EXPECT_EQ(Screen::GetSleepTimeout(), Screen::NeverSleep);
    EXPECT_EQ(DebugEx::GetDebugLevel(), DebugEx::DebugLevel::Off);
    EXPECT_FALSE(FrameworkConst::Debug);
    EXPECT_FALSE(resources.Get<Engine::TextAsset>(asset));
    EXPECT_FALSE(versions.forceResourceVersion);
    EXPECT_TRUE(versions.useRemoteScene);
    EXPECT_TRUE(versions.ignoreResourceVersion);
    EXPECT_TRUE(JSON::asyncParser);
    Map<Value> goals;
    goals.Set("goals", 2);
    EXPECT_EQ(Formular::Caculate("#{goals} + 1", goals).ToString(), "3");
    EXPECT_FALSE(Engine::Scene::Find(App::LoginScene));
    EXPECT_FALSE(UIManager::Instance()->GetMediator(UI::AlertMediator::Name)->GetViewObject());
    EXPECT_EQ(UIManager::Instance()->GetMediator(UI::StartUpMediator::Name)->GetState(), ViewState::Show);

    // The configuration is not there, and the downloader's failures are the start-up's alone to hear.
    ASSERT_TRUE(Reach([&] { return server.CountOf(ConfigPath) > 0; }));
    Frames::RunFor(0.5);
    EXPECT_FALSE(isErrorHeard);
}

struct StageName : StartUpStage, WithParamInterface<Value> {};

TEST_P(StageName, ThatNamesNoStageRunsTheFirst) {
    App::Instance()->SendNotification(NotiConst::StartUp, GetParam());
    EXPECT_EQ(Screen::GetSleepTimeout(), Screen::NeverSleep);
    EXPECT_TRUE(Reach([&] { return server.CountOf(ConfigPath) > 0; }));
}

INSTANTIATE_TEST_SUITE_P(StartUp, StageName, Values(Value("Nonsense"), Value("setresolution"), Value(7)));

}  // namespace
}  // namespace Tovarin::Qor
