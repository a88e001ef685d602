#pragma once

#include "framework/Prelude.h"

namespace Tovarin::Qor::Highlights::Waypoint {

/// One baked sample of a route: where the actor is at `enterTime`, on the stretch of item `pointIndex`.
class WaypointRoute : public Object {
public:
    WaypointRoute() = default;
    WaypointRoute(int index, Vector3 position, float enterTime)
        : pointIndex(index), position(position), enterTime(enterTime) {}

    void ListFields(FieldList& fields);

    int pointIndex = 0;
    /// In the template's space.
    Vector3 position;
    /// Seconds from the route's start.
    float enterTime = 0;
};

}  // namespace Tovarin::Qor::Highlights::Waypoint
