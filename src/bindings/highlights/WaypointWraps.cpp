#include "bindings/Unit.h"
#include "highlights/core/ai/AiTarget.h"
#include "highlights/waypoint/WaypointCircuit.h"
#include "highlights/waypoint/WaypointItem.h"
#include "highlights/waypoint/WaypointRoute.h"
#include "highlights/waypoint/WaypointTracker.h"

namespace Bindings {

using namespace Tovarin::Qor::Highlights::Waypoint;

BRASCA_UNIT(Tovarin_Qor_Highlights_Waypoint_WaypointTrackerWrap) {
    lua.Class<WaypointTracker, BaseMono>("WaypointTracker")
        .Method("GetCircuit", &WaypointTracker::GetCircuit)
        .Method("SetCircuit", &WaypointTracker::SetCircuit, Names("circuit"))
        .Method("Init", &WaypointTracker::Init)
        .Method("SetStartTime", &WaypointTracker::SetStartTime, Names("time"))
        .Method("SetNowTime", &WaypointTracker::SetNowTime, Names("time"))
        .Method("Stop", &WaypointTracker::Stop)
        .Method("Execute", &WaypointTracker::Execute)
        .Method("GetCurrentRoute", &WaypointTracker::GetCurrentRoute)
        .Method("GetNextRoute", &WaypointTracker::GetNextRoute)
        .Field("aiTarget", &WaypointTracker::aiTarget)
        .Property("nowTime", &WaypointTracker::GetNowTime)
        .Property("clock", &WaypointTracker::GetClock, &WaypointTracker::SetClock)
        .Property("isPlaying", &WaypointTracker::IsPlaying);

    using Tovarin::Qor::Highlights::Core::Ai::AiTarget;
    lua.UnnamedClass<AiTarget>()
        .Field("position", &AiTarget::position)
        .Field("clock", &AiTarget::clock)
        .Method("GetString", &AiTarget::GetString, Names("name"))
        .Method("GetFloat", &AiTarget::GetFloat, Names("name"))
        .Method("GetBool", &AiTarget::GetBool, Names("name"))
        .Method("GetInt", &AiTarget::GetInt, Names("name"));
}

BRASCA_UNIT(Tovarin_Qor_Highlights_Waypoint_WaypointCircuitWrap) {
    using Circuit = WaypointCircuit;
    lua.Class<Circuit, BaseMono>("WaypointCircuit")
        .Method("GetFirstActionTime", &Circuit::GetFirstActionTime, Names("actionName"))
        .Method("GetLastActionTime", &Circuit::GetLastActionTime, Names("actionName"))
        .Method("GetWaypointItem", &Circuit::GetWaypointItem, Names("pointIndex"))
        .Method("GetPointPosition", &Circuit::GetPointPosition, Names("pointIndex"))
        .Method("GetDistance", &Circuit::GetDistance, Names("pointIndex"))
        .Method("GetRouteDistance", &Circuit::GetRouteDistance, Names("pointIndex"))
        .Method("GetRouteEnterTime", &Circuit::GetRouteEnterTime, Names("routeIndex"), Defaults(-1))
        .Method("GetRoutePointIndex", &Circuit::GetRoutePointIndex, Names("dist"))
        .Method("GetRouteByIndex", &Circuit::GetRouteByIndex, Names("routeIndex"))
        .Method("FindRouteIndexByTime", &Circuit::FindRouteIndexByTime, Names("time"))
        .Method("FindPointIndexByTime", &Circuit::FindPointIndexByTime, Names("time"))
        .Method("SetDirty", static_cast<void (Circuit::*)()>(&Circuit::SetDirty))
        .Method("SetDirty", static_cast<void (Circuit::*)(bool)>(&Circuit::SetDirty), Names("dirty"))
        .Method("SetWaypointName", &Circuit::SetWaypointName)
        .Method("InitWaypointItems", &Circuit::InitWaypointItems)
        .Method("IfDrawingGizmosSelected", &Circuit::IfDrawingGizmosSelected)
        .Method("DrawGizmos", &Circuit::DrawGizmos, Names("selected", "drawShadow"), Defaults(false))
        .Field("circuitColor", &Circuit::circuitColor)
        .Field("pointList", &Circuit::pointList)
        .Field("closedLoop", &Circuit::closedLoop)
        .Field("smoothRoute", &Circuit::smoothRoute)
        .Field("accuracy", &Circuit::accuracy)
        .Field("maximalPosition", &Circuit::maximalPosition)
        .Field("minimalPosition", &Circuit::minimalPosition)
        .Property("totalDistance", &Circuit::GetTotalDistance)
        .Property("waypoints", &Circuit::GetWaypoints)
        .Property("routes", &Circuit::GetRoutes);

    // What scripts read of the circuit's parts, which have no class of their own.
    lua.UnnamedClass<Circuit::WaypointList>()
        .Field("items", &Circuit::WaypointList::items)
        .Field("routes", &Circuit::WaypointList::routes);
    lua.UnnamedClass<WaypointRoute>()
        .Field("pointIndex", &WaypointRoute::pointIndex)
        .Field("position", &WaypointRoute::position)
        .Field("enterTime", &WaypointRoute::enterTime);
    lua.UnnamedClass<WaypointItem>()
        .Field("action", &WaypointItem::action)
        .Field("actionMirror", &WaypointItem::actionMirror)
        .Field("backward", &WaypointItem::backward)
        .Field("duration", &WaypointItem::duration)
        .Field("velocity", &WaypointItem::velocity)
        .Field("turningPoint", &WaypointItem::turningPoint)
        .Field("acceleration", &WaypointItem::acceleration)
        .Field("enterTime", &WaypointItem::enterTime)
        .Field("distance", &WaypointItem::distance);
}

}  // namespace Bindings
