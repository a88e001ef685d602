/*
 * Checks how an animation controller turns clips and a state machine into the fields of scene
 * objects: transitions and fades, events, recording, mirroring, layers and reaching limbs. The
 * tests build small clips whose values are easy to work out, hand them to the controller in a
 * state machine, run frames or advance the controller directly, and compare the resulting
 * transforms. Most curves are straight lines over one second, so an expected position tells how
 * far a state has played and with what weight.
 */
#include "engine/animation/controllers/AnimationController.h"

#include <gmock/gmock.h>

#include "engine/core/Error.h"
#include "engine/scene/MethodList.h"
#include "engine/scene/Transform.h"
#include "support/Frames.h"
#include "support/LogCapture.h"
#include "support/Near.h"

namespace Engine {
namespace {

using Testing::Frames;
using Testing::Near;
using Kind = StateMachine::Parameter::Kind;

// Stands for a component of the game: curves write its color, events call its two methods, and it
// counts how often it was told of changed fields.
struct Lamp : Component {
    void ListFields(FieldList& fields) override { fields.Add("color", color); }
    void OnFieldsChanged() override { ++changes; }

    void ListMethods(MethodList& methods) override {
        methods.Add("Note", this, &Lamp::Note).Add("Hide", this, &Lamp::Hide);
    }

    void Note(const std::string& text) { notes += text; }
    // Runs from inside the controller's own advance when an event calls it, which is the case the
    // hiding test needs.
    void Hide() { GetSceneObject().SetActive(false); }

    Color color = Color::White;
    int changes = 0;
    std::string notes;
};

// Curves name their component by text, as in "Lamp", so the type has to be registered under that
// name before a clip can find it.
const Registration<Lamp> LampRegistration;

Ref<AnimationClip> Clip(std::vector<AnimationCurve> curves, std::vector<AnimationEvent> events = {},
                        bool loops = false) {
    auto clip = Make<AnimationClip>();
    clip->curves = std::move(curves);
    clip->events = std::move(events);
    clip->loops = loops;
    // The clip is checked here, after its fields are set by hand, so a malformed one throws before
    // a test can play it.
    clip->OnFieldsChanged();
    return clip;
}

/// Moves the root along x for a second.
Ref<AnimationClip> Slide(float from, float to) {
    // The two keys are joined by a straight line: Slide(10, 20) stands at 15 after half a second.
    return Clip({{"", "Transform", "position.x", {0, 1}, {from, to}}});
}

class Animating : public testing::Test {
protected:
    // Gives the controller a machine with two fixed parameters, the trigger "Kick" and the number
    // "Speed". It starts in the first state listed, and a transition without a "from" can leave
    // any state.
    void Play(std::vector<StateMachine::State> states, std::vector<StateMachine::Transition> transitions = {}) {
        const auto machine = Make<StateMachine>();
        machine->parameters = {{"Kick"}, {"Speed", Kind::Float}};
        machine->states = std::move(states);
        machine->transitions = std::move(transitions);
        machine->OnFieldsChanged();
        controller->SetStateMachine(machine);
    }

    float XAfter(double seconds) {
        Frames::RunFor(seconds);
        // Rounding to thousandths takes off the error that adds up over many frames, so tests can
        // compare with EXPECT_EQ.
        return std::round(root->GetTransform().GetPosition().x * 1000) / 1000;
    }

