/*
 * Checks that scripts can read, set and call the camera controller, the two followers and the UI
 * manager's effect functions. The fixture builds one object of each kind and publishes it as a Lua
 * global; the tests change it from Lua, step a frame where the change takes effect during an
 * update, and then read it back from Lua or C++.
 */
#include <gmock/gmock.h>

#include "highlights/UIFollow.h"
#include "highlights/utils/CameraController.h"
#include "highlights/utils/FollowTarget.h"
#include "support/BoundLuaTest.h"
#include "support/Frames.h"
#include "support/UiStage.h"
#include "ui/UIEffect.h"

namespace Bindings {
namespace {

using namespace Tovarin::Qor::Highlights;
using Engine::SceneObject, Engine::Share;
using Testing::Frames;

struct CameraSurface : Testing::BoundLuaTest {
    // The last step gives the new components one frame before a test body touches them.
    CameraSurface() {
        Import({"Tovarin.Qor.Highlights", "Tovarin.Qor.Highlights.Utils", "Halvane", "Engine"});
        const auto camera = SceneObject::Create("Camera");
        SetGlobal("camera", camera->AddComponent<Utils::CameraController>());
        SetGlobal("follow", SceneObject::Create("Follow")->AddComponent<Utils::FollowTarget>());
        SetGlobal("label", SceneObject::Create("Player")->AddComponent<UIFollow>());
        SetGlobal("ball", SceneObject::Create("Ball"));
        Frames::Step();
    }

    // As a member, the stage exists before the constructor body creates its objects, and it is
    // destroyed before the Lua state held by the base.
    const Testing::UiStage stage;
};

TEST_F(CameraSurface, ScriptsSetTheCameraAndMarkItDirtyToApplyNewAngles) {
    ExpectResults({
        {"return camera.distance, camera.distanceMin, camera.distanceMax, camera.zoom, camera.timeScale",
         "10, 2, 120, 1, 1"},
        {"return camera.allowMove, camera.ignoreFollowSpeedOnRotate, camera.scrollZoomSpeed, camera.yMaxLimit",
         "true, true, 3, 90"},
        {"camera.target = ball.transform; camera.zoom = 2; return camera.target == ball.transform, camera.zoom",
         "true, 2"},
        {"camera.y = 120; camera:SetDirty(); return camera.isDirty", "true"},
    });
    // The frame limits y from 120 to yMaxLimit, 90. The camera then looks straight down on the
    // ball, so its z is about 0; adding 0.5 and taking the floor removes the rounding error.
    Frames::Step();
    ExpectResults({{"return camera.y, math.floor(camera.transform.position.z + 0.5)", "90, 0"},
                   {"camera.y = -5; camera:SetDirty(false); return camera.isDirty", "false"}});
    // The lower limit holds with the dirty flag cleared too: -5 becomes 0.
    Frames::Step();
    ExpectResults({{"return camera.y", "0"},
                   {"camera:IgnorePointerOverGameObject(); camera.timeScale = 0.5; return camera.timeScale", "0.5"}});
    ExpectErrors({{"camera:SetDirty(true, 1)",
                   "invalid arguments to method: Tovarin.Qor.Highlights.Utils.CameraController.SetDirty"},
                  {"local c = nil; return c.distance", "attempt to index"}});
}

// Objects read from a property keep their identity: the axis taken from yControl and stored in
// xControl compares equal when read back.
TEST_F(CameraSurface, ScriptsReadAndCopyTheFollowersSettings) {
    ExpectResults({
        {"return follow.xSpeed, follow.xMinLimit, follow.yMaxLimit, follow.flipX", "60, -20, 20, false"},
        {"follow.cameraController = camera; follow.flipY = true; return follow.cameraController == camera, "
         "follow.flipY",
         "true, true"},
        {"local axis = follow.yControl; follow.xControl = axis; follow:ResetPosition(); return follow.xControl == axis",
         "true"},
        {"label.offsetX, label.showRangeY = 12, 30; return label.offsetX, label.showRangeY, label.mainCamera",
         "12, 30, nil"},
        {"return label == label, label == follow", "true, false"},
    });
    ExpectErrors({{"follow.xControl = 1", ""}});
}

TEST_F(CameraSurface, TheUiManagerAddsAndRemovesEffects) {
    const auto image = stage.Add({0, 0, 10, 10});
    // AddEffect is given the scene object, not the image component, so that is what the global
    // holds.
    SetGlobal("image", Share(&image->GetSceneObject()));
    lua->Run("UIManager.Instance:AddEffect(image, 'Effects/Missing')");
    // The component is expected even though the named effect does not exist. Below, RemoveEffect
    // has to accept nil as well.
    Frames::Step();
    EXPECT_TRUE(image->GetComponent<Halvane::UIEffect>());
    lua->Run("UIManager.Instance:RemoveEffect(image); UIManager.Instance:RemoveEffect(nil)");
    Frames::Step();
    EXPECT_FALSE(image->GetComponent<Halvane::UIEffect>());
    ExpectErrors({{"UIManager.Instance:AddEffect(image)", "argument"}});
}

}  // namespace
}  // namespace Bindings
