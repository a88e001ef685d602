/*
 * Tests the app's services for server lists, clock, storage folder, screenshots, messages to the
 * host and scene switching. App keeps its state in statics and a single instance, so each test
 * sets what it relies on first. Screenshots and host messages take effect only when a frame is
 * stepped, which is why their results are checked after Frames::Step().
 */
#include "services/App.h"

#include <gmock/gmock.h>

#include "engine/system/HostBridge.h"
#include "services/SceneUtils.h"
#include "services/constants/AppConst.h"
#include "services/native/NativeCommand.h"
#include "services/native/NativeManager.h"
#include "support/Content.h"
#include "support/Frames.h"
#include "support/OffscreenDisplay.h"

namespace Tovarin::Qor {
namespace {

using testing::ElementsAre;
using Testing::Frames;

Ref<DataList> Records(const char* key, std::initializer_list<const char*> values) {
    auto records = Make<DataList>();
    for (const char* value : values) records->push_back(Data::Of({{key, value}}));
    return records;
}

TEST(App, ListsEachServerOnceAndOnlyKnownOnesAsMine) {
    const auto servers = Records("id", {"1", "2", "1"});
    // A null record among the servers has to be passed over.
    servers->push_back(nullptr);
    App::InitServerList(servers, Records("Value", {"2", "9", "2", ""}));
    EXPECT_THAT(*App::ServersList, ElementsAre("1", "2"));
    // "9" and the empty id are dropped as unknown, but a server the player has twice stays twice.
    EXPECT_THAT(*App::MyServersList, ElementsAre("2", "2"));

    EXPECT_TRUE(App::EnterServer("1"));
    EXPECT_FALSE(App::EnterServer("9"));
    // The refused "9" leaves the choice alone, and of the two records with id "1" the first is
    // taken.
    EXPECT_EQ(App::ServerConfig, servers->front());
}

TEST(App, KeepsTheServersClockAndItsDaysAtTheDevicesMidnight) {
    // Monday is 2024-01-01 00:00 UTC.
    constexpr std::int64_t Monday = 1'704'067'200, Day = 86'400, Hour = 3600;
    // POSIX counts the offset westwards, so "XYZ-1" is one hour ahead of UTC and the device's
    // midnight comes an hour before UTC's. That is the Hour taken off below.
    setenv("TZ", "XYZ-1", 1);
    Testing::ManualClock::Get().Advance(0.25);

    // At UTC+8 these are Wednesday just after midnight, and Sunday just before it.
    for (const auto& [now, today] : {std::pair(Monday + Day + 16 * Hour, 2), {Monday + 6 * Day + 15 * Hour, 6}}) {
        App::SetServerTime(now);
        EXPECT_EQ(App::GetServerTime(), now + 0.25);
        // The date is the one at UTC+8, its midnight the device's. In the first case it is Tuesday
        // 16:00 UTC, already Wednesday at UTC+8, so the result is Tuesday 23:00 UTC, seven hours
        // ahead of now.
        EXPECT_EQ(App::GetTodayTime(), Monday + today * Day - Hour);
        EXPECT_EQ(App::GetMondayTime(), Monday - Hour);
    }
}

TEST(App, FixesTheEditionsFolderAtFirstUseAndKeepsItInside) {
    const Testing::TempFolder folder;
    Engine::Application::SetPersistentFolder(folder.GetPath());
    // This would lead to the parent folder. The failure must not fix the path, or "beta" could not
    // be chosen afterwards.
    AppConst::VersionFlag = "..";
    EXPECT_THROW(App::GetPersistentDataPath(), Error);

    AppConst::VersionFlag = "beta";
    EXPECT_TRUE(std::filesystem::is_directory(App::GetPersistentDataPath()));
    AppConst::VersionFlag = "other";
    EXPECT_EQ(App::GetPersistentDataPath(), folder / "beta");
}

TEST(App, CapturesAPartOfTheScreen) {
    const Testing::TempFolder folder;
    const Testing::OffscreenDisplay display({64, 64});
    Engine::PixelSize size;
    // The width of 20.9 is cut to 20. The callback reads the file back, so it may run only once
    // the picture is written, in a "shots" folder that did not exist.
    App::CaptureScreenshot(folder / "shots/a.png", {4, 4, 20.9f, 10}, [&] {
        size = Engine::Bitmap::FromPng(Engine::Files::Read(folder / "shots/a.png")).GetSize();
    });
    Frames::Step();
    EXPECT_EQ(size, Engine::PixelSize(20, 10));
}

TEST(NativeMessages, ReachTheHostInOrderPastThoseThatFail) {
    std::vector<std::string> calls;
    Engine::HostBridge::SetHost([&](const std::string& method, const std::string& parameter) {
        // An exception from the host must not hold back the messages queued behind it.
        if (method == "unknown") throw Error("no such method");
        calls.push_back(method + "(" + parameter + ")");
    });
    App::Instance()->RegisterCommand("SendNativeMessage", TypeOf<NativeCommand>());
    // A number is passed on as text and a missing parameter as empty text. Bodies without a
    // method, or that are no record at all, are skipped.
    for (const Value& body :
         std::vector<Value>{Data::Of({{"method", "pay"}, {"param", 5}}), Data::Of({{"param", "x"}}), "text",
                            Data::Of({{"method", "unknown"}}), Data::Of({{"method", "share"}})})
        App::Instance()->SendNotification("SendNativeMessage", body);
    EXPECT_THAT(calls, ElementsAre());
    Frames::Step();
    EXPECT_THAT(calls, ElementsAre("pay(5)", "share()"));
}

TEST(SceneUtils, SwitchesBetweenLoadedScenesWithTheirStagesHidden) {
    const std::string scene = R"({"objects": [{"name": "Root", "children": [{"name": "Stage"}]}]})";
    const Testing::BuiltInContent content({{"Start.scene.json", scene}, {"Match.scene.json", scene}});
    // The folder in front of the scene's name is dropped: "Scenes/Match" loads Match.scene.json.
    for (const char* path : {"Start", "Scenes/Match"}) {
        const auto load = SceneUtils::LoadSceneAsync(path, Engine::Scene::Mode::Additive);
        ASSERT_TRUE(Frames::RunUntil([&] { return load->IsDone(); }));
    }
    // A scene that is already loaded gives no second load.
    EXPECT_FALSE(SceneUtils::LoadSceneAsync("Match", Engine::Scene::Mode::Additive));

    const Ref<SceneObject> first = SceneUtils::GetStageGameObject();
    // Neither the current scene nor an unknown one causes a switch, so the stage stays visible.
    SceneUtils::LoadScene("Start");
    SceneUtils::LoadScene("Scenes/Nowhere");
    EXPECT_TRUE(first->IsActiveSelf());
    SceneUtils::LoadScene("Scenes/Match");
    const Ref<SceneObject> second = SceneUtils::GetStageGameObject();
    EXPECT_NE(first, second);
    EXPECT_FALSE(first->IsActiveSelf() || second->IsActiveSelf());

    SceneUtils::UnloadAllScenes();
    // The scene loaded first outlives the unloading, with its stage.
    EXPECT_TRUE(Alive(first));
    EXPECT_FALSE(Alive(second));
}

}  // namespace
}  // namespace Tovarin::Qor
