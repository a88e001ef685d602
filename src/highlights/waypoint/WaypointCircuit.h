#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Color.h"
#include "framework/events/BaseMono.h"

namespace Tovarin::Qor::Highlights::Waypoint {

class WaypointItem;
class WaypointRoute;

/// The baked motion route of one actor in a highlight template: the authored waypoints and the timed route samples
/// between them. At run time it is only read.
class WaypointCircuit : public BaseMono {
public:
    /// The items by point index, and the route samples in ascending enter time.
    class WaypointList : public Object {
    public:
        void ListFields(FieldList& fields);

        std::vector<Ref<WaypointItem>> items;
        std::vector<Ref<WaypointRoute>> routes;
    };

    /// A script may take the list away, which these then name. An entry may be missing too.
    const std::vector<Ref<WaypointItem>>& GetWaypoints() const { return RequireList().items; }
    const std::vector<Ref<WaypointRoute>>& GetRoutes() const { return RequireList().routes; }
    float GetTotalDistance() const { return totalDistance; }
    void SetTotalDistance(float distance) { totalDistance = distance; }

    /// The enter time of the first item whose action matches in any case, or with an empty name of the first with an
    /// action other than "None"; 0 when none does.
    float GetFirstActionTime(std::string_view actionName) const;
    /// The same, from the last item backwards.
    float GetLastActionTime(std::string_view actionName) const;

    /// The index wraps round the items; null for a negative one, or when there are none.
    Ref<WaypointItem> GetWaypointItem(int pointIndex) const;

    /// The index is clamped to the items.
    Vector3 GetPointPosition(int pointIndex) const;

    /// The length of the stretch that ends at the index; 0 for the first and the last entry.
    float GetDistance(int pointIndex) const;
    float GetRouteDistance(int pointIndex) const;

    /// A negative index is the last sample; past the end, the last as well. 0 without samples.
    float GetRouteEnterTime(int routeIndex = -1) const;

    /// The baked stretch that holds the travelled distance.
    int GetRoutePointIndex(float dist);

    /// Clamped to the samples; null when there are none.
    Ref<WaypointRoute> GetRouteByIndex(int routeIndex) const;

    /// The sample whose span holds `time`: -1 before the first sample and when there are none or `time` is not a
    /// number, the last one at or after the last.
    int FindRouteIndexByTime(float time) const;
    /// The same over the items' enter times.
    int FindPointIndexByTime(float time) const;

    // Authoring operations, which do nothing at run time.
    void SetDirty() {}
    using BaseMono::SetDirty;
    void SetWaypointName() {}
    void InitWaypointItems() {}
    void DrawGizmos(bool /*selected*/, bool /*drawShadow*/ = false) {}
    bool IfDrawingGizmosSelected() const { return false; }

    void ListFields(FieldList& fields) override;

    std::vector<Vector3> _points;
    std::vector<float> _distances;
    std::vector<float> _routeDistances;
    Engine::Color circuitColor{1, 0.92f, 0.016f, 1};
    Ref<WaypointList> pointList = Make<WaypointList>();
    /// Playback wraps at the last sample's enter time.
    bool closedLoop = false;
    bool smoothRoute = true;
    int accuracy = 2;
    Vector3 maximalPosition{1000, 1000, 1000};
    Vector3 minimalPosition{-1000, -1000, -1000};
    /// Filled on first use by `GetRoutePointIndex`.
    float totalDistance = 0;

private:
    const WaypointList& RequireList() const;
};

}  // namespace Tovarin::Qor::Highlights::Waypoint
