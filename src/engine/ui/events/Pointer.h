#pragma once

#include <vector>

#include "engine/ui/events/EventData.h"

namespace Engine {

/// Follows one finger or mouse button for the event system, and sends the events of its gestures.
///
/// Enter and exit reach the object under the pointer and all above it. Down, up and click reach the nearest that takes
/// any of the three, and a drag the nearest that takes any step of one. A drag that goes to another object than the
/// press ends the press.
class Pointer {
public:
    /// Pixels that a press moves before it is a drag.
    static constexpr float DragThreshold = 8;

    explicit Pointer(int id, MouseButton button = MouseButton::Primary);

    MouseButton GetButton() const { return _event->button; }

    /// Once a frame, also when it stands still, and before the others.
    void Move(Vector2 position, Vector2 delta, const Ref<SceneObject>& hit);
    void Press();
    void Lift();
    void Scroll(Vector2 notches);

    /// It is over nothing any more, and its gesture ends without a click or a drop.
    void Leave();

private:
    void Hover();
    void Drag();
    void EndPress();
    void EndDrag();
    void CountClick();
    Ref<SceneObject> FindPressReceiver() const;

    Ref<PointerEvent> _event = Make<PointerEvent>();
    std::vector<Ref<SceneObject>> _hovered;
};

}  // namespace Engine
