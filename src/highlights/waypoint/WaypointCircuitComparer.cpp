/*
 * Reads an integer out of a circuit's name and compares two circuits by it in descending order, so
 * that equal numbers tie.
 */
#include "highlights/waypoint/WaypointCircuitComparer.h"

#include "engine/text/Parse.h"
#include "engine/text/Strings.h"
#include "highlights/waypoint/WaypointCircuit.h"

namespace Tovarin::Qor::Highlights::Waypoint {

int WaypointCircuitComparer::GetEventIndex(const Ref<WaypointCircuit>& circuit) {
    if (!Alive(circuit)) return 0;
    const auto parts = Engine::Split(circuit->GetName(), '-');
    if (parts.size() < 3) return 0;
    // "Goal-2-15" yields 15; "Goal-2" has only two parts and yields 0.
    return Engine::TryParse<int>(parts[2]).value_or(0);
}

int WaypointCircuitComparer::Compare(const Ref<WaypointCircuit>& a, const Ref<WaypointCircuit>& b) const {
    const int keyA = GetEventIndex(a), keyB = GetEventIndex(b);
    return keyA == keyB ? 0 : keyA < keyB ? 1 : -1;
}

}  // namespace Tovarin::Qor::Highlights::Waypoint
