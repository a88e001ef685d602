#include <gmock/gmock.h>

#include "engine/core/Time.h"
#include "engine/physics/BodyTweens.h"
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

TEST(RigidBody, TurnsAboutItsCentreOfMassFromForcesAwayFromIt) {
    const auto body = Drop({1, 0, 0});
    body->SetUsesGravity(false);
    body->SetAngularDrag(0);
    body->SetCenterOfMass({1, 0, 0});
    EXPECT_THAT(body->GetWorldCenterOfMass(), Near(Vector3(2, 0, 0)));

    // Up at one unit right of the centre: a push up and a turn about z, counter-clockwise seen from the front.
    body->AddForceAtPosition({0, 1, 0}, {3, 0, 0}, ForceMode::VelocityChange);
    EXPECT_THAT(body->GetVelocity(), Near(Vector3(0, 1, 0)));
    EXPECT_THAT(body->GetAngularVelocity(), Near(Vector3(0, 0, glm::degrees(1.0f)), 1e-3f));
    EXPECT_THAT(body->GetPointVelocity({2, 0, 0}), Near(Vector3(0, 1, 0), 1e-5f)) << "the centre only moves";
    EXPECT_THAT(body->GetPointVelocity({3, 0, 0}), Near(Vector3(0, 2, 0), 1e-5f));
    EXPECT_THAT(body->GetRelativePointVelocity({2, 0, 0}), Near(Vector3(0, 2, 0), 1e-5f));

    body->SetVelocity(Vector3(0));
    body->Step(0.1f);
    EXPECT_THAT(body->GetWorldCenterOfMass(), Near(Vector3(2, 0, 0), 1e-5f)) << "the turn keeps the centre";
    EXPECT_THAT(body->GetPosition(), Near(Vector3(2 - std::cos(0.1f), -std::sin(0.1f), 0), 1e-4f));

    body->SetMaxAngularVelocity(10);
    body->Step(0.1f);
    EXPECT_THAT(body->GetAngularVelocity(), Near(Vector3(0, 0, 10), 1e-4f));
}

TEST(RigidBody, PushesRelativelyAndByExplosionsThatFadeWithDistance) {
    const auto body = Drop();
    body->SetUsesGravity(false);
    body->GetTransform().SetAngles({0, 90, 0});
    body->AddRelativeForce({0, 0, 2}, ForceMode::VelocityChange);
    EXPECT_THAT(body->GetVelocity(), Near(Vector3(2, 0, 0), 1e-5f)) << "its forward is the world's right";
    body->AddRelativeTorque({0, 0, 30}, ForceMode::VelocityChange);
    EXPECT_THAT(body->GetAngularVelocity(), Near(Vector3(30, 0, 0), 1e-4f));

    struct Case {
        Vector3 centre;
        float upwards;
        Vector3 velocity;
    };
    for (const auto& [centre, upwards, velocity] : {Case{{-1, 0, 0}, 0, {8.75f, 0, 0}},
                                                    {{-4, 0, 0}, 0, {5, 0, 0}},
                                                    {{-10, 0, 0}, 0, {0, 0, 0}},
                                                    {{0, 0, 0}, 1, {0, 10, 0}}}) {
        body->Halt();
        body->AddExplosionForce(10, centre, 8, upwards, ForceMode::VelocityChange);
        EXPECT_THAT(body->GetVelocity(), Near(velocity, 1e-4f)) << centre.x << " " << upwards;
    }
    body->Halt();
    body->AddExplosionForce(10, {-1, 0, 0}, NAN);
    EXPECT_THAT(body->GetVelocity(), Near(Vector3(0)));
}

TEST(RigidBody, SleepsUntilWokenByHandOrByAForce) {
    const auto body = Drop({0, 5, 0});
    body->SetVelocity({1, 0, 0});
    body->Sleep();
    EXPECT_TRUE(body->IsSleeping());
    EXPECT_THAT(body->GetVelocity(), Near(Vector3(0)));
    body->Step(1);
    EXPECT_THAT(body->GetPosition(), Near(Vector3(0, 5, 0))) << "no gravity while asleep";
    body->AddForce({1, 0, 0});
    EXPECT_FALSE(body->IsSleeping());
    body->Sleep();
    body->WakeUp();
    body->Step(1);
    EXPECT_LT(body->GetPosition().y, 5);
}

TEST(BodyTweens, MoveTurnJumpAndWalkTheBodyItself) {
    const auto body = Drop();
    body->SetKinematic(true);
    BodyTweens::Move(*body, {4, 0, 0}, 1);
    BodyTweens::Move(*body, Tweens::Y, 2, 1);
    BodyTweens::LookAt(*body, {10, 0, 0}, 1);
    EXPECT_TRUE(Tweens::IsTweening(*body)) << "the body is the tweens' target";
    Frames::RunFor(1.1);
    EXPECT_THAT(body->GetPosition(), Near(Vector3(4, 2, 0), 1e-4f));
    EXPECT_THAT(body->GetTransform().GetForward(), Near(Vector3(1, 0, 0), 1e-3f)) << "looking from where it started";

    BodyTweens::Rotate(*body, {0, 90, 0}, 1, RotateMode::WorldAxisAdd);
    Frames::RunFor(1.1);
    EXPECT_THAT(body->GetTransform().GetForward(), Near(Vector3(0, 0, -1), 1e-3f));

    BodyTweens::Jump(*body, {6, 2, 0}, 3, 1, 1);
    Frames::RunFor(0.5);
    EXPECT_GT(body->GetPosition().y, 3.5f);
    Frames::RunFor(0.6);
    EXPECT_THAT(body->GetPosition(), Near(Vector3(6, 2, 0), 1e-4f));

    BodyTweens::Path(*body, {{6, 2, 4}, {10, 2, 4}}, 1, PathType::Linear, PathMode::Full3D);
    Frames::RunFor(0.25);
    EXPECT_THAT(body->GetTransform().GetForward(), Near(Vector3(0, 0, 1), 1e-3f));
    Frames::RunFor(0.9);
    EXPECT_THAT(body->GetPosition(), Near(Vector3(10, 2, 4), 1e-4f));
    EXPECT_THAT(body->GetTransform().GetForward(), Near(Vector3(1, 0, 0), 1e-3f));

    const auto stand = SceneObject::Create("stand");
    stand->GetTransform().SetPosition({0, 10, 0});
    body->GetSceneObject().SetParent(stand.get());
    BodyTweens::PathLocal(*body, {{0, 0, 0}, {1, 0, 0}}, 1);
    Frames::RunFor(0.5);
    stand->GetTransform().SetPosition({0, 20, 0});
    Frames::RunFor(0.6);
    EXPECT_THAT(body->GetPosition(), Near(Vector3(1, 20, 0), 1e-4f)) << "along with its parent";

    BodyTweens::Move(*body, {0, 0, 0}, 1);
    body->GetSceneObject().DestroyNow();
    Frames::RunFor(0.5);
    EXPECT_FALSE(Tweens::IsTweening(*body)) << "killed with the body";
}

}  // namespace
}  // namespace Engine
