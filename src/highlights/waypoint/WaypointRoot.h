#pragma once

#include "framework/events/BaseMono.h"
#include "framework/time/IClock.h"

namespace Tovarin::Qor::Highlights::Waypoint {

/// The root of a highlight template: the mirror flags that every tracker applies while the template is on stage.
class WaypointRoot : public BaseMono {
public:
    /// The root on stage; when none is remembered, the first active one in the scenes, which is then remembered. A
    /// destroyed root counts as none.
    static Ref<WaypointRoot> GetInstance();
    static void SetInstance(const Ref<WaypointRoot>& root) { _instance = root; }

    /// Pairs the tracker on each child of `objectRoot` with the circuit on the child of `highlightRoot` at the same
    /// place, and restarts it at time 0, on `clock` when one is given.
    static void AssignCircuitToTracker(const SceneObject& objectRoot, const SceneObject& highlightRoot,
                                       const Ref<IClock>& clock = {});

    /// Wires this template to the scene's "Objects" by child place, and points the first camera controller at the
    /// first ball.
    void AutoAssignCircuits();

    void ListFields(FieldList& fields) override;

    /// Trackers negate x.
    bool mirrorHorizontally = false;
    /// Trackers negate z.
    bool mirrorVertically = false;

private:
    // Weak, so that a template that is removed takes its root with it.
    static inline Weak<WaypointRoot> _instance;
};

}  // namespace Tovarin::Qor::Highlights::Waypoint
