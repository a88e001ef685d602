/*
 * Answers lookups on a circuit: which point or route a time falls in, when an action first or last
 * comes, where a point lies and how long a stretch is. Times and actions come from the waypoint
 * and route lists, positions and lengths from the separate arrays `_points`, `_distances` and
 * `_routeDistances`. The lookups treat an index out of range differently, by wrapping, clamping or
 * giving null or 0, so they cannot be swapped freely.
 */
#include "highlights/waypoint/WaypointCircuit.h"

#include <cmath>

#include "engine/core/FieldList.h"
#include "engine/text/Strings.h"
#include "highlights/waypoint/WaypointItem.h"
#include "highlights/waypoint/WaypointRoute.h"

namespace Tovarin::Qor::Highlights::Waypoint {
namespace {

const Registration<WaypointCircuit> WaypointCircuitRegistration;

/// A bisection over ascending times. It narrows the range at every step, so it ends for any input; a time that is not
/// a number lies in no span.
template <class Entries, class TimeOf>
int FindIndexByTime(const Entries& entries, float time, TimeOf timeOf) {
    const int last = static_cast<int>(entries.size()) - 1;
    // An empty list gives -1, and a single entry gives 0 for whatever time, even one before it.
    if (last <= 0) return last;
    if (std::isnan(time)) return -1;
    int lo = 0, hi = last;
    while (lo <= hi) {
        const int mid = (lo + hi) / 2;
        const float enter = timeOf(entries[mid]);
        if (enter <= time) {
            // With times 0, 2 and 5, time 3 probes entry 1 first and stays there, as 2 <= 3 <= 5.
            // A time after the last entry gives the last, one before the first gives -1.
            if (mid == last || timeOf(entries[mid + 1]) >= time) return mid;
            lo = mid + 1;
        } else {
            hi = mid - 1;
        }
    }
    return -1;
}

float Stretch(const std::vector<float>& distances, int index) {
    const int count = static_cast<int>(distances.size());
    // The distances are running totals, so a length is the difference of two neighbours: 0, 3, 7,
    // 12 give 4 at index 2. The first and last index give 0.
    return index > 0 && index < count - 1 ? distances[index] - distances[index - 1] : 0;
}

float EnterTimeOf(const Ref<WaypointRoute>& route) {
    return route ? route->enterTime : 0.0f;
}

bool Matches(const WaypointItem* item, std::string_view loweredName) {
    if (!item || item->action.empty()) return false;
    // An empty name matches whatever action is set except "None", spelled exactly so. Another name
    // must come in lower case, since only the item's side is lowered here.
    return loweredName.empty() ? item->action != "None" : Engine::ToLower(item->action) == loweredName;
}

}  // namespace

void WaypointCircuit::WaypointList::ListFields(FieldList& fields) {
    fields.Add("items", items).Add("routes", routes);
}

float WaypointCircuit::GetFirstActionTime(std::string_view actionName) const {
    const std::string name = Engine::ToLower(actionName);
    for (const Ref<WaypointItem>& item : GetWaypoints())
        if (Matches(item.get(), name)) return item->enterTime;
    // No match gives 0, which looks the same as an action at time 0.
    return 0;
}

float WaypointCircuit::GetLastActionTime(std::string_view actionName) const {
    const std::string name = Engine::ToLower(actionName);
    const auto& items = GetWaypoints();
    for (auto item = items.rbegin(); item != items.rend(); ++item)
        if (Matches(item->get(), name)) return (*item)->enterTime;
    return 0;
}

Ref<WaypointItem> WaypointCircuit::GetWaypointItem(int pointIndex) const {
    const auto& items = GetWaypoints();
    if (pointIndex < 0 || items.empty()) return nullptr;
    // Indices past the end wrap around: 7 of 5 items gives item 2.
    return items[static_cast<std::size_t>(pointIndex) % items.size()];
}

Vector3 WaypointCircuit::GetPointPosition(int pointIndex) const {
    // The positions are stored apart from the waypoints and may differ in number, so the shorter
    // one sets the limit.
    const int count = std::min(static_cast<int>(GetWaypoints().size()), static_cast<int>(_points.size()));
    if (count == 0) return {};
    return _points[std::clamp(pointIndex, 0, count - 1)];
}

float WaypointCircuit::GetDistance(int pointIndex) const {
    return Stretch(_distances, pointIndex);
}

float WaypointCircuit::GetRouteDistance(int pointIndex) const {
    return Stretch(_routeDistances, pointIndex);
}

float WaypointCircuit::GetRouteEnterTime(int routeIndex) const {
    const auto& routes = GetRoutes();
    if (routes.empty()) return 0;
    const int last = static_cast<int>(routes.size()) - 1;
    // A negative index means the last route here, while `GetRouteByIndex` takes it for the first.
    return EnterTimeOf(routes[routeIndex < 0 ? last : std::min(routeIndex, last)]);
}

int WaypointCircuit::GetRoutePointIndex(float dist) {
    // A total below 1 counts as not yet set and is filled from the last running total, which is
    // why this lookup is not const.
    if (totalDistance < 1 && !_distances.empty()) totalDistance = _distances.back();
    // Stops at the last point whose successor is not short of `dist`: with 0, 3, 7 a distance of 5
    // gives 1, exactly 3 still gives 0, and 9 gives 2. No distances give 0.
    int i = 0;
    while (i < static_cast<int>(_distances.size()) - 1 && _distances[i + 1] < dist) ++i;
    return i;
}

Ref<WaypointRoute> WaypointCircuit::GetRouteByIndex(int routeIndex) const {
    const auto& routes = GetRoutes();
    if (routes.empty()) return nullptr;
    return routes[std::clamp(routeIndex, 0, static_cast<int>(routes.size()) - 1)];
}

int WaypointCircuit::FindRouteIndexByTime(float time) const {
    return FindIndexByTime(GetRoutes(), time, EnterTimeOf);
}

int WaypointCircuit::FindPointIndexByTime(float time) const {
    // A missing item counts as entered at 0; the search relies on the times ascending.
    return FindIndexByTime(GetWaypoints(), time,
                           [](const Ref<WaypointItem>& item) { return item ? item->enterTime : 0.0f; });
}

const WaypointCircuit::WaypointList& WaypointCircuit::RequireList() const {
    return Require(pointList, "the circuit's pointList");
}

void WaypointCircuit::ListFields(FieldList& fields) {
    BaseMono::ListFields(fields);
    fields.Add("_points", _points).Add("_distances", _distances).Add("_routeDistances", _routeDistances);
    fields.Add("circuitColor", circuitColor).Add("pointList", pointList).Add("closedLoop", closedLoop);
    fields.Add("smoothRoute", smoothRoute).Add("accuracy", accuracy).Add("maximalPosition", maximalPosition);
    fields.Add("minimalPosition", minimalPosition).Add("totalDistance", totalDistance);
}

}  // namespace Tovarin::Qor::Highlights::Waypoint
