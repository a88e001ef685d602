#pragma once

#include "framework/Prelude.h"

namespace Tovarin::Qor::Highlights::Waypoint {

class WaypointCircuit;

/// Orders circuits by the event index in the third "-" part of their names, the largest first.
class WaypointCircuitComparer {
public:
    /// 0, or 1 when a's index is the smaller, -1 when it is the larger.
    int Compare(const Ref<WaypointCircuit>& a, const Ref<WaypointCircuit>& b) const;

    /// For sorting: whether `a` goes before `b`.
    bool operator()(const Ref<WaypointCircuit>& a, const Ref<WaypointCircuit>& b) const { return Compare(a, b) < 0; }

    /// The third part of the name as a decimal integer; 0 for an absent circuit, fewer parts or another third part.
    static int GetEventIndex(const Ref<WaypointCircuit>& circuit);
};

}  // namespace Tovarin::Qor::Highlights::Waypoint
