#include "engine/physics/Physics.h"

#include <gmock/gmock.h>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/Transform.h"
#include "support/Near.h"

namespace Engine {
namespace {

using Testing::Near;

Ref<SceneObject> Placed(Vector3 position, Vector3 angles = {}, Vector3 scale = Vector3(1)) {
    Ref<SceneObject> object = SceneObject::Create("shape");
    object->GetTransform().SetPosition(position);
    object->GetTransform().SetAngles(angles);
    object->GetTransform().SetLocalScale(scale);
    return object;
}

/// A square of side 1 about the origin of the XY plane.
Ref<Mesh> Square() {
    auto mesh = Make<Mesh>();
    mesh->positions = {{-0.5f, -0.5f, 0}, {-0.5f, 0.5f, 0}, {0.5f, 0.5f, 0}, {0.5f, -0.5f, 0}};
    mesh->SetSubMeshCount(1);
    mesh->SetTriangles(0, {0, 1, 2, 0, 2, 3});
    mesh->OnFieldsChanged();
    return mesh;
}

TEST(Physics, CastsMeetEachShapeAsItsObjectTurnsAndScalesIt) {
    // Turned a quarter about y, the box's long x axis lies along z.
    const Ref<SceneObject> box = Placed({0, 0, 10}, {0, 90, 0}, {4, 1, 1});
    box->AddComponent<BoxCollider>();
    const Ref<SceneObject> ball = Placed({0, 20, 10}, {0, 0, 0}, {1, 3, 1});
    ball->AddComponent<SphereCollider>();
    const Ref<SceneObject> square = Placed({0, -20, 10}, {0, 0, 45}, {2, 2, 1});
    square->AddComponent<MeshCollider>()->SetSharedMesh(Square());

    struct Case {
        Ray ray;
        SceneObject* expected;
        float distance;
        Vector3 normal;
    };
    for (const Case& each : {
             Case{{{0, 0, 0}, {0, 0, 1}}, box.get(), 8, {0, 0, -1}},
             Case{{{0.3f, 0, 20}, {0, 0, -1}}, box.get(), 8, {0, 0, 1}},
             Case{{{0, 0.6f, 0}, {0, 0, 1}}, nullptr},
             Case{{{0, 20, 0}, {0, 0, 1}}, ball.get(), 8.5f, {0, 0, -1}},
             Case{{{0, 21.4f, 10}, {0, 1, 0}}, nullptr},
             Case{{{0, 20, 30}, {0, 0, -1}}, ball.get(), 18.5f, {0, 0, 1}},
             Case{{{1.3f, -20, 0}, {0, 0, 1}}, square.get(), 10, {0, 0, -1}},
             Case{{{1.3f, -20, 20}, {0, 0, -1}}, square.get(), 10, {0, 0, 1}},
             Case{{{1.3f, -18.8f, 0}, {0, 0, 1}}, nullptr},
         }) {
        const std::optional<RaycastHit> hit = Physics::Raycast(each.ray);
        ASSERT_EQ(hit ? &hit->GetSceneObject() : nullptr, each.expected)
            << each.ray.origin.x << " " << each.ray.origin.y << " " << each.ray.origin.z;
        if (!hit) continue;
        EXPECT_NEAR(hit->distance, each.distance, 1e-4);
        EXPECT_THAT(hit->normal, Near(each.normal));
        EXPECT_THAT(hit->point, Near(each.ray.GetPoint(each.distance)));
    }
}

TEST(Physics, TheNearestHitOnTheMaskedLayersWins) {
    std::vector<Ref<SceneObject>> walls;
    for (const float z : {15.0f, 5.0f, 10.0f}) walls.push_back(Placed({0, 0, z}));
    for (const Ref<SceneObject>& wall : walls) wall->AddComponent<BoxCollider>();
    const Ref<SceneObject>&far = walls[0], &near = walls[1], &middle = walls[2];
    const Ray ray({0, 0, 0}, {0, 0, 1});

    EXPECT_EQ(&Physics::Raycast(ray)->GetSceneObject(), near.get());
    EXPECT_FALSE(Physics::Raycast(ray, 4));
    near->SetLayer(Physics::IgnoreRaycastLayer);
    EXPECT_EQ(&Physics::Raycast(ray)->GetSceneObject(), middle.get());
    EXPECT_EQ(&Physics::Raycast(ray, 100, ~0u)->GetSceneObject(), near.get());
    middle->GetComponent<BoxCollider>()->SetEnabled(false);
    EXPECT_EQ(&Physics::Raycast(ray)->GetSceneObject(), far.get());
    middle->SetActive(false);
    EXPECT_EQ(&Physics::Raycast(ray, 100, 1u << Physics::IgnoreRaycastLayer)->GetSceneObject(), near.get());

    // A ray that starts inside a shape passes out of it.
    EXPECT_EQ(&Physics::Raycast(Ray({0, 0, 5}, {0, 0, 1}))->GetSceneObject(), far.get());
}

TEST(Physics2D, CastsMeetTurnedAndScaledShapesAndThoseTheyStartIn) {
    // Turned a quarter about z, the rectangle's long y axis lies along x.
    const Ref<SceneObject> box = Placed({10, 0, 3}, {0, 0, 90});
    box->AddComponent<BoxCollider2D>()->SetSize({1, 4});
    const Ref<SceneObject> disc = Placed({0, -10, -3}, {}, {2, 1, 1});
    const Ref<CircleCollider2D> circle = disc->AddComponent<CircleCollider2D>();
    circle->SetRadius(1);
    circle->SetOffset({0, 1});

    const std::optional<RaycastHit2D> side = Physics2D::Raycast({0, 0}, {1, 0});
    ASSERT_TRUE(side);
    EXPECT_EQ(&side->GetSceneObject(), box.get());
    EXPECT_NEAR(side->distance, 8, 1e-4);
    EXPECT_THAT(side->normal, Near(Vector2(-1, 0)));

    const std::optional<RaycastHit2D> down = Physics2D::Raycast({0, 0}, {0, -2});
    ASSERT_TRUE(down);
    EXPECT_EQ(&down->GetSceneObject(), disc.get());
    EXPECT_NEAR(down->distance, 7, 1e-4);
    EXPECT_THAT(down->point, Near(Vector2(0, -7)));
    EXPECT_THAT(down->normal, Near(Vector2(0, 1)));

    const std::optional<RaycastHit2D> inside = Physics2D::Raycast({11.5f, 0.4f}, {0, -1});
    ASSERT_TRUE(inside);
    EXPECT_EQ(inside->distance, 0);
    EXPECT_THAT(inside->normal, Near(Vector2(0, 1)));

    EXPECT_FALSE(Physics2D::Raycast({0, 0}, {1, 0}, 7.9f));
    EXPECT_FALSE(Physics2D::Raycast({0, 0}, {0, 0}));
    box->SetLayer(Physics::IgnoreRaycastLayer);
    EXPECT_FALSE(Physics2D::Raycast({0, 0}, {1, 0}));
    EXPECT_TRUE(Physics2D::Raycast({0, 0}, {1, 0}, 100, ~0u));
}

}  // namespace
}  // namespace Engine