    // Members are made in the order they are declared, so the root exists before its child and the
    // components that are added to it.
    Ref<SceneObject> root = SceneObject::Create("root"), arm = SceneObject::Create("arm", root.get());
    Ref<Lamp> lamp = root->AddComponent<Lamp>();
    Ref<AnimationController> controller = root->AddComponent<AnimationController>();
};

TEST_F(Animating, WritesStoredFieldsAndFallsSilentAtTheEnd) {
    // OutQuad gives 1 - 0.5 * 0.5 = 0.75 for alpha halfway. The rotation goes through its angles
    // to 135 and doesn't take the short way round to 270, which would pass -45. A straight line
    // between the keys of "active" would be at 0.625 by then, yet the object has to be still
    // inactive.
    Play({{"Show", Clip({{"", "Lamp", "color.a", {0, 1}, {0, 1}, Easing::OutQuad},
                         {"arm", "Transform", "rotation", {0, 1}, {0, 0, 0, 0, 0, 270}},
                         {"arm", "", "active", {0, 0.8f}, {0, 1}}})}});
    Frames::RunFor(0.5);
    EXPECT_THAT(lamp->color, Near(Color{1, 1, 1, 0.75f}));
    EXPECT_THAT(arm->GetTransform().GetAngles(), Near(Vector3(0, 0, 135)));
    EXPECT_FALSE(arm->IsActiveInHierarchy());

    Frames::RunFor(0.5);
    EXPECT_EQ(lamp->color, Color::White);
    EXPECT_TRUE(arm->IsActiveInHierarchy());
    // A clip that has ended must stop writing, or it would keep overwriting what other code sets
    // on the same fields.
    const int changes = lamp->changes;
    Frames::RunFor(1);
    EXPECT_EQ(lamp->changes, changes);
}

TEST_F(Animating, ATriggerIsUsedUpAndAnExitTimeLeadsBack) {
    // Kick can be entered from any state, itself included, and leads back to Idle once its clip
    // has played through.
    Play({{"Idle", Slide(0, 0)}, {"Kick", Slide(10, 20)}},
         {{.to = "Kick", .conditions = {{"Kick"}}}, {.from = "Kick", .to = "Idle", .exitTime = 1}});
    // A name the machine doesn't have is passed over without an exception.
    controller->SetTrigger("Unknown");
    controller->SetTrigger("Kick");
    EXPECT_EQ(XAfter(0.5), 15);
    controller->SetTrigger("Kick");
    // The second trigger starts Kick again from 10, so a second later it is at 20. Had it played
    // on, its exit time would have led back to Idle and 0.
    EXPECT_EQ(XAfter(1), 20);
    // Just past the exit time Idle takes over. A trigger that was not used up would start Kick
    // again instead.
    EXPECT_EQ(XAfter(0.02), 0);
    EXPECT_EQ(controller->GetStateName(), "Idle");
}

TEST_F(Animating, ParametersChooseAndPaceAStateAndFadesBlend) {
    Play({{"Idle", Slide(100, 100)}, {"Run", Slide(0, 10), 1, "Speed"}},
         {{.to = "Run", .conditions = {{"Speed", StateMachine::Condition::Test::Greater, 0.1f}}, .duration = 0.4f}});
    EXPECT_EQ(XAfter(1), 100);
    controller->SetParameter("Speed", 0.5);
    // At half pace Run has played 0.1 seconds and is at 1. The fade of 0.4 seconds is half done,
    // so x is (100 + 1) / 2.
    EXPECT_EQ(XAfter(0.2), 50.5);
    EXPECT_TRUE(controller->IsInTransition());
    controller->SetSpeed(2);
    // The controller's speed multiplies the state's: 0.4 seconds at 2 * 0.5 add 0.4 to the 0.1
    // already played, and the fade is over.
    EXPECT_EQ(XAfter(0.4), 5);
}

TEST_F(Animating, EventsComeOnceInEachLoopFromFirstToLastFrame) {
    // The events are listed out of order on purpose. Without curves the last event sets the
    // length, 0.2 seconds, so 0.38 seconds hold one full loop and the second up to its event at
    // 0.1.
    Play({{"Loop", Clip({}, {{0.2f, "Note", ">"}, {0, "Note", "<"}, {0.1f, "Note", "-"}}, true)}});
    Frames::RunFor(0.38);
    EXPECT_EQ(lamp->notes, "<-><-");
}

TEST_F(Animating, AnEventThatHidesTheObjectResetsTheController) {
    // Both events lie at the same time, so the second would come in the same step if hiding the
    // object didn't end it.
    Play({{"Show", Slide(0, 10)}, {"Hide", Clip({}, {{0.1f, "Hide"}, {0.1f, "Note", "late"}})}},
         {{.to = "Hide", .conditions = {{"Kick"}}}});
    controller->Play("Hide");
    Frames::RunFor(0.1);
    EXPECT_FALSE(root->IsActiveSelf());
    EXPECT_EQ(lamp->notes, "");

    root->SetActive(true);
    // Shown again, the controller starts over in its first state, Show, and half a second of that
    // gives 5.
    EXPECT_EQ(XAfter(0.5), 5);
}

TEST_F(Animating, PlaysOnPastWhatIsMissingOrDestroyed) {
    const Testing::LogCapture log;
    // The missing child and the unknown field account for the two warnings. The arm is there at
    // first and is destroyed later, which must add none.
    Play({{"Show", Clip({{"leg", "Transform", "scale", {0}, {1, 1, 1}},
                         {"", "Lamp", "color.q", {0}, {1}},
                         {"arm", "Transform", "position.y", {0, 1}, {0, 1}},
                         {"", "Transform", "position.x", {0, 1}, {0, 10}}})}});
    // One frame lets the curves find their targets, so that the arm disappears while one of them
    // is in use.
    Frames::Step();
    // The exchange clears the fixture's reference while the temporary one keeps the object alive
    // through the call.
    std::exchange(arm, nullptr)->DestroyNow();
    EXPECT_EQ(XAfter(1), 10);
    EXPECT_EQ(log.Messages(LogType::Warning).size(), 2u);
    EXPECT_THAT(log.Errors(), testing::IsEmpty());
}

TEST_F(Animating, ARecordedPoseComesBackAtItsTimeWhileTheMachineStandsStill) {
    Play({{"Run", Slide(0, 10)}});
    controller->SetRecorderStartTime(2);
    // Room for three frames keeps the first three of the five steps, with x at 1, 2 and 3 at the
    // times 2.1, 2.2 and 2.3. The machine itself plays on to 5.
    controller->StartRecording(3);
    for (int i = 0; i < 5; ++i) controller->Advance(0.1f);
    EXPECT_TRUE(controller->IsRecording());
    controller->StopRecording();
    EXPECT_FLOAT_EQ(controller->GetRecorderStartTime(), 2);
    EXPECT_FLOAT_EQ(controller->GetRecorderStopTime(), 2.3f);

    // Playback begins at the last frame, holds within the recording and blends between frames.
    controller->StartPlayback();
    EXPECT_NEAR(root->GetTransform().GetPosition().x, 3, 1e-4);
    EXPECT_EQ(XAfter(1), 3);
    // Halfway between two frames, 2.15 gives 1.5. Times outside the recording are held to its
    // ends, so -1 becomes 2 and shows the first frame.
    for (auto [time, x] : {std::pair{2.1f, 1.0f}, {2.15f, 1.5f}, {9.0f, 3.0f}, {-1.0f, 1.0f}}) {
        controller->SetPlaybackTime(time);
        EXPECT_NEAR(root->GetTransform().GetPosition().x, x, 1e-4) << time;
    }
    EXPECT_FLOAT_EQ(controller->GetPlaybackTime(), 2);

    // Its machine goes on from where the recording left it.
    controller->StopPlayback();
    // The five steps had brought the machine to 5, and the second of playback added nothing, so
    // 0.2 seconds more give 7.
    EXPECT_EQ(XAfter(0.2), 7);
}

TEST_F(Animating, RecordingAgainOrRebindingDropsTheRecording) {
    Play({{"Run", Slide(0, 10)}});
    controller->StartRecording(10);
    controller->Advance(0.5f);
    controller->StartPlayback();
    // Recording again ends the playback and drops the old frames. With room for none, the new
    // recording stays empty and its start and stop times agree.
    controller->StartRecording(0);
    EXPECT_FALSE(controller->IsPlayingBack());
    controller->Advance(0.1f);
    controller->StartPlayback();
    EXPECT_FLOAT_EQ(controller->GetRecorderStopTime(), controller->GetRecorderStartTime());
    // The machine had played 0.5 + 0.1 seconds. Playback holds it there although there is no frame
    // to show; otherwise x would go on to 8.
    EXPECT_EQ(XAfter(0.2), 6);

    controller->Rebind();
    EXPECT_FALSE(controller->IsPlayingBack());
}

// The sides have to be swapped in one pass: turning Left into Right and then Right into Left would
// make both names in "LeftUpLeg/RightLeg" left ones. Names without a side stay as they are.
TEST(MirrorPath, SwapsTheSidesInEachName) {
    for (auto [path, mirrored] : {std::pair{"LeftArm", "RightArm"},
                                  {"Hips/Spine/arm.L", "Hips/Spine/arm.R"},
                                  {"hand_R", "hand_L"},
                                  {"Spine", "Spine"},
                                  {"LeftUpLeg/RightLeg", "RightUpLeg/LeftLeg"},
                                  {"", ""}})
        EXPECT_EQ(Pose::MirrorPath(path), mirrored) << path;
}

// Adds two children whose names are each other's mirror image, so a mirrored state finds the
// opposite arm by its path.
class Mirroring : public Animating {
protected:
    Transform& Left() { return root->FindChild("LeftArm")->GetTransform(); }
    Transform& Right() { return root->FindChild("RightArm")->GetTransform(); }

