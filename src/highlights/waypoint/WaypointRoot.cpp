/*
 * Finds the highlight root on stage and wires actors to their routes by their place in the
 * hierarchy. AutoAssignCircuits runs one pairing routine over the template's direct children and
 * then over each team's group, and finally gives a camera its ball. The pairing rests on child
 * order alone, so the children on both sides must be kept in the same order.
 */
#include "highlights/waypoint/WaypointRoot.h"

#include "engine/core/FieldList.h"
#include "engine/scene/Transform.h"
#include "highlights/object/Ball.h"
#include "highlights/utils/CameraController.h"
#include "highlights/waypoint/WaypointCircuit.h"
#include "highlights/waypoint/WaypointTracker.h"

namespace Tovarin::Qor::Highlights::Waypoint {
namespace {

const Registration<WaypointRoot> WaypointRootRegistration;

constexpr char ObjectsName[] = "Objects";
constexpr const char* TeamWords[] = {"Atk", "Def"};

}  // namespace

Ref<WaypointRoot> WaypointRoot::GetInstance() {
    // An expired weak reference locks to null, and Alive also turns down a root that was destroyed
    // while something still holds it. Either way the search below runs.
    if (Ref<WaypointRoot> root = _instance.lock(); Alive(root)) return root;
    for (const Ref<SceneObject>& object :
         SceneObject::FindAll([](const SceneObject& o) { return o.GetComponent<WaypointRoot>() != nullptr; })) {
        Ref<WaypointRoot> root = object->GetComponent<WaypointRoot>();
        _instance = root;
        return root;
    }
    return nullptr;
}

void WaypointRoot::AssignCircuitToTracker(const SceneObject& objectRoot, const SceneObject& highlightRoot,
                                          const Ref<IClock>& clock) {
    // Surplus children on either side stay unpaired: 5 objects against 3 circuits pair the first
    // 3.
    const int count = std::min(objectRoot.GetChildCount(), highlightRoot.GetChildCount());
    for (int i = 0; i < count; ++i) {
        const Ref<WaypointTracker> tracker = objectRoot.GetChild(i).GetComponent<WaypointTracker>();
        const Ref<WaypointCircuit> circuit = highlightRoot.GetChild(i).GetComponent<WaypointCircuit>();
        // A skipped child still takes up its place, so the later pairs do not shift.
        if (!tracker || !circuit) continue;
        // The clock goes first, because SetCircuit reads the tracker's clock for its start time.
        if (clock) tracker->SetClock(clock);
        tracker->SetCircuit(circuit);
        // SetCircuit has just started playback at the clock's time; this moves the start to 0 and
        // raises "OnStart" once more.
        tracker->SetStartTime(0);
    }
}

void WaypointRoot::AutoAssignCircuits() {
    const Ref<SceneObject> objects = SceneObject::Find(ObjectsName);
    if (!objects) return;
    AssignCircuitToTracker(*objects, GetSceneObject());
    for (const char* word : TeamWords) {
        // The groups are "PlayersAtk" and "PlayersDef", named alike in the template and under the
        // objects; one missing on either side is passed over.
        const std::string group = fmt::format("Players{}", word);
        const Ref<SceneObject> routes = GetSceneObject().FindChild(group);
        const Ref<SceneObject> players = objects->FindChild(group);
        if (routes && players) AssignCircuitToTracker(*players, *routes);
    }

    const auto balls = SceneObject::FindAll(
        [](const SceneObject& o) { return o.GetComponent<Highlights::Object::Ball>() != nullptr; });
    const auto cameras = SceneObject::FindAll(
        [](const SceneObject& o) { return o.GetComponent<Highlights::Utils::CameraController>() != nullptr; });
    if (!balls.empty() && !cameras.empty())
        cameras.front()->GetComponent<Highlights::Utils::CameraController>()->target =
            Share(&balls.front()->GetTransform());
}

void WaypointRoot::ListFields(FieldList& fields) {
    BaseMono::ListFields(fields);
    fields.Add("mirrorHorizontally", mirrorHorizontally).Add("mirrorVertically", mirrorVertically);
}

}  // namespace Tovarin::Qor::Highlights::Waypoint
