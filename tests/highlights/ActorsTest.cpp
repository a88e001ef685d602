#include <fmt/format.h>
#include <gmock/gmock.h>

#include <numbers>

#include "engine/animation/controllers/AnimationController.h"
#include "engine/graphics/scene/Camera.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Transform.h"
#include "engine/system/display/Screen.h"
#include "framework/time/ScalableClock.h"
#include "highlights/ai/GoalAiController.h"
#include "highlights/ai/PlayerAiController.h"
#include "highlights/core/ai/AiTarget.h"
#include "highlights/object/Ball.h"
#include "highlights/object/Goal.h"
#include "highlights/object/Player.h"
#include "support/Frames.h"

namespace Tovarin::Qor::Highlights {
namespace {

using Core::Ai::AiTarget;
using Engine::Rotation;
using Testing::Frames;

/// Counts what its controller is given.
struct Host : Core::Object::AnimationObject {
    // Each call is kept as one text, such as "Shoot 0.25 true", so a test can compare action,
    // offset and mirroring at once. Nothing is animated.
    void Play(std::string_view action, float offsetTime, bool mirror) override {
        played.push_back(fmt::format("{} {} {}", action, offsetTime, mirror));
    }
    void SetSpeed(float newSpeed) override { speeds.push_back(newSpeed); }
    std::vector<std::string> played;
    std::vector<float> speeds;
};

// Each type has a map of its own, so one key can hold a float, a string and an integer side by
// side, and writing one leaves the others alone. Keys are case-sensitive.
TEST(Blackboard, ReadsMissingKeysAsEmptyAndKeepsItsMapsApart) {
    AiTarget target;
    EXPECT_EQ(target.GetString("Action"), "");
    EXPECT_EQ(target.GetFloat("Speed"), 0);
    EXPECT_FALSE(target.GetBool("Mirror"));
    target.SetFloat("Speed", 2);
    target.SetString("Speed", "fast");
    target.SetInt("Speed", 3);
    EXPECT_EQ(target.GetFloat("Speed"), 2);
    EXPECT_EQ(target.GetString("Speed"), "fast");
    EXPECT_EQ(target.GetInt("Speed"), 3);
    EXPECT_EQ(target.GetString("speed"), "");
    // A rotation that was never set reads as all zeros, not as the identity, which lets a reader
    // tell "none" from "not turned".
    EXPECT_EQ(target.GetRotation(), Rotation(0, 0, 0, 0));
}

TEST(Controller, FiresTheLatestActionOnceAfterPoseAndSpeedAndHandsOverTheClockOnLink) {
    const Ref<SceneObject> object = SceneObject::Create("Actor");
    const Ref<Host> host = object->AddComponent<Host>();
    const Ref<Core::Ai::AiController> controller = object->AddComponent<Core::Ai::AiController>();
    ASSERT_EQ(controller->GetHost(), host);

    const Ref<AiTarget> first = Make<AiTarget>(), second = Make<AiTarget>();
    second->SetClock(Make<Halvane::ScalableClock>());
    // The first target has no clock, so the host is left without one; the second brings its own.
    controller->SetTarget(first);
    EXPECT_EQ(host->GetClock(), nullptr);
    first->SetPosition({1, 0, 2});
    first->SetString("Action", "Pass");
    // Overwrites "Pass" before a frame has run, so the controller never sees the earlier action.
    first->SetString("Action", "Shoot");
    first->SetFloat("ActionDeltaTime", 0.25f);
    first->SetBool("Mirror", true);
    // Three frames but one action played: the controller empties the key when it fires, which is
    // why "Action" reads as empty below.
    Frames::Step(3);
    EXPECT_THAT(host->played, testing::ElementsAre("Shoot 0.25 true"));
    EXPECT_THAT(host->speeds, testing::Each(0.0f));
    EXPECT_EQ(host->position, Vector3(1, 0, 2));
    EXPECT_EQ(first->GetString("Action"), "");

    controller->SetTarget(second);
    // The clock is handed over by SetTarget itself, with no frame in between.
    EXPECT_EQ(host->GetClock(), second->GetClock());
    // Written to the target that was replaced, so the next frame must not play it and the count
    // stays at one.
    first->SetString("Action", "Late");
    Frames::Step();
    EXPECT_EQ(host->played.size(), 1u);
}

TEST(Ball, RollsByItsDistanceSpinningLessInTheAirAndNotAtAllStraightUp) {
    const Ref<Object::Ball> ball = SceneObject::Create("Ball")->AddComponent<Object::Ball>();
    Transform& transform = ball->GetTransform();
    struct Case {
        Vector3 from, to;
        float degrees;
    };
    // Degrees turned per unit travelled on the ground, about 572.96. That is 10 radians, the roll
    // of a ball with a radius of 0.1.
    const float ground = 5 * 360 / std::numbers::pi_v<float>;
    for (auto [from, to, degrees] : {Case{{0, 0, 0}, {1, 0, 0}, ground},
                                     {{0, 2, 0}, {1, 2, 0}, ground * std::sqrt(std::sqrt(0.01f))},
                                     {{0, 0, 0}, {0, 3, 0}, 0}}) {
        // The start is set on the transform, past the ball, so that getting there causes no roll;
        // the move under test is the one made through the ball.
        transform.SetPosition(from);
        transform.SetRotation({});
        ball->SetPosition(to);
        EXPECT_EQ(transform.GetPosition(), to);
        // The turn read from a quaternion's w, between 0 and 180 degrees. The absolute value is
        // taken because a quaternion and its negative are the same rotation, and the minimum keeps
        // rounding above 1 from making acos return NaN.
        const float turned = 2 * glm::degrees(std::acos(std::min(1.0f, std::abs(transform.GetRotation().w))));
        // Folds the expected turn into the same range. On the ground 572.96 leaves 212.96, which
        // reads as 147.04; in the air the factor is about 0.316, and 181.19 reads as 178.81.
        EXPECT_NEAR(turned,
                    std::fmod(degrees, 360.0f) > 180 ? 360 - std::fmod(degrees, 360.0f) : std::fmod(degrees, 360.0f),
                    0.05)
            << degrees;
    }
    // The top rolls toward the travel: along +x it turns about -z.
    transform.SetPosition({});
    transform.SetRotation({});
    // A short move, turning the ball by about 5.7 degrees. After a whole unit it would be past
    // half a turn and the sign of x would no longer show the direction.
    ball->SetPosition({0.01f, 0, 0});
    EXPECT_GT((transform.GetRotation() * Engine::Axis::Up).x, 0);
}

struct Players : testing::Test {
    Players() {
        // The tests look at the facing right after a single move, so the turn has to be fast
        // enough to finish within it.
        player->rotateSpeed = 1000;
        player->SetClock(Make<Halvane::ScalableClock>());
        Frames::Step();
    }