    Ref<SceneObject> left = SceneObject::Create("LeftArm", root.get());
    Ref<SceneObject> right = SceneObject::Create("RightArm", root.get());
};

TEST_F(Mirroring, AMirroredStatePlaysTheOtherSidesCurvesReflected) {
    const auto swing = Clip({{"RightArm", "Transform", "position", {0, 1}, {1, 0, 0, 1, 2, 3}},
                             {"RightArm", "Transform", "rotation", {0, 1}, {0, 0, 0, 30, 90, 10}},
                             {"LeftArm", "Transform", "position.x", {0, 1}, {-1, -5}},
                             {"", "Transform", "position.x", {0, 1}, {0, 4}}});
    Play({{.name = "Swing", .clip = swing, .mirror = true}});
    Frames::RunFor(1);
    // The right arm's last keys arrive on the left one. Reflection across x negates the x of a
    // position and the y and z angles of a rotation, so (30, 90, 10) becomes (30, -90, -10).
    EXPECT_THAT(Left().GetLocalPosition(), Near(Vector3(-1, 2, 3)));
    EXPECT_THAT(Left().GetLocalRotation(), Near(FromAngles({30, -90, -10})));
    EXPECT_NEAR(Right().GetLocalPosition().x, 5, 1e-4);

    // The animated object's own fields are not its children's and stay as they are.
    EXPECT_NEAR(root->GetTransform().GetPosition().x, 4, 1e-4);
}

TEST_F(Mirroring, TheFlagIsTakenOnEntryAndAFadeBlendsBothSides) {
    const auto stand =
        Clip({{"RightArm", "Transform", "position.x", {0}, {1}}, {"LeftArm", "Transform", "position.x", {0}, {-3}}});
    // Built by hand because the machine that Play makes has no parameter for mirroring.
    const auto machine = Make<StateMachine>();
    machine->parameters = {{"Kick"}, {"Mirror", Kind::Bool, 1}};
    machine->states = {{.name = "Stand", .clip = stand, .mirrorParameter = "Mirror"}};
    machine->transitions = {{.to = "Stand", .conditions = {{"Kick"}}, .duration = 0.4f}};
    machine->OnFieldsChanged();
    controller->SetStateMachine(machine);

    Frames::RunFor(0.2);
    controller->SetParameter("Mirror", 0);
    Frames::RunFor(0.2);
    // The parameter is off by now, but the running state was entered with it on and keeps the
    // reflected values, -1 and 3.
    EXPECT_NEAR(Left().GetLocalPosition().x, -1, 1e-4);
    EXPECT_NEAR(Right().GetLocalPosition().x, 3, 1e-4);

    controller->SetTrigger("Kick");
    Frames::RunFor(0.2);
    // Kick enters Stand again, this time unmirrored, so both arms are halfway between the two
    // sides: left from -1 to -3, right from 3 to 1. The wide tolerance allows for a fade that is
    // about a frame off its middle.
    EXPECT_NEAR(Left().GetLocalPosition().x, -2, 0.11);
    EXPECT_NEAR(Right().GetLocalPosition().x, 2, 0.11);
    Frames::RunFor(0.4);
    EXPECT_NEAR(Left().GetLocalPosition().x, -3, 1e-4);
    EXPECT_NEAR(Right().GetLocalPosition().x, 1, 1e-4);
}

TEST_F(Animating, AsAPlayerItHoldsSeeksAndStopsTheCurrentClip) {
    // The same controller is used through its player interface, which acts on the clip of the
    // current state.
    DirectorPlayer& player = *controller;
    EXPECT_EQ(player.GetDuration(), 0);
    Play({{"Slide", Slide(0, 10)}});
    EXPECT_EQ(player.GetDuration(), 1);
    EXPECT_FLOAT_EQ(XAfter(0.5), 5);

    player.Pause();
    EXPECT_FLOAT_EQ(XAfter(0.25), 5);
    player.SetTime(0.8);
    // Setting the time of a paused player moves only its clock; the pose follows with Evaluate.
    EXPECT_FLOAT_EQ(XAfter(0), 5);
    player.Evaluate();
    EXPECT_FLOAT_EQ(XAfter(0), 8);

    player.Play();
    EXPECT_FLOAT_EQ(XAfter(0.1), 9);
    EXPECT_NEAR(player.GetTime(), 0.9, 1e-5);

    player.Stop();
    EXPECT_TRUE(player.IsPaused());
    EXPECT_EQ(player.GetTime(), 0);
    // Stop goes back to time 0 and stays paused, so the first pose has to be asked for and then
    // holds.
    player.Evaluate();
    EXPECT_FLOAT_EQ(XAfter(0.25), 0);
    EXPECT_THROW(player.SetTime(std::nan("")), Error);
}

TEST_F(Animating, MalformedAssetsAreRefused) {
    // The cases are three values for two keys, times that run backwards, no keys at all, a
    // transition to a state that doesn't exist and a condition on an undeclared parameter.
    EXPECT_THROW(Clip({{"", "", "x", {0, 1}, {1, 2, 3}}}), Error);
    EXPECT_THROW(Clip({{"", "", "x", {1, 0}, {1, 2}}}), Error);
    EXPECT_THROW(Clip({{"", "", "x", {}, {}}}), Error);
    EXPECT_THROW(Play({{"A"}}, {{.to = "B"}}), Error);
    EXPECT_THROW(Play({{"A"}}, {{.to = "A", .conditions = {{"Jump"}}}}), Error);
    EXPECT_THROW(controller->Play("A"), Error);
}

TEST_F(Animating, ALayerMovesOnlyWhatItsMaskHoldsByItsWeight) {
    Play({{"Idle", Slide(0, 10)}});
    const auto upper = Make<StateMachine>();
    upper->parameters = {{"Kick"}};
    // Rest has no clip, so the layer moves nothing until the trigger, set on the controller,
    // reaches its machine too.
    upper->states = {{"Rest"},
                     {"Wave", Clip({{"", "Transform", "position.x", {0, 1}, {100, 100}},
                                    {"arm", "Transform", "position.y", {0, 1}, {0, 10}}})}};
    upper->transitions = {{.to = "Wave", .conditions = {{"Kick"}}}};
    upper->OnFieldsChanged();
    EXPECT_EQ(controller->AddLayer({.name = "Upper", .stateMachine = upper, .weight = 0.5f, .mask = {"arm"}}), 1);
    EXPECT_EQ(controller->GetLayerCount(), 2);
    EXPECT_EQ(controller->GetLayerIndex("Upper"), 1);
    EXPECT_EQ(controller->GetLayerName(0), "Base Layer");

    Frames::RunFor(0.1);
    EXPECT_EQ(controller->GetLayerStateName(1), "Rest");
    controller->SetTrigger("Kick");
    // The base has played 0.5 seconds. Without the mask, the layer's curve for the root would pull
    // x halfway toward 100.
    EXPECT_EQ(XAfter(0.4), 5) << "the mask keeps the layer off the root";
    EXPECT_EQ(controller->GetLayerStateName(1), "Wave");
    // Wave has played 0.4 seconds and is at 4, of which the weight lets half through.
    EXPECT_NEAR(arm->GetTransform().GetLocalPosition().y, 0.5f * 4, 0.05f);
    controller->SetLayerWeight(1, 1);
    Frames::RunFor(0.2);
    EXPECT_NEAR(arm->GetTransform().GetLocalPosition().y, 6, 0.05f);

    // Weights are held to 1 at most. An index past the last layer throws, while an unknown name
    // gives -1.
    controller->SetLayerWeight(1, 9);
    EXPECT_EQ(controller->GetLayerWeight(1), 1);
    EXPECT_EQ(controller->GetLayerWeight(0), 1);
    EXPECT_THROW(controller->GetLayerWeight(2), Error);
    EXPECT_EQ(controller->GetLayerIndex("Legs"), -1);
}

class Reaching : public Animating {
protected:
    // Stands the limb straight up in two pieces of length 1, so the hand begins at (0, 2, 0) and
    // can reach 2 from the arm.
    Reaching() { hand->GetTransform().SetLocalPosition({0, 1, 0}), fore->GetTransform().SetLocalPosition({0, 1, 0}); }

