/*
 * Checks the waypoint circuit, its tracker, the match stage and the scene car as scripts see them.
 * The fixture builds a small circuit in C++, with two items and two routes, and hands it to Lua
 * along with a tracker on the same object and a car on another. Queries can thus be checked
 * against times 0 and 1, and the tracker can play the circuit without any loaded scene.
 */
#include <gmock/gmock.h>

#include "engine/animation/controllers/AnimationController.h"
#include "highlights/MainSceneCarItem.h"
#include "highlights/waypoint/WaypointCircuit.h"
#include "highlights/waypoint/WaypointItem.h"
#include "highlights/waypoint/WaypointRoute.h"
#include "highlights/waypoint/WaypointTracker.h"
#include "support/BoundLuaTest.h"

namespace Bindings {
namespace {

using namespace Tovarin::Qor::Highlights::Waypoint;
using Engine::Make, Engine::Ref, Engine::SceneObject, Engine::Vector3;

struct HighlightSurface : Testing::BoundLuaTest {
    HighlightSurface() {
        Import({"Engine", "Tovarin.Qor", "Tovarin.Qor.Highlights.Waypoint"});
        const Ref<SceneObject> object = SceneObject::Create("Ball-x-1");
        const Ref<WaypointCircuit> circuit = object->AddComponent<WaypointCircuit>();
        // Items and routes are added in pairs, so index 0 has enter time 0 and index 1 has enter
        // time 1 in both lists. Both items carry the action Kick.
        for (const float time : {0.0f, 1.0f}) {
            const Ref<WaypointItem> item = SceneObject::Create("Item", object.get())->AddComponent<WaypointItem>();
            item->action = "Kick";
            item->enterTime = time;
            circuit->pointList->items.push_back(item);
            circuit->pointList->routes.push_back(Make<WaypointRoute>(0, Vector3(time, 0, 0), time));
        }
        SetGlobal("circuit", circuit);
        SetGlobal("tracker", object->AddComponent<WaypointTracker>());
        SetGlobal("car", SceneObject::Create("Car")->AddComponent<Tovarin::Qor::MainSceneCarItem>());
    }
};

TEST_F(HighlightSurface, ACircuitAnswersItsQueriesAndTellsItsTwoSetDirtyApart) {
    // Without an index the enter time is that of the last route. Time 0.5 lies between the routes
    // and gives the earlier one, index 0. The indexes 5 and 3 are past the end and give the last
    // element, and 'kick' finds Kick whatever the case.
    ExpectResults({
        {"circuit:GetRouteEnterTime(), circuit:GetRouteEnterTime(0)", "1, 0"},
        {"circuit:FindRouteIndexByTime(0.5), circuit:GetFirstActionTime('kick'), circuit:GetLastActionTime('')",
         "0, 0, 1"},
        {"circuit:GetRouteByIndex(5).enterTime, circuit:GetWaypointItem(3).enterTime", "1, 1"},
        {"circuit.closedLoop = true; circuit.accuracy = 4; return circuit.closedLoop, circuit.accuracy, "
         "circuit.totalDistance",
         "true, 4, 0"},
        {"circuit:SetDirty(true); local dirty = circuit.isDirty; circuit:SetDirty(); return dirty, circuit.isDirty",
         "true, true"},
        {"circuit:IfDrawingGizmosSelected(), circuit:DrawGizmos(true)", "false"},
    });
    // SetDirty may be called bare or with a boolean, and any other argument is refused rather than
    // read as true.
    ExpectErrors({{"circuit.totalDistance = 3", "totalDistance cannot be assigned"},
                  {"circuit:SetDirty('x')", "boolean expected"}});
}

TEST_F(HighlightSurface, ATrackerPlaysACircuitThatScriptsHandIt) {
    // SetCircuit alone makes the tracker play. The time is set by hand to 0.5 before Execute, so
    // the result depends on no clock: the first route is current, and the action in aiTarget is
    // that of its item.
    ExpectResults({
        {"tracker:Init(); tracker:SetCircuit(circuit); return tracker:GetCircuit() == circuit, tracker.isPlaying",
         "true, true"},
        {"tracker:SetStartTime(0); tracker:SetNowTime(0.5); tracker:Execute(); return tracker.nowTime, "
         "tracker:GetCurrentRoute().enterTime, tracker:GetNextRoute().enterTime, tracker.aiTarget:GetString('Action')",
         "0.5, 0, 0, Kick"},
        {"tracker:Stop(); return tracker.isPlaying", "false"},
    });
    ExpectErrors({{"tracker.nowTime = 1", "nowTime cannot be assigned"}});
}

TEST_F(HighlightSurface, TheStageIsOneInstanceWithAReplaceableClockAndReadOnlyParts) {
    // Instance keeps giving the same stage, while New makes a separate one. The clock is swapped
    // for a script's own and must come back as the same object. PlayEvent accepts nil here,
    // although the stage has no scene parts.
    ExpectResults({
        {"local stage = MatchStage.Instance; return stage == MatchStage.Instance, stage.matchClock.timeScale, "
         "stage.gameObject, stage.cameraController, stage.mainTracker",
         "true, 1, nil, nil, nil"},
        {"local clock = Halvane.ScalableClock.New(); MatchStage.Instance.matchClock = clock; "
         "return MatchStage.Instance.matchClock == clock, MatchStage.Instance:GetMatchProcess(3)",
         "true, nil"},
        {"MatchStage.Instance:Clear(); MatchStage.Instance:StopAllEvents(); MatchStage.Instance:PlayEvent(nil); "
         "return MatchStage.New() ~= MatchStage.Instance",
         "true"},
    });
    // Assigning false or nil fails as well, since it is the property that refuses, not the value.
    // With a real event PlayEvent raises an error, as there is no match stage to play it on.
    ExpectErrors({{"MatchStage.Instance.mainTracker = false", "mainTracker cannot be assigned"},
                  {"MatchStage.Instance.gameObject = nil", "gameObject cannot be assigned"},
                  {"MatchStage.Instance:PlayEvent(Halvane.Data.New())", "PlayEvent needs the match stage"},
                  {"Halvane.Singleton_Tovarin_Qor_MatchStage.New(1)",
                   "invalid arguments to ctor method: Halvane.Singleton<Tovarin.Qor.MatchStage>.New"}});
}

TEST_F(HighlightSurface, ACarPlaysWithARandomDelayWhenGivenNone) {
    // Play is called bare and with a delay of 2; the results show that both forms are accepted,
    // not how long either waits. The delay limits are 0 and 10 by default.
    ExpectResults(
        {{"car.triggerPrefix, car.triggerSuffixMin, car.triggerSuffixMax, car.delayMin, car.delayMax",
          "CarWay, 1, 5, 0, 10"},
         {"car.triggerPrefix = 'Lane'; car:Play(); car:Play(2); car:Stop(); return car.triggerPrefix", "Lane"}});
}

}  // namespace
}  // namespace Bindings
