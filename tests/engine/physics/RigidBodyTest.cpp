#include <gmock/gmock.h>

#include "engine/core/Time.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "support/Frames.h"
#include "support/Near.h"

namespace Engine {
namespace {

using Testing::Frames, Testing::Near;

Ref<RigidBody> Drop(Vector3 position = Vector3(0)) {
    auto body = SceneObject::Create("body")->AddComponent<RigidBody>();
    body->GetTransform().SetPosition(position);
    return body;
}

TEST(RigidBody, FallsUnderGravityInTheFixedSteps) {
    Time::SetFixedDelta(0.02f);
    const auto body = Drop({0, 10, 0});
    Frames::RunFor(1);
    EXPECT_THAT(body->GetVelocity(), Near(Vector3(0, -9.81f, 0), 0.25f));
    // Semi-implicit steps fall a little further than the exact half g t squared.
    EXPECT_NEAR(body->GetPosition().y, 10 - 0.5f * 9.81f, 0.25f);

    body->SetUsesGravity(false);
    const Vector3 velocity = body->GetVelocity();
    Frames::RunFor(0.5);
    EXPECT_THAT(body->GetVelocity(), Near(velocity, 1e-4f));
}

TEST(RigidBody, CountsEachForceModeByTheMass) {
    struct Case {
        ForceMode mode;
        float velocityAfterOneStep;
    };
    for (const auto [mode, expected] : {Case{ForceMode::Force, 0.05f},
                                        {ForceMode::Acceleration, 0.1f},
                                        {ForceMode::Impulse, 2.5f},
                                        {ForceMode::VelocityChange, 5}}) {
        const auto body = Drop();
        body->SetUsesGravity(false);
        body->SetMass(2);
        body->AddForce({5, 0, 0}, mode);
        body->Step(0.02f);
        EXPECT_NEAR(body->GetVelocity().x, expected, 1e-5f) << static_cast<int>(mode);
        body->Step(0.02f);
        // A force lasts one step; what changed the velocity stays.
        EXPECT_NEAR(body->GetVelocity().x, expected, 1e-5f) << static_cast<int>(mode);
    }
}

TEST(RigidBody, KinematicAndFrozenBodiesKeepWhatTheyAreTold) {
    const auto body = Drop();
    body->SetAngularVelocity({0, 90, 0});
    body->SetAngularDrag(0);
    body->Step(1);
    EXPECT_NEAR(body->GetTransform().GetAngles().y, 90, 1e-2f);

    body->SetFreezesRotation(true);
    body->Step(1);
    EXPECT_NEAR(body->GetTransform().GetAngles().y, 90, 1e-2f);

    body->SetKinematic(true);
    EXPECT_THAT(body->GetVelocity(), Near(Vector3(0), 0));
    body->AddForce({100, 0, 0}, ForceMode::VelocityChange);
    body->MovePosition({1, 2, 3});
    body->Step(1);
    EXPECT_THAT(body->GetPosition(), Near(Vector3(1, 2, 3), 1e-5f));

    body->SetMass(-4);
    EXPECT_GT(body->GetMass(), 0);
}

}  // namespace
}  // namespace Engine
