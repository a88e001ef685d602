/*
 * Lists the fields of waypoints, of their bounce settings and of route samples under text names,
 * and pairs the lock types with theirs.
 */
#include "highlights/waypoint/WaypointItem.h"

#include "engine/core/FieldList.h"
#include "highlights/waypoint/WaypointRoute.h"

namespace Tovarin::Qor::Highlights::Waypoint {
namespace {

const Registration<WaypointItem> WaypointItemRegistration;

}  // namespace

std::span<const Engine::EnumEntry> EnumEntries(WaypointItem::LockTypes) {
    using enum WaypointItem::LockTypes;
    // The returned span only points at this array, so it has to be static; a local one would be
    // gone on return.
    static constexpr Engine::EnumEntry Entries[] = {{"LockDuration", LockDuration}, {"LockSpeed", LockSpeed}};
    return Entries;
}

void WaypointItem::BounceData::ListFields(FieldList& fields) {
    fields.Add("offsetPercent", offsetPercent).Add("distancePercent", distancePercent);
    fields.Add("repeats", repeats).Add("rotation", rotation);
}

void WaypointItem::ListFields(FieldList& fields) {
    // The base class's fields go in first, ahead of the waypoint's own.
    BaseMono::ListFields(fields);
    // These strings are independent of the members: renaming a member does not change the name
    // listed here.
    fields.Add("action", action).Add("actionMirror", actionMirror).Add("backward", backward);
    fields.Add("duration", duration).Add("velocity", velocity).Add("turningPoint", turningPoint);
    fields.Add("bounces", bounces).Add("lockType", lockType).Add("acceleration", acceleration);
    fields.Add("enterTime", enterTime).Add("distance", distance);
}

void WaypointRoute::ListFields(FieldList& fields) {
    fields.Add("pointIndex", pointIndex).Add("position", position).Add("enterTime", enterTime);
}

}  // namespace Tovarin::Qor::Highlights::Waypoint
