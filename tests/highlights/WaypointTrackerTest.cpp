/*
 * Drives a waypoint tracker through small circuits and checks where it puts its target, which
 * actions, flags and speeds it writes there, and which events it raises. Play sets a circuit and
 * starts it at 0. Step then moves time on by hand and evaluates once, so no frame runs and the
 * numbers are exact. The last test leaves this path: it runs real frames on a scalable clock, with
 * a controller that carries the target's position over to the ball.
 */
#include <gmock/gmock.h>

#include "engine/scene/Transform.h"
#include "framework/data/Data.h"
#include "framework/events/Event.h"
#include "framework/time/Clock.h"
#include "framework/time/ScalableClock.h"
#include "highlights/Routes.h"
#include "highlights/ai/BallAiController.h"
#include "highlights/core/ai/AiTarget.h"
#include "highlights/object/Ball.h"
#include "highlights/waypoint/WaypointTracker.h"
#include "support/Frames.h"

namespace Tovarin::Qor::Highlights::Waypoint {
namespace {

using testing::ElementsAre;
using Testing::Frames, Testing::MakeCircuit;

/// A ball whose tracker plays a circuit on a clock that the test drives.
struct Tracking : testing::Test {
    // The root is placed before Init, and the mirror test keeps the same order when it places the
    // root again with other flags.
    Tracking() {
        Testing::PlaceRoot();
        tracker->Init();
        tracker->SetClock(clock);
        for (const char* name :
             {"OnStart", "FirstEvent", "SecondEvent", "CompleteEvent", "TurningPointEvent", "OnComplete"})
            tracker->AddListener(name, [this](const Ref<IEvent>& event) {
                // All listeners write to one list, so the tests can compare the order of events
                // across types. A speed is noted just for events whose parameters are Data.
                heard.push_back(event->GetEventType());
                if (const auto params = event->GetParams().As<Data>()) speeds.push_back(params->GetFloat("speed"));
            });
    }

    /// One evaluation after a step of `seconds`.
    Vector3 Step(double seconds) {
        // The clock and the tracker's own time must go on by the same amount, since Execute is
        // called here without a frame to advance them. Once playback has stopped nothing is
        // evaluated, and the position returned is the last one.
        clock->SetTime(clock->GetTime() + seconds);
        tracker->SetNowTime(tracker->GetNowTime() + seconds);
        if (tracker->IsPlaying()) tracker->Execute();
        return tracker->aiTarget->GetPosition();
    }

    void Play(const Ref<WaypointCircuit>& circuit) {
        tracker->SetCircuit(circuit);
        tracker->SetStartTime(0);
        // Cleared after the start, so events raised by starting do not show in the lists that
        // tests compare. Speeds are kept.
        heard.clear();
    }

