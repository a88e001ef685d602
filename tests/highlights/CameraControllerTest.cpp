/*
 * Drives an orbiting camera controller frame by frame and checks its place, turn, distance and
 * time scale against worked numbers. The fixture aims the controller at a pivot and lays one
 * button on a canvas with a ray caster, so that a press can begin over the interface or beside it.
 * Tests either set the controller's fields or send touches through Hands, then read the outcome
 * from its transform or its fields. Angles written straight into the fields wait for SetDirty
 * before they turn the camera.
 */
#include <gmock/gmock.h>

#include "engine/animation/controllers/AnimationController.h"
#include "engine/core/Time.h"
#include "engine/physics/RigidBody.h"
#include "engine/system/display/Screen.h"
#include "engine/ui/events/RayCaster.h"
#include "engine/ui/graphics/UiImage.h"
#include "highlights/utils/CameraController.h"
#include "support/Hands.h"
#include "support/Near.h"
#include "support/UiStage.h"

namespace Tovarin::Qor::Highlights::Utils {
namespace {

using Engine::Rotation;
using Testing::Frames, Testing::Hands, Testing::Near;

struct Camera : testing::Test, Testing::UiStage {
    Camera() {
        Engine::Screen::SetTargetFrameRate(60);
        canvas->GetSceneObject().AddComponent<Engine::RayCaster>();
        // A press at (50, 50) lands on this image, and one at (400, 300) does not. The drag test
        // relies on both.
        button = Add<Engine::UiImage>({0, 0, 100, 100});
        pivot->GetTransform().SetPosition({1, 2, 3});
        controller->target = Share(&pivot->GetTransform());
        Frames::Step();
    }

    Vector3 Position() const { return controller->GetTransform().GetPosition(); }
    Rotation Turn() const { return controller->GetTransform().GetRotation(); }