    Vector3 Hand() const { return hand->GetTransform().GetPosition(); }

    Ref<SceneObject> fore = SceneObject::Create("fore", arm.get()), hand = SceneObject::Create("hand", fore.get());
};

TEST_F(Reaching, TheEndOfALimbReachesItsGoalOrStretchesTowardIt) {
    struct Case {
        Vector3 goal, reached;
    };
    // The first three goals are within reach, the third so near full length that the limb hardly
    // bends. The last is 5 away, so the limb points at it and ends at 2.
    for (const auto& [goal, reached] : {Case{{1, 1, 0}, {1, 1, 0}}, Case{{0, 0.5f, 1.2f}, {0, 0.5f, 1.2f}},
                                        Case{{0, 1.9f, 0}, {0, 1.9f, 0}}, Case{{5, 0, 0}, {2, 0, 0}}}) {
        controller->SetReach("arm/fore/hand", goal);
        // No time passes, and no state machine is set: the reach works on the pose that the
        // objects have.
        controller->Advance(0);
        EXPECT_THAT(Hand(), Near(reached, 1e-3f)) << glm::length(goal);
        // The joints may only turn, so the upper piece has to keep its length whatever the goal.
        EXPECT_NEAR(glm::length(fore->GetTransform().GetPosition() - arm->GetTransform().GetPosition()), 1, 1e-4);
    }
}

TEST_F(Reaching, AWeightGoesPartWayEveryFrameAlikeAndClearingGivesThePoseBack) {
    controller->SetReach("arm/fore/hand", {1, 1, 0}, 0.5f);
    controller->Advance(0);
    const Vector3 halfway = Hand();
    EXPECT_LT(glm::length(halfway - Vector3(1, 1, 0)), glm::length(Vector3(0, 2, 0) - Vector3(1, 1, 0)));
    EXPECT_GT(glm::length(halfway - Vector3(1, 1, 0)), 0.1f);
    Frames::RunFor(0.5);
    // Each frame has to start from the pose without the reach. Starting from the last result would
    // go half of what is left every time and end at the goal.
    EXPECT_THAT(Hand(), Near(halfway, 1e-4f)) << "it does not creep on";

    controller->ClearReach("arm/fore/hand");
    EXPECT_THAT(Hand(), Near(Vector3(0, 2, 0), 1e-4f));
    // A path to the limb's first joint has too few joints above it to bend, and a path to nothing
    // has no end to move; both are refused.
    EXPECT_THROW(controller->SetReach("arm", {1, 1, 0}), Error);
    EXPECT_THROW(controller->SetReach("arm/nothing", {1, 1, 0}), Error);
}

}  // namespace
}  // namespace Engine