    const Ref<SceneObject> ball = SceneObject::Create("Ball");
    const Ref<WaypointTracker> tracker = ball->AddComponent<WaypointTracker>();
    const Ref<Halvane::Clock> clock = Make<Halvane::Clock>();
    const Ref<WaypointCircuit> straight = MakeCircuit("Ball", {{"Run", 0}, {"Kick", 1}, {"Stop", 2}},
                                                      {{0, {0, 0, 0}, 0}, {1, {10, 0, 0}, 1}, {2, {20, 0, 0}, 2}});
    std::vector<std::string> heard;
    std::vector<float> speeds;
};

TEST_F(Tracking, StartsOnItsSampleThenInterpolatesAndMeasuresSpeed) {
    Play(straight);
    // The first evaluation stays on the start sample although 0.25 seconds have gone by.
    EXPECT_EQ(Step(0.25).x, 0);
    EXPECT_EQ(tracker->aiTarget->GetString("Action"), "Run");
    EXPECT_FLOAT_EQ(Step(0.25).x, 5);
    // The circuit itself runs at 10 units a second. The ball was held at 0 by the first evaluation
    // and so covers 5 units in the second one's 0.25 seconds, which gives 20.
    EXPECT_FLOAT_EQ(tracker->aiTarget->GetFloat("Speed"), 20);
}

TEST_F(Tracking, MirrorsPositionsActionsAndFlags) {
    struct Case {
        bool horizontally, vertically;
        float x;
        const char* action;
        bool mirror;
    };
    // A horizontal mirror negates x, a vertical one z. Either alone swaps left and right in the
    // action and sets the flag; both together cancel out, so KickLeft stays while both coordinates
    // change sign.
    for (auto [horizontally, vertically, x, action, mirror] : {Case{true, false, -5, "KickRight", true},
                                                               {false, true, 5, "KickRight", true},
                                                               {true, true, -5, "KickLeft", false}}) {
        Testing::PlaceRoot(horizontally, vertically);
        const Ref<WaypointCircuit> circuit = MakeCircuit("Ball", {{"Run", 0}, {"KickLeft", 0.5f}, {"Stop", 2}},
                                                         {{0, {0, 0, 4}, 0}, {1, {10, 0, 4}, 1}, {2, {20, 0, 4}, 2}});
        // Init runs again so that the tracker works with the root just placed.
        tracker->Init();
        Play(circuit);
        Step(0.25);
        const Vector3 position = Step(0.25);
        EXPECT_FLOAT_EQ(position.x, x);
        EXPECT_FLOAT_EQ(position.z, vertically ? -4 : 4);
        EXPECT_EQ(tracker->aiTarget->GetString("Action"), action);
        EXPECT_EQ(tracker->aiTarget->GetBool("Mirror"), mirror);
    }
}

TEST_F(Tracking, RaisesMarkersOncePerPlaybackInOrderAndStopsAtTheEnd) {
    // The third value of FirstEvent marks a turning point, which raises an event of its own right
    // after the marker's.
    const Ref<WaypointCircuit> circuit =
        MakeCircuit("Ball", {{"Run", 0}, {"FirstEvent", 1, true}, {"SecondEvent", 2}, {"Shoot", 3}, {"Stop", 4}},
                    {{0, {0, 0, 0}, 0}, {1, {1, 0, 0}, 1}, {2, {2, 0, 0}, 2}, {3, {3, 0, 0}, 3}, {4, {4, 0, 0}, 4}});
    // The one speed reported is distance over duration: 6 / 2 = 3.
    circuit->pointList->items[1]->distance = 6;
    circuit->pointList->items[1]->duration = 2;
    Play(circuit);
    // Six seconds for a circuit of four, so anything raised twice or after OnComplete would show
    // in the list.
    for (int i = 0; i < 12; ++i) Step(0.5);
    EXPECT_THAT(heard, ElementsAre("FirstEvent", "TurningPointEvent", "SecondEvent", "CompleteEvent", "OnComplete"));
    EXPECT_THAT(speeds, ElementsAre(3));
    EXPECT_FALSE(tracker->IsPlaying());
    EXPECT_EQ(tracker->aiTarget->GetFloat("Speed"), 0);

    // The list is not cleared here, so the second playback must bring the count of FirstEvent from
    // 1 to 2.
    tracker->SetStartTime(0);
    for (int i = 0; i < 4; ++i) Step(0.5);
    EXPECT_EQ(std::count(heard.begin(), heard.end(), "FirstEvent"), 2);
}

TEST_F(Tracking, AppliesAWaypointOneStepAheadWithHowLateItIs) {
    const Ref<WaypointCircuit> circuit = MakeCircuit("Ball", {{"Run", 0}, {"Kick", 0.7f}, {"Stop", 2}},
                                                     {{0, {0, 0, 0}, 0}, {1, {1, 0, 0}, 0.7f}, {2, {2, 0, 0}, 2}});
    Play(circuit);
    // A waypoint applies once the present time plus the length of the last step reaches it. After
    // two steps that is 0.4 + 0.2 = 0.6, short of 0.7; after the third it is 0.8, which is 0.1
    // late.
    Step(0.2);
    Step(0.2);
    EXPECT_EQ(tracker->aiTarget->GetString("Action"), "Run");
    Step(0.2);
    EXPECT_EQ(tracker->aiTarget->GetString("Action"), "Kick");
    EXPECT_NEAR(tracker->aiTarget->GetFloat("ActionDeltaTime"), 0.6 + 0.2 - 0.7, 1e-5);
}

// Samples every half second, waypoints between them: a step of a second heads for a sample of the waypoint after those
// it passed.
TEST_F(Tracking, ALongStepAppliesTheWaypointsItPassedOverInOrder) {
    const Ref<WaypointCircuit> circuit =
        MakeCircuit("Ball", {{"Run", 0}, {"FirstEvent", 0.7f}, {"DiveRight", 0.9f}, {"Stop", 2.5f}, {"End", 3}},
                    {{0, {0, 0, 0}, 0},
                     {1, {1, 0, 0}, 0.5f},
                     {3, {2, 0, 0}, 1},
                     {3, {3, 0, 0}, 1.5f},
                     {3, {4, 0, 0}, 2},
                     {4, {5, 0, 0}, 3}});
    // The step to 1.1 looks ahead to 2.1, past the waypoints at 0.7 and 0.9 but not 2.5. DiveRight
    // has no sample and must be applied all the same. The step to 2.1 looks ahead to 3.1 and so
    // takes in both Stop and End.
    Play(circuit);
    Step(0.1);
    Step(1);
    EXPECT_THAT(heard, ElementsAre("FirstEvent"));
    EXPECT_EQ(tracker->aiTarget->GetString("Action"), "DiveRight");
    Step(1);
    EXPECT_THAT(heard, ElementsAre("FirstEvent", "CompleteEvent"));
    EXPECT_EQ(tracker->aiTarget->GetString("Action"), "End");
}

TEST_F(Tracking, APlaybackStartedAgainOwesTheWaypointTheLastOneStoppedOn) {
    Play(straight);
    Step(0.25);
    Step(0.6);
    ASSERT_EQ(tracker->aiTarget->GetString("Action"), "Kick");
    // Emptied so that a Kick left over from the first playback cannot pass for one applied by the
    // second.
    tracker->aiTarget->SetString("Action", "");

    Play(straight);
    Step(0.25);
    Step(0.6);
    EXPECT_EQ(tracker->aiTarget->GetString("Action"), "Kick");
}

TEST_F(Tracking, AClosedLoopWrapsAndKeepsItsMarkersOnce) {
    const Ref<WaypointCircuit> circuit =
        MakeCircuit("Ball", {{"Run", 0}, {"FirstEvent", 1}, {"Run", 2}, {"Run", 3}, {"Run", 4}, {"End", 5}},
                    {{0, {0, 0, 0}, 0}, {1, {1, 0, 0}, 1}, {2, {2, 0, 0}, 2}, {3, {3, 0, 0}, 3}, {4, {4, 0, 0}, 4}});
    circuit->closedLoop = true;
    Play(circuit);
    // A round lasts 4 seconds, the time of the last sample, though the last waypoint is at 5. Time
    // 9 is therefore 1 second into the third round, at x = 1.
    EXPECT_FLOAT_EQ(Step(0.1).x, 0);
    EXPECT_FLOAT_EQ(Step(8.9).x, 1);
    // Ten more seconds pass the marker again, but its event belongs to the playback and not to the
    // round.
    for (int i = 0; i < 20; ++i) Step(0.5);
    EXPECT_EQ(std::count(heard.begin(), heard.end(), "FirstEvent"), 1);
    EXPECT_TRUE(tracker->IsPlaying());
}

TEST_F(Tracking, BackwardStretchesGiveNegativeSpeed) {
    // The fourth value marks the stretch as run backward. The ball goes from 0 to 2 in 0.25
    // seconds, and the sign turns 8 into -8.
    const Ref<WaypointCircuit> circuit = MakeCircuit("Ball", {{"Run", 0, false, true}, {"Stop", 2}},
                                                     {{0, {0, 0, 0}, 0}, {0, {4, 0, 0}, 1}, {1, {4, 0, 0}, 2}});
    Play(circuit);
    Step(0.25);
    Step(0.25);
    EXPECT_FLOAT_EQ(tracker->aiTarget->GetFloat("Speed"), -8);
}

TEST_F(Tracking, ACircuitWithOneSampleStopsAtOnceAndNoneNeverMoves) {
    Play(MakeCircuit("Ball", {{"Run", 0}}, {{0, {3, 0, 0}, 0}}));
    Step(0.1);
    EXPECT_THAT(heard, ElementsAre("OnComplete"));

    // Without samples there is no end to reach, so playback goes on and raises nothing.
    Play(MakeCircuit("Ball", {{"Run", 0}}, {}));
    Step(0.1);
    EXPECT_TRUE(tracker->IsPlaying());
    EXPECT_TRUE(heard.empty());
}

TEST_F(Tracking, ASampleLeftOutOfTheCircuitHoldsTheBallWhereItIs) {
    const Ref<WaypointCircuit> gapped = MakeCircuit("Ball", {{"Run", 0}}, {{0, {3, 0, 0}, 0}});
    gapped->pointList->routes.push_back(nullptr);
    Play(gapped);
    // Time stays at 0. The first step puts the ball on the real sample, and the second has just a
    // null one to go on to.
    Step(0);
    EXPECT_EQ(Step(0).x, 3);
}

TEST_F(Tracking, InFramesItRunsOnItsClockAndItsControllerMovesTheBallInTheSameFrame) {
    const Ref<Ai::BallAiController> controller = ball->AddComponent<Ai::BallAiController>();
    const Ref<Halvane::ScalableClock> match = Make<Halvane::ScalableClock>();
    tracker->SetClock(match);
    tracker->SetCircuit(straight);
    tracker->SetStartTime(0);
    Frames::Step();
    EXPECT_EQ(controller->GetAiTarget(), tracker->aiTarget);
    EXPECT_EQ(ball->GetTransform().GetPosition(), tracker->aiTarget->GetPosition());
    Frames::RunFor(0.5);
    // At 10 units a second, 5.2 means 0.52 seconds of playback: the half second and the single
    // frame before it.
    EXPECT_NEAR(ball->GetTransform().GetPosition().x, 5.2, 1e-3);
    EXPECT_EQ(ball->GetTransform().GetPosition(), tracker->aiTarget->GetPosition());

    // A circuit whose template is gone is no circuit: the tracker starts over every frame and evaluates nothing.
    straight->GetSceneObject().Destroy();
    Frames::Step();
    // Drops what was raised up to here, so the two starts come from the next two frames.
    heard.clear();
    Frames::Step(2);
    EXPECT_THAT(heard, ElementsAre("OnStart", "OnStart"));
    // Without this the comparison below could hold with both sides at 0. A tracker that starts
    // over in each frame never gets further than one frame's time.
    EXPECT_GT(match->GetDeltaTime(), 0);
    EXPECT_DOUBLE_EQ(tracker->GetNowTime(), match->GetDeltaTime());
}

}  // namespace
}  // namespace Tovarin::Qor::Highlights::Waypoint
