/*
 * Checks three components that follow something: a drag target whose limits depend on the camera's
 * distance, an interface element that stays over an object's screen point, and a camera that
 * orbits the player by mouse. Each test builds the component with the cameras and elements it
 * needs, changes its fields or drags the mouse, and steps a frame before it reads the outcome. The
 * expected numbers rest on a screen of 800 by 600 pixels, whose centre is (400, 300).
 */
#include <gmock/gmock.h>

#include "engine/graphics/scene/Camera.h"
#include "engine/system/input/Input.h"
#include "highlights/ThirdPersonCamera.h"
#include "highlights/UIFollow.h"
#include "highlights/utils/CameraController.h"
#include "highlights/utils/FollowTarget.h"
#include "support/Hands.h"
#include "support/Near.h"
#include "support/UiStage.h"

namespace Tovarin::Qor::Highlights {
namespace {

using Testing::Frames, Testing::Hands, Testing::Near;
using Utils::CameraController, Utils::FollowTarget;

struct Followers : testing::Test, Testing::UiStage {
    Followers() { Engine::Screen::SetTargetFrameRate(60); }

    /// Drags the mouse by `delta` pixels in one frame and lets go.
    static void DragMouse(Vector2 from, Vector2 delta) {
        // The pointer goes to its start before the button is pressed, so that the jump there is
        // not part of the drag.
        Hands::MoveMouse(from);
        Hands::Do(Engine::MouseButtonChanged{Engine::MouseButton::Primary, true});
        Hands::MoveMouse(from + delta);
        Hands::Do(Engine::MouseButtonChanged{Engine::MouseButton::Primary, false});
        Frames::Step();
    }
};

TEST_F(Followers, FollowTargetDragsWithinLimitsThatNarrowAsTheCameraZoomsOut) {
    const auto camera = SceneObject::Create("Camera")->AddComponent<CameraController>();
    const auto follower = SceneObject::Create("Follow")->AddComponent<FollowTarget>();
    follower->GetTransform().SetLocalPosition({3, 4, 5});
    follower->cameraController = camera;
    follower->xControl = FollowTarget::Axis::Z;
    Frames::Step();
    EXPECT_THAT(follower->GetTransform().GetLocalPosition(), Near(Vector3(3, 4, 5))) << "the offsets start from there";

    // The limits lie on a straight line from 20 at distance 2 to 0 at distance 120. Distance 61 is
    // halfway, with 59 of 118 units left, which gives 20 * 59 / 118 = 10.
    for (auto [distance, dragged, expected] : {std::tuple{2.0f, 1000.0f, 20.0f},
                                               {61, 1000, 10},
                                               {61, -1000, -10},
                                               {120, 1000, 0},
                                               {2, 50, 6}}) {  // From the 0 before.
        camera->distance = distance;
        // y starts each round at 4, so the 0 expected at the greatest distance has to come from
        // the component.
        follower->GetTransform().SetLocalPosition({3, 4, 0});
        DragMouse({400, 300}, {dragged, 0});
        EXPECT_FLOAT_EQ(follower->GetTransform().GetLocalPosition().z, expected) << distance;
        if (distance == camera->distanceMax) {
            EXPECT_FLOAT_EQ(follower->GetTransform().GetLocalPosition().y, 0) << "pinned to the middle";
        }
    }

    follower->flipY = true;
    // The distance is still 2 from the last round, so the limit is 20 and does not cut the 6 that
    // 50 pixels give.
    follower->GetTransform().SetLocalPosition({0, 0, 0});
    DragMouse({400, 300}, {0, 50});
    EXPECT_FLOAT_EQ(follower->GetTransform().GetLocalPosition().y, 6) << "flipped: up moves up";

    follower->yControl = FollowTarget::Axis::Z;
    Frames::Step();
    EXPECT_FLOAT_EQ(follower->GetTransform().GetLocalPosition().z, 6) << "the vertical offset wins a shared axis";
}

TEST_F(Followers, UIFollowPlacesItsElementOnTheObjectsScreenPoint) {
    const auto eye = SceneObject::Create("Eye")->AddComponent<Engine::Camera>();
    const auto label = Add({0, 0, 40, 20});
    const auto follow = SceneObject::Create("Player")->AddComponent<UIFollow>();
    follow->mainCamera = eye;
    follow->rectTransform = Share(Engine::UiRect::Of(&label->GetSceneObject()));
    follow->GetTransform().SetPosition({0, 0, 10});

    struct Case {
        float offsetX, offsetY;
        Vector3 expected;
    };
    // The object is straight ahead of the camera, so its screen point is the centre. The pair -20
    // and 0 counts as no offset and leaves the label there, while -20 together with 3 moves it to
    // (380, 303).
    for (auto [offsetX, offsetY, expected] :
         {Case{0, 0, {400, 300, 0}}, {10, -5, {410, 295, 0}}, {-20, 0, {400, 300, 0}}, {-20, 3, {380, 303, 0}}}) {
        follow->offsetX = offsetX;
        follow->offsetY = offsetY;
        Frames::Step();
        EXPECT_THAT(label->GetTransform().GetPosition(), Near(expected)) << offsetX << ", " << offsetY;
    }
}

TEST_F(Followers, UIFollowShowsItsElementWhileAnyOfItIsOnScreenAndWithinTheWindow) {
    const auto eye = SceneObject::Create("Eye")->AddComponent<Engine::Camera>();
    eye->SetOrthographic(true);
    // The size is half the height of the view. 300 on a screen 600 pixels high makes one world
    // unit one pixel, so the places below read as pixels from the centre.
    eye->SetOrthographicSize(300);
    const auto label = Add({0, 0, 40, 20});
    const auto follow = SceneObject::Create("Player")->AddComponent<UIFollow>();
    follow->mainCamera = eye;
    follow->rectTransform = Share(Engine::UiRect::Of(&label->GetSceneObject()));

    struct Case {
        Vector2 place;
        float rangeX, rangeY, offsetX;
        bool isShown;
    };
    // The screen is 800 by 600, and the orthographic camera maps world units to pixels around its centre.
    for (auto [place, rangeX, rangeY, offsetX, isShown] : {Case{{0, 0}, 0, 0, 0, true},
                                                           {{-419, 0}, 0, 0, 0, true},
                                                           {{-421, 0}, 0, 0, 0, false},
                                                           {{0, 311}, 0, 0, 0, false},
                                                           {{-300, 0}, 100, 100, 0, false},
                                                           {{-300, 0}, 100, 0, 0, true},
                                                           {{-90, 50}, 100, 100, 0, true},
                                                           {{-90, 50}, 100, 100, -20, true},
                                                           {{-110, 50}, 100, 100, -20, true},
                                                           {{90, 50}, 100, 100, -20, false}}) {
        // The label is 40 by 20 pixels. At x -419 its right edge is at 400 - 419 + 20 = 1 and
        // still shows, and at -421 it is at -1. At y 311 its lower edge is at 601, just above the
        // screen.
        follow->GetTransform().SetPosition({place, 10});
        // The window applies only when both ranges are set: at -300 the ranges 100 and 0 still
        // show the label. An offset of -20 shifts the window to between -120 and 80, so -110 is
        // inside and 90 is outside.
        follow->showRangeX = rangeX;
        follow->showRangeY = rangeY;
        follow->offsetX = offsetX;
        Frames::Step();
        EXPECT_EQ(label->GetSceneObject().IsActiveInHierarchy(), isShown) << place.x << ", " << place.y;
    }

    follow->GetTransform().SetPosition({0, 0, 10});
    label->GetTransform().SetPosition({0, 0, 10});
    // No frame runs between these calls, so hiding and showing have to happen within SetEnabled
    // itself.
    follow->SetEnabled(false);
    EXPECT_FALSE(label->GetSceneObject().IsActiveSelf());
    follow->SetEnabled(true);
    EXPECT_TRUE(label->GetSceneObject().IsActiveSelf());
}

TEST_F(Followers, ThirdPersonCameraOrbitsThePlayerByMouseDrags) {
    const auto player = SceneObject::Create("Player");
    player->GetTransform().SetPosition({0, 1, 0});
    // Nothing assigns the transform to follow, so the component has to find the player by itself.
    // The player is made first so that it is there to be found.
    const auto orbit = SceneObject::Create("Orbit")->AddComponent<ThirdPersonCamera>();
    EXPECT_TRUE(orbit->GetComponent<Engine::Camera>());
    Frames::Step();
    EXPECT_EQ(orbit->follow.get(), &player->GetTransform());
    EXPECT_THAT(orbit->GetTransform().GetPosition(),
                Near(Engine::FromAngles({0.1f, 0, 0}) * Vector3(0, 0, -7) + Vector3(0, 1, 0)));
    EXPECT_FLOAT_EQ(orbit->m_fYRot, 0.1f) << "clamped to the lowest pitch";

    // Ten pixels are 1 on the axis, and 350 over 10 makes that 35 degrees of yaw. Two pixels down
    // are 0.2, or 7 degrees, added to the pitch of 0.1.
    DragMouse({400, 300}, {10, -2});
    EXPECT_THAT(orbit->GetTransform().GetRotation(), Near(Engine::FromAngles({7.1f, 35, 0})))
        << "a tenth of the pixels, times 350 over 10";

    // Thirty pixels down would add 105 degrees of pitch. The upper limit stops just short of
    // looking straight down.
    DragMouse({400, 300}, {0, -30});
    EXPECT_FLOAT_EQ(orbit->m_fYRot, 89.9f);
}

}  // namespace
}  // namespace Tovarin::Qor::Highlights
