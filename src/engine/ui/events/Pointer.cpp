/*
 * Keeps one event object for the whole life of a pointer and sends that same object with each step
 * of a gesture. `Move` stores the position and the hit that `Press`, `Lift` and `Scroll` then work
 * from. `pressed` and `dragged` hold the receivers of the gesture until `EndPress` and `EndDrag`
 * clear them.
 */
#include "engine/ui/events/Pointer.h"

#include <utility>

#include "engine/core/Lasting.h"
#include "engine/core/Time.h"
#include "engine/ui/events/EventSystem.h"

namespace Engine {
namespace {

using Kind = EventKind;

constexpr double DoubleClickSeconds = 0.3;

/// Of all pointers, since each tap is another finger.
struct LastPress {
    // Weak, so that remembering a press does not keep its object in memory.
    Weak<SceneObject> object;
    double time = 0;
    int count = 0;
};

}  // namespace

Pointer::Pointer(int id, MouseButton button) {
    _event->pointerId = id;
    _event->button = button;
}

void Pointer::Move(Vector2 position, Vector2 delta, const Ref<SceneObject>& hit) {
    _event->position = position;
    _event->delta = delta;
    _event->hit = hit;
    if (_event->IsPrimary()) Hover();
    if (_event->dragged && delta != Vector2()) Drag();
}

void Pointer::Press() {
    PointerEvent& event = *_event;
    // A press anywhere but on the selected object ends the selection. Over nothing the receiver is
    // null, which also differs from a selected object.
    if (event.IsPrimary() && EventSystem::FindReceiver(event.hit, {Kind::Select}) != EventSystem::GetSelected())
        EventSystem::Select(nullptr);

    event.pressPosition = event.position;
    // Set before `PrepareDrag` goes out, so that its handler can still turn the threshold off.
    event.canClick = event.usesDragThreshold = true;
    event.pressed = FindPressReceiver();
    event.dragged = EventSystem::FindReceiver(event.hit, {Kind::BeginDrag, Kind::Drag, Kind::EndDrag});
    CountClick();
    EventSystem::Send(event.pressed, Kind::PointerDown, event);
    EventSystem::Send(event.dragged, Kind::PrepareDrag, event);
}

void Pointer::Lift() {
    PointerEvent& event = *_event;
    // Decided first, since `EndPress` clears both fields that it reads. The click therefore
    // follows the up event, and the drop comes before `EndDrag` clears `isDragging`.
    const Ref<SceneObject> clicked = event.canClick && event.pressed == FindPressReceiver() ? event.pressed : nullptr;
    EndPress();
    EventSystem::Send(clicked, Kind::PointerClick, event);
    if (event.isDragging) EventSystem::Send(EventSystem::FindReceiver(event.hit, {Kind::Drop}), Kind::Drop, event);
    EndDrag();
}

void Pointer::Scroll(Vector2 notches) {
    _event->wheelDelta = notches;
    EventSystem::Send(EventSystem::FindReceiver(_event->hit, {Kind::Scroll}), Kind::Scroll, *_event);
    _event->wheelDelta = {};
}

void Pointer::Leave() {
    // With no hit, `Hover` finds an empty chain and sends an exit to each object that was hovered.
    _event->hit = nullptr;
    EndPress();
    EndDrag();
    Hover();
}

void Pointer::Hover() {
    std::vector<Ref<SceneObject>> now;
    for (SceneObject* at = _event->hit.get(); Alive(at); at = at->GetParent()) now.push_back(Share(at));
    // The new chain is stored before any handler runs. Moving between two children of one panel
    // sends exit to the first and enter to the second; the panel is in both lists and hears
    // nothing.
    const auto before = std::exchange(_hovered, now);

    const auto tell = [this](const auto& objects, const auto& except, Kind kind) {
        for (const Ref<SceneObject>& object : objects)
            if (std::ranges::find(except, object) == except.end()) EventSystem::Send(object, kind, *_event);
    };
    tell(before, now, Kind::PointerExit);
    tell(now, before, Kind::PointerEnter);
}

void Pointer::Drag() {
    PointerEvent& event = *_event;
    if (!event.isDragging) {
        // Five pixels right and five up make about 7.1, still a press; six and six make about 8.5
        // and begin the drag. `BeginDrag` and the first `Drag` go out in the same call.
        if (event.usesDragThreshold && glm::distance(event.position, event.pressPosition) < DragThreshold) return;
        event.isDragging = true;
        event.canClick = false;
        if (event.pressed != event.dragged) EndPress();
        EventSystem::Send(event.dragged, Kind::BeginDrag, event);
    }
    EventSystem::Send(event.dragged, Kind::Drag, event);
}

void Pointer::EndPress() {
    EventSystem::Send(_event->pressed, Kind::PointerUp, *_event);
    _event->pressed = nullptr;
    _event->canClick = false;
}

void Pointer::EndDrag() {
    if (_event->isDragging) EventSystem::Send(_event->dragged, Kind::EndDrag, *_event);
    _event->dragged = nullptr;
    _event->isDragging = false;
}

void Pointer::CountClick() {
    LastPress& last = Lasting<LastPress>();
    const double now = Time::GetUnscaledTime();
    // Each press is compared with the one before it, so presses on one object at 0, 0.2 and 0.4
    // seconds count 1, 2 and 3. Another object or a longer gap starts again at 1.
    const bool isRepeat = last.object.lock() == _event->pressed && now - last.time < DoubleClickSeconds;
    _event->clickCount = isRepeat ? last.count + 1 : 1;
    last = {_event->pressed, now, _event->clickCount};
}

Ref<SceneObject> Pointer::FindPressReceiver() const {
    return EventSystem::FindReceiver(_event->hit, {Kind::PointerDown, Kind::PointerUp, Kind::PointerClick});
}

}  // namespace Engine