    // The pivot and the controller are made by these initializers before the constructor's body
    // runs, so the body can already aim one at the other.
    Ref<SceneObject> pivot = SceneObject::Create("Ball");
    Ref<CameraController> controller = SceneObject::Create("Camera")->AddComponent<CameraController>();
    Ref<Engine::UiImage> button;
};

TEST_F(Camera, StandsLevelBehindThePivotAtTheDistanceOverTheZoom) {
    EXPECT_THAT(Position(), Near(Vector3(1, 2, -7)));
    EXPECT_THAT(Turn(), Near(Rotation()));

    // Zoom 2 shortens the distance from 10 to 5, so the camera stands at z 5 - 5 = 0.
    controller->SetZoom(2);
    pivot->GetTransform().SetPosition({5, 5, 5});
    Frames::Step();
    EXPECT_THAT(Position(), Near(Vector3(5, 5, 0)));

    // Turned by 90 the camera looks along x and stands five behind the pivot, at x 5 - 5 = 0. The
    // locks then replace y and z of the place with 1 and 20 but leave the turn alone.
    controller->lockY = controller->lockZ = true;
    controller->lockYValue = 1;
    controller->lockZValue = 20;
    controller->x = 90;
    controller->SetDirty();
    Frames::Step();
    EXPECT_THAT(Position(), Near(Vector3(0, 1, 20)));
    EXPECT_THAT(controller->GetTransform().GetForward(), Near(Vector3(1, 0, 0)));
}

TEST_F(Camera, ClampsNewAnglesOnlyOnceMarkedDirty) {
    controller->y = 120;
    controller->x = -400;
    Frames::Step();
    EXPECT_THAT(Turn(), Near(Rotation())) << "no new angles without SetDirty";

    controller->SetDirty();
    Frames::Step();
    EXPECT_FLOAT_EQ(controller->y, 90);
    EXPECT_FLOAT_EQ(controller->x, -40);
    EXPECT_THAT(Turn(), Near(Engine::FromAngles({90, -40, 0})));
    EXPECT_TRUE(controller->IsDirty());

    // An angle beyond a full turn is moved by one turn and then clamped: -400 becomes -40, while
    // -720 gets only as far as -360. In the last case the lower limit is above the upper one, and
    // 30 ends at the lower limit, 50.
    for (auto [angle, min, max, expected] :
         {std::tuple{-400.0f, -90.0f, 90.0f, -40.0f}, {400, -90, 90, 40}, {-720, -500, 500, -360}, {30, 50, 10, 50}})
        EXPECT_FLOAT_EQ(CameraController::ClampAngle(angle, min, max), expected) << angle;
}

TEST_F(Camera, TurnsByDragsThatDoNotBeginOverTheInterface) {
    Hands::Drag({400, 300}, {450, 310}, 1);
    EXPECT_FLOAT_EQ(controller->x, 10) << "50 pixels is 5 on the axis, times 100 and 0.02";
    EXPECT_FLOAT_EQ(controller->y, 0) << "pitch stays at its lower limit";
    Hands::Lift({450, 310});
    Frames::Step();

    Hands::Drag({50, 50}, {100, 50}, 1);
    EXPECT_FLOAT_EQ(controller->x, 10) << "began on the button";
    // Given in the middle of a press that began on the button. The same touch then moves another
    // 50 pixels, from 100 to 150, and adds 10 degrees.
    controller->IgnorePointerOverGameObject();
    Hands::Touch({150, 50});
    EXPECT_FLOAT_EQ(controller->x, 20);
    Hands::Lift({150, 50});
    Frames::Step();

    Hands::Drag({50, 50}, {100, 50}, 1);
    EXPECT_FLOAT_EQ(controller->x, 20) << "the permission ended with the press";
    Hands::Lift({100, 50});
    Frames::Step();

    controller->allowMove = false;
    Hands::Drag({400, 300}, {450, 300}, 1);
    EXPECT_FLOAT_EQ(controller->x, 20);
}

TEST_F(Camera, PinchesInStepsWithinTheDistanceLimits) {
    Hands::Touch({300, 300}, 0);
    Hands::Touch({500, 300}, 1);
    EXPECT_FLOAT_EQ(controller->distance, 10) << "a finger that only began moves nothing";
    Hands::Touch({299, 300}, 0);
    EXPECT_FLOAT_EQ(controller->distance, 9.2f) << "the first step compares with the origin";
    Hands::Touch({298, 300}, 0);
    EXPECT_FLOAT_EQ(controller->distance, 9.2f) << "a pixel is below the sensitivity";
    // Two pixels a frame are enough for a step. At 0.8 a step, nine steps lead from 9.2 down to
    // the limit of 2, and the rest must not go below it.
    for (int i = 1; i <= 20; ++i) Hands::Touch({298 - 2 * i, 300}, 0);
    EXPECT_FLOAT_EQ(controller->distance, 2);
    EXPECT_FLOAT_EQ(controller->x, 0) << "two fingers never turn the camera";

    controller->distance = 119.5f;
    // The first finger stood at 258, so the gap shrinks from 242 to 240 pixels and the distance
    // grows. A full step would give 120.3, which is cut to 120.
    Hands::Touch({260, 300}, 0);
    EXPECT_FLOAT_EQ(controller->distance, 120);
    Hands::Lift({260, 300}, 0);
    Hands::Lift({500, 300}, 1);
}

TEST_F(Camera, EasesTheTimeScaleAndPutsItBackWhenDisabled) {
    controller->SetTimeScale(0.2f);
    float scale = 1;
    for (int i = 0; i < 30; ++i) {
        // The easing runs on scaled time, so it slows down along with the game. From scale 1 the
        // gap is 0.8, and a frame of a sixtieth of a second leaves 59/60 of it, about 0.787.
        const float gap = scale - 0.2f;
        Frames::Step();
        const float delta = static_cast<float>(Frames::Length) * scale;
        EXPECT_NEAR(Engine::Time::GetScale() - 0.2f, gap * (1 - delta), 1e-5f) << i;
        scale = Engine::Time::GetScale();
    }
    EXPECT_LT(scale, 0.8f);

    // No frame follows, so disabling itself has to restore the global scale, or everything else
    // would stay slowed down.
    controller->SetEnabled(false);
    EXPECT_FLOAT_EQ(Engine::Time::GetScale(), 1);
    EXPECT_FLOAT_EQ(controller->GetTimeScale(), 1);
}

TEST_F(Camera, EasesRotationAndPlaceWithSpeeds) {
    controller->rotateSpeed = 5;
    controller->x = 60;
    controller->SetDirty();
    Frames::Step();
    const Rotation wanted = Engine::FromAngles({0, 60, 0});
    EXPECT_GT(Engine::AngleBetween(Turn(), wanted), 1);
    EXPECT_THAT(Position(), Near(Turn() * Vector3(0, 0, -10) + Vector3(1, 2, 3))) << "placed around the turn so far";
    ASSERT_TRUE(Frames::RunUntil([&] { return Engine::AngleBetween(Turn(), wanted) < 0.2f; }, 5))
        << "it stops where the rotations count as equal";
    Frames::Step(10);

    controller->rotateSpeed = 0;
    controller->followSpeed = 10;
    // The pivot moves 10 along z. Speed 10 times 0.02 is a fifth of the way, so one frame carries
    // the camera 2 units.
    pivot->GetTransform().SetPosition({1, 2, 13});
    const Vector3 before = Position();
    Frames::Step();
    EXPECT_THAT(Position(), Near(before + Vector3(0, 0, 10) * 0.2f));
}

TEST_F(Camera, SilencesItsObjectsAnimationAndFreezesItsBodysTurnWhileEnabled) {
    SceneObject& object = controller->GetSceneObject();
    const auto animator = object.AddComponent<Engine::AnimationController>();
    const auto body = object.AddComponent<Engine::RigidBody>();
    // Both components were added after the controller was enabled, so it is switched off and on
    // again to meet them.
    controller->SetEnabled(false);
    controller->SetEnabled(true);
    EXPECT_FALSE(animator->IsEnabled());
    EXPECT_TRUE(body->FreezesRotation());
    controller->SetEnabled(false);
    EXPECT_TRUE(animator->IsEnabled());
}

}  // namespace
}  // namespace Tovarin::Qor::Highlights::Utils