    const Ref<SceneObject> object = SceneObject::Create("Player");
    // Adding the controller also brings the Player that the next member fetches, so the order of
    // these three members matters.
    const Ref<Ai::PlayerAiController> controller = object->AddComponent<Ai::PlayerAiController>();
    const Ref<Object::Player> player = object->GetComponent<Object::Player>();
};

TEST_F(Players, TurnTowardTheirTravelOrAwayFromItWhenWalkingBackwards) {
    ASSERT_TRUE(object->GetComponent<Engine::AnimationController>());
    player->SetPosition({0, 0, 1});
    EXPECT_NEAR((object->GetTransform().GetRotation() * Engine::Axis::Forward).z, 1, 1e-4);

    // The move that follows goes from x 0 to 1, so walking backwards the player must face -x.
    player->SetSpeed(-1);
    player->SetPosition({1, 0, 1});
    EXPECT_NEAR((object->GetTransform().GetRotation() * Engine::Axis::Forward).x, -1, 1e-4);
    const Rotation facing = player->rotation;

    // A move to the same place has no direction, so the facing is kept.
    player->SetPosition({1, 0, 1});
    EXPECT_EQ(player->rotation, facing);
    EXPECT_EQ(object->GetTransform().GetPosition(), Vector3(1, 0, 1));
}

TEST_F(Players, WithoutAClockTheyTurnOnTheGamesAndAnAllZeroRotationIsNone) {
    player->SetClock(nullptr);
    Frames::Step();
    // The player's own rotation hasn't been set and is all zeros; applying it would spoil the
    // transform, which must keep its default.
    EXPECT_EQ(object->GetTransform().GetRotation(), Rotation());
    player->SetPosition({2, 0, 0});
    // The move itself gave the player a clock, since it needs one to turn.
    EXPECT_TRUE(player->GetClock());
    EXPECT_NEAR((object->GetTransform().GetRotation() * Engine::Axis::Forward).x, 1, 1e-4);
}

TEST_F(Players, ShowTheirObjectOnlyNearTheScreen) {
    struct Case {
        float x;
        bool shown;
    };
    // The range reaches past the screen's edges: 50 pixels outside still counts as near, 150
    // doesn't. NaN is out of range.
    for (auto [x, shown] : {Case{-150, false}, {-50, true}, {850, true}, {950, false}, {NAN, false}})
        EXPECT_EQ(player->IsInShowRange({x, 300, 5}, {800, 600}), shown) << x;

    const Ref<Engine::Camera> camera = SceneObject::Create("Camera")->AddComponent<Engine::Camera>();
    player->mainCamera = camera;
    player->playerObject = SceneObject::Create("Body", object.get());
    camera->GetTransform().SetPosition({0, 0, -10});
    // The object is shown or hidden as a frame runs, so each check follows a step.
    Frames::Step();
    EXPECT_TRUE(player->playerObject->IsActiveSelf());
    player->SetPosition({-100, 0, 0});
    Frames::Step();
    EXPECT_FALSE(player->playerObject->IsActiveSelf());

    // A camera on the left half of an 800 by 600 screen, a world unit to the pixel: the range is the screen's.
    Engine::Screen::SetResolution(800, 600, true);
    camera->SetRect({0, 0, 0.5f, 1});
    camera->SetOrthographic(true);
    camera->SetOrthographicSize(300);
    // The camera's half is 400 pixels wide, so world x 0 falls on pixel 200. Then -250 is pixel
    // -50, just inside the margin; 400 is pixel 600, outside the camera's half but on the screen;
    // 750 is pixel 950, too far out.
    for (auto [x, shown] : {Case{-250, true}, {400, true}, {750, false}}) {
        player->SetPosition({x, 0, 0});
        Frames::Step();
        EXPECT_EQ(player->playerObject->IsActiveSelf(), shown) << x;
    }
}

// The goal takes the action from its target, as the emptied key shows, but not the position.
TEST(Goal, StaysWhereItsTemplatePutItAndTakesItsActions) {
    const Ref<SceneObject> object = SceneObject::Create("Goal");
    object->GetTransform().SetPosition({0, 0, 30});
    const Ref<Ai::GoalAiController> controller = object->AddComponent<Ai::GoalAiController>();
    const Ref<AiTarget> target = Make<AiTarget>();
    target->SetPosition({5, 5, 5});
    target->SetString("Action", "Net");
    controller->SetTarget(target);
    Frames::Step(2);
    EXPECT_EQ(object->GetTransform().GetPosition(), Vector3(0, 0, 30));
    EXPECT_EQ(target->GetString("Action"), "");
}

TEST(Preview, AnActorShowsThePoseOfItsActionThatFarInFromARecording) {
    Engine::FrameLoop::SetPlaying(false);
    const Ref<SceneObject> object = SceneObject::Create("Keeper");
    object->GetTransform().SetPosition({0, 0, 30});
    const Ref<SceneObject> arm = SceneObject::Create("Arm", object.get());
    const auto animator = object->AddComponent<Engine::AnimationController>();
    const auto reach = Make<Engine::AnimationClip>();
    // Moves the arm's x from 0 to 10 over one second, so the position read below is ten times the
    // time in seconds.
    reach->curves = {{"Arm", "Transform", "position.x", {0, 1}, {0, 10}}};
    reach->OnFieldsChanged();
    const auto machine = Make<Engine::StateMachine>();
    using Kind = Engine::StateMachine::Parameter::Kind;
    machine->parameters = {{"Dive"}, {"Speed", Kind::Float}, {"Mirror", Kind::Bool}};
    machine->states = {{"Stand"}, {"Dive", reach}};
    // No source state is named, and the condition refers to the parameter "Dive", not to the state
    // of the same name.
    machine->transitions = {{.to = "Dive", .conditions = {{"Dive"}}}};
    machine->OnFieldsChanged();
    animator->SetStateMachine(machine);
    const Ref<Object::Goal> goal = object->AddComponent<Object::Goal>();

    goal->Play("Dive", 0.5f, false);
    EXPECT_NEAR(arm->GetTransform().GetLocalPosition().x, 5, 1e-3) << "15 frames of a 30th of a second";
    EXPECT_TRUE(animator->IsPlayingBack());
    EXPECT_FALSE(animator->IsRecording());
    EXPECT_FLOAT_EQ(animator->GetRecorderStartTime(), 0);
    EXPECT_NEAR(animator->GetRecorderStopTime(), 0.5f, 1e-4);
    EXPECT_EQ(object->GetTransform().GetPosition(), Vector3(0, 0, 30));

    // The preview can scrub through what was recorded.
    animator->SetPlaybackTime(0.1f);
    EXPECT_NEAR(arm->GetTransform().GetLocalPosition().x, 1, 1e-3);

    // Played again, it starts over from the first state.
    goal->Play("Dive", 0.2f, false);
    // Carrying on from the earlier 0.5 seconds would put the arm at 7.
    EXPECT_NEAR(arm->GetTransform().GetLocalPosition().x, 2, 1e-3);
}

}  // namespace
}  // namespace Tovarin::Qor::Highlights
