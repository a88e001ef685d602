#pragma once

#include <initializer_list>

#include "engine/ui/events/IEventReceiver.h"

namespace Engine {

/// Turns each frame's input into events for the objects under the pointers, and for the selected one. It needs no
/// object in a scene.
class EventSystem {
public:
    /// It runs in every frame from the first call on; ray casters and `Select` see to that.
    static void Start();

    /// Null when there is none, or it has been destroyed.
    static Ref<SceneObject> GetSelected();

    /// Null selects nothing.
    static void Select(const Ref<SceneObject>& object);

    /// The nearest object at or above `object` that takes one of these kinds; null for null.
    static Ref<SceneObject> FindReceiver(const Ref<SceneObject>& object, std::initializer_list<EventKind> kinds);

    /// To each of the object's components that takes it, if it is alive. What they throw is logged. The object is held
    /// by a copy, since it is often one of the event's own fields, which the handlers may change.
    static void Send(Ref<SceneObject> object, EventKind kind, EventData& event);
};

}  // namespace Engine
