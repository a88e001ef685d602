/*
 * Checks the look-ups of a waypoint circuit on small circuits from MakeCircuit, then the order
 * that the comparer gives to several circuits. The fixture's circuit has waypoints at times 0 to 4
 * and samples at times 0 to 3, and the fixture is built anew for each test, so a test may change
 * it freely. Some tests overwrite its lists or its stored distances to reach cases that the built
 * data does not hold. Many expectations sit at the edges: indices out of range, empty lists,
 * missing entries and times outside the samples.
 */
#include <gmock/gmock.h>

#include <functional>
#include <limits>

#include "engine/core/Error.h"
#include "highlights/Routes.h"
#include "highlights/waypoint/WaypointCircuitComparer.h"

namespace Tovarin::Qor::Highlights::Waypoint {
namespace {

using Testing::MakeCircuit;

struct Circuits : testing::Test {
    // A waypoint is given as action and time, a sample as waypoint index, position and time. The
    // two spellings of one action, the None and the empty name serve the action look-ups below.
    const Ref<WaypointCircuit> circuit =
        MakeCircuit("Route", {{"Run", 0}, {"None", 1}, {"KickLeft", 2}, {"kickleft", 3}, {"", 4}},
                    {{0, {0, 0, 0}, 0}, {0, {1, 0, 0}, 1}, {1, {2, 0, 0}, 2}, {2, {3, 0, 0}, 3}});
};

TEST_F(Circuits, FindTheSampleWhoseSpanHoldsATime) {
    struct Case {
        float time;
        int expected;
    };
    // A time before the first sample gives -1, and one past the end stays on the last, so 99 gives
    // 3. The last sample's own time still belongs to the span before it: 3 gives 2.
    for (auto [time, expected] : {Case{-0.5f, -1}, {0.5f, 0}, {1.5f, 1}, {2.5f, 2}, {3, 2}, {3.5f, 3}, {99, 3}})
        EXPECT_EQ(circuit->FindRouteIndexByTime(time), expected) << time;
    EXPECT_EQ(circuit->FindPointIndexByTime(3.5f), 3);
    EXPECT_EQ(circuit->GetRouteByIndex(-1), circuit->GetRoutes().front());
    EXPECT_EQ(circuit->GetRouteByIndex(9), circuit->GetRoutes().back());
}

TEST_F(Circuits, TheTimeLookUpEndsForTimesThatAreNoNumberAndForTimesOutOfOrder) {
    // Ordered comparisons with NaN are all false, so a search cannot settle by them.
    EXPECT_EQ(circuit->FindRouteIndexByTime(std::numeric_limits<float>::quiet_NaN()), -1);

    // A sample that equals the time while the next is earlier would loop for ever in a plain bisection.
    const Ref<WaypointCircuit> unordered =
        MakeCircuit("Unordered", {{"Run", 0}}, {{0, {}, 0}, {0, {}, 2}, {0, {}, 1}, {0, {}, 0.5f}, {0, {}, 3}});
    // Such data has no right index, so it is enough that the call returns, with nothing below -1.
    for (const float time : {0.0f, 0.5f, 1.0f, 2.0f, 2.5f})
        EXPECT_GE(unordered->FindRouteIndexByTime(time), -1) << time;
}

TEST_F(Circuits, WithOneSampleOrNoneTheLookUpsStayInBounds) {
    const Ref<WaypointCircuit> single = MakeCircuit("Single", {{"Run", 0}}, {{0, {5, 0, 0}, 0}});
    const Ref<WaypointCircuit> empty = MakeCircuit("Empty", {}, {});
    // A lone sample answers 0 even for -1, where the longer circuit answers -1 for a time before
    // its start.
    for (const float time : {-1.0f, 0.0f, 7.0f}) {
        EXPECT_EQ(single->FindRouteIndexByTime(time), 0);
        EXPECT_EQ(empty->FindRouteIndexByTime(time), -1);
        EXPECT_EQ(empty->FindPointIndexByTime(time), -1);
    }
    EXPECT_EQ(empty->GetRouteByIndex(0), nullptr);
    EXPECT_EQ(empty->GetWaypointItem(0), nullptr);
    EXPECT_EQ(empty->GetPointPosition(3), Vector3());
    EXPECT_EQ(empty->GetRouteEnterTime(), 0);
    EXPECT_EQ(empty->GetDistance(0), 0);
    EXPECT_EQ(empty->GetRoutePointIndex(5), 0);
}

TEST_F(Circuits, ActionTimesMatchInAnyCaseAndSkipNone) {
    // An empty name takes any real action. The last one is at 3, because the waypoint at 4 has no
    // action.
    EXPECT_EQ(circuit->GetFirstActionTime(""), 0);
    EXPECT_EQ(circuit->GetFirstActionTime("kickleft"), 2);
    EXPECT_EQ(circuit->GetLastActionTime("KICKLEFT"), 3);
    EXPECT_EQ(circuit->GetLastActionTime(""), 3);
    // No match gives 0, the same value as a match at time 0.
    EXPECT_EQ(circuit->GetFirstActionTime("Dive"), 0);

    circuit->pointList->items[0]->action = "None";
    EXPECT_EQ(circuit->GetFirstActionTime(""), 2);
}

TEST_F(Circuits, ItemsWrapPositionsClampAndStretchesMeasureBetweenNeighbours) {
    // Index 7 wraps to 2 in a list of five, but a negative index does not wrap.
    EXPECT_EQ(circuit->GetWaypointItem(5 + 2), circuit->GetWaypoints()[2]);
    EXPECT_EQ(circuit->GetWaypointItem(-1), nullptr);

    circuit->_points = {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {4, 0, 0}};
    EXPECT_EQ(circuit->GetPointPosition(-3).x, 0);
    EXPECT_EQ(circuit->GetPointPosition(9).x, 4);

    // These are running totals, and a stretch is an entry less the one before it: index 2 gives 5
    // - 2 = 3. The first and the last index give 0.
    circuit->_distances = {0, 2, 5, 9};
    circuit->_routeDistances = {0, 1, 3};
    EXPECT_EQ(circuit->GetDistance(0), 0);
    EXPECT_EQ(circuit->GetDistance(1), 2);
    EXPECT_EQ(circuit->GetDistance(2), 3);
    EXPECT_EQ(circuit->GetDistance(3), 0);
    EXPECT_EQ(circuit->GetRouteDistance(1), 1);
    EXPECT_EQ(circuit->GetRouteDistance(2), 0);

    EXPECT_EQ(circuit->GetRoutePointIndex(4), 1);
    EXPECT_EQ(circuit->GetTotalDistance(), 9);
    // Without an index, or with one past the end, the answer is the last sample's time.
    EXPECT_EQ(circuit->GetRouteEnterTime(), 3);
    EXPECT_EQ(circuit->GetRouteEnterTime(1), 1);
    EXPECT_EQ(circuit->GetRouteEnterTime(40), 3);
}

// A script may take a circuit's list away, or leave a sample out of it.
TEST_F(Circuits, AMissingListIsNamedAndAMissingSampleEntersAtTheStart) {
    auto& routes = circuit->pointList->routes;
    // A missing sample counts as entered at 0, so the span of index 1 runs from 0 to 2 and holds
    // 1.5.
    routes[1] = routes[3] = nullptr;
    EXPECT_EQ(circuit->FindRouteIndexByTime(1.5f), 1);
    EXPECT_EQ(circuit->GetRouteEnterTime(), 0);
    EXPECT_EQ(circuit->GetRouteByIndex(1), nullptr);

    circuit->pointList = nullptr;
    // Lambdas have a type each, so std::function lets them share an array.
    const std::function<void()> uses[] = {
        [&] { circuit->GetRoutes(); }, [&] { circuit->FindRouteIndexByTime(1); }, [&] { circuit->GetWaypointItem(0); },
        [&] { circuit->GetFirstActionTime("Run"); }, [&] { circuit->GetRouteEnterTime(); }};
    for (const auto& use : uses)
        EXPECT_THAT(use, testing::ThrowsMessage<Engine::Error>(testing::HasSubstr("the circuit's pointList")));
}

TEST(CircuitOrder, PutsTheLargestEventIndexFirst) {
    // The index is the number after the second hyphen, even with text behind it. A name without
    // one and a null circuit both count as 0.
    std::vector<Ref<WaypointCircuit>> circuits{MakeCircuit("Player-CB-1", {}, {}), MakeCircuit("Ball", {}, {}),
                                               MakeCircuit("Player-ST-2-x", {}, {}), nullptr};
    std::stable_sort(circuits.begin(), circuits.end(), WaypointCircuitComparer());
    std::vector<int> order;
    order.reserve(circuits.size());
    for (const auto& circuit : circuits) order.push_back(WaypointCircuitComparer::GetEventIndex(circuit));
    EXPECT_THAT(order, testing::ElementsAre(2, 1, 0, 0));
    EXPECT_EQ(WaypointCircuitComparer().Compare(circuits[0], circuits[1]), -1);
    EXPECT_EQ(WaypointCircuitComparer().Compare(circuits[1], circuits[0]), 1);
    EXPECT_EQ(WaypointCircuitComparer().Compare(circuits[2], circuits[3]), 0);
}

}  // namespace
}  // namespace Tovarin::Qor::Highlights::Waypoint
