/*
 * Opens and closes the start-up panel through the UI manager and watches two effects: the tips
 * that follow a stage notification, and the login scene that is there while the panel is shown.
 */
#include <gmock/gmock.h>

#include "PopupStage.h"
#include "engine/scene/Scene.h"
#include "popups/StartUpMediator.h"
#include "services/App.h"
#include "services/constants/NotiConst.h"
#include "ui/UIManager.h"

namespace Tovarin::Qor {
namespace {

using Testing::Frames;
using UI::StartUpMediator;

struct StartUpPanel : Testing::PopupStage {
    static void Open() {
        bool isOpen = false;
        UIManager::Instance()->Open<StartUpMediator>(false, {}, [&] { isOpen = true; });
        ASSERT_TRUE(Frames::RunUntil([&] { return isOpen; }, 1));
    }

    static void Close(bool destroy) {
        UIManager::Instance()->Close(StartUpMediator::Name, destroy);
        // Gives the close a frame to take effect before a test looks for the scene.
        Frames::Step();
    }

    static bool IsLoginSceneOpen() { return Engine::Scene::Find(App::LoginScene) != nullptr; }
};

TEST_F(StartUpPanel, ShowsThePlayTipsOnceTheStageOfTheManagersIsAnnounced) {
    Speak("en");
    Open();
    const std::string tips = "Play fair, and take a break at half-time.";
    // None of these may bring up the tips. The last differs from the right stage only in its
    // capitals, so the match is exact.
    for (const char* stage : {"", "SetResolution", "LoadGameSheets", "initmanagers"}) {
        Facade::Instance()->SendNotification(NotiConst::StartUp, stage);
        EXPECT_EQ(TextAfter(0.1, "PlayTips"), "") << stage;
    }
    Facade::Instance()->SendNotification(NotiConst::StartUp, "InitManagers");
    EXPECT_EQ(TextAfter(0.1, "PlayTips"), tips);
}

TEST_F(StartUpPanel, HoldsTheLoginSceneWhileItIsShownAlsoWhenItIsShownAgain) {
    EXPECT_FALSE(IsLoginSceneOpen());
    Open();
    // Closes once keeping the panel and once destroying it. Reopening after each covers both a
    // reused panel and a newly built one, and the scene must return either way.
    for (const bool destroy : {false, true}) {
        EXPECT_TRUE(IsLoginSceneOpen()) << destroy;
        Close(destroy);
        EXPECT_FALSE(IsLoginSceneOpen()) << destroy;
        Open();
    }
    EXPECT_TRUE(IsLoginSceneOpen());
}

}  // namespace
}  // namespace Tovarin::Qor
