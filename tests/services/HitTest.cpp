/*
 * Tests which object the pointer is over, once by a ray through a camera and once for flat
 * colliders without any camera. The fixture fixes the screen's size, so that pointer positions can
 * be worked out by hand.
 */
#include <gmock/gmock.h>

#include "engine/graphics/scene/Camera.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Transform.h"
#include "engine/system/display/Screen.h"
#include "services/GameUtils.h"
#include "support/Hands.h"

namespace Tovarin::Qor {
namespace {

using namespace Engine;
using Testing::Hands;

class HitTesting : public testing::Test {
protected:
    // The middle of this screen is (200, 100), where a ray runs straight along the camera's view.
    void SetUp() override { Screen::SetResolution(400, 200, true); }

    /// Looks along z from the origin.
    static Ref<SceneObject> AddCamera(std::string_view tag) {
        Ref<SceneObject> object = SceneObject::Create("camera");
        object->SetTag(std::string(tag));
        object->AddComponent<Camera>();
        return object;
    }

    static Ref<SceneObject> AddBox(Vector3 position) {
        Ref<SceneObject> object = SceneObject::Create("box");
        object->GetTransform().SetPosition(position);
        object->AddComponent<BoxCollider>();
        return object;
    }
};

TEST_F(HitTesting, FindsTheObjectUnderThePointerThroughACamera) {
    // Without a main camera there is no ray, and the answer is null.
    EXPECT_EQ(GameUtils::GetHitGameObject(), nullptr);
    const Ref<SceneObject> main = AddCamera(Camera::MainTag);
    const Ref<SceneObject> near = AddBox({0, 0, 5}), far = AddBox({0, 0, 10}), aside = AddBox({3, 0, 10});

    Hands::MoveMouse({200, 100});
    EXPECT_EQ(GameUtils::GetHitGameObject(), near);
    // The ray passes through objects on this layer and so reaches the box behind.
    near->SetLayer(Physics::IgnoreRaycastLayer);
    EXPECT_EQ(GameUtils::GetHitGameObject(), far);

    // Another camera, beside the first, sees the box aside in the middle of the screen.
    const Ref<SceneObject> other = AddCamera("Untagged");
    other->GetTransform().SetPosition({3, 0, 0});
    // A camera that is handed in is used whatever its tag.
    EXPECT_EQ(GameUtils::GetHitGameObject(*other->GetComponent<Camera>()), aside);

    // The ray through the corner passes all three boxes by.
    Hands::MoveMouse({0, 0});
    EXPECT_EQ(GameUtils::GetHitGameObject(), nullptr);
}

TEST_F(HitTesting, FindsTheFlatObjectBelowThePointer) {
    const Ref<SceneObject> button = SceneObject::Create("button");
    // Pointer positions serve directly as world positions here. The collider covers x from 40 to
    // 60 and y from 30 to 50.
    button->GetTransform().SetPosition({50, 40, 0});
    button->AddComponent<BoxCollider2D>()->SetSize({20, 20});

    Hands::MoveMouse({52, 45});
    EXPECT_EQ(GameUtils::GetHitGameObject2D(), button);
    // y = 80 lies above the collider, yet it is found, because the search goes downwards from the
    // pointer. x = 70 in the last case is beside it and finds nothing.
    Hands::MoveMouse({52, 80});
    EXPECT_EQ(GameUtils::GetHitGameObject2D(), button);
    Hands::MoveMouse({70, 45});
    EXPECT_EQ(GameUtils::GetHitGameObject2D(), nullptr);
}

}  // namespace
}  // namespace Tovarin::Qor
