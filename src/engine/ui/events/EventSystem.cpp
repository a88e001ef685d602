/*
 * Turns each frame's input into events for scene objects, and keeps track of the selected one. A
 * single Dispatcher runs in the input phase: the mouse and the fingers drive Pointer objects with
 * what a ray cast hits, and the keys go to the selected object. Send hands an event to the
 * receivers on one object, while FindReceiver climbs the parents to find an object that takes it.
 */
#include "engine/ui/events/EventSystem.h"

#include <map>
#include <optional>
#include <utility>

#include "engine/core/Lasting.h"
#include "engine/core/Log.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/FrameLoop.h"
#include "engine/system/input/Input.h"
#include "engine/ui/events/Pointer.h"
#include "engine/ui/events/RayCaster.h"

namespace Engine {
namespace {

// The component must be active and enabled and take this kind. A null component gives null, since
// a dynamic cast of null does.
IEventReceiver* ReceiverOf(const Ref<Component>& component, EventKind kind) {
    const auto* behaviour = dynamic_cast<const Behaviour*>(component.get());
    auto* receiver = dynamic_cast<IEventReceiver*>(component.get());
    return behaviour && receiver && behaviour->IsActiveAndEnabled() && receiver->Takes(kind) ? receiver : nullptr;
}

std::optional<Vector2> DirectionOf(KeyCode key) {
    if (key == KeyCode::Left || key == KeyCode::Right) return Vector2(key == KeyCode::Left ? -1 : 1, 0);
    if (key == KeyCode::Down || key == KeyCode::Up) return Vector2(0, key == KeyCode::Down ? -1 : 1);
    return std::nullopt;
}

class Dispatcher {
public:
    Dispatcher() {
        FrameLoop::Add(FramePhase::Input, [this] {
            FollowMouse();
            FollowFingers();
            FollowKeys();
        });
    }

    Weak<SceneObject> selected;

    /// The selected object has been told so, and is owed a `Deselect`.
    bool isSelectionAnnounced = false;

private:
    /// A finger moves the mouse too, so the mouse counts only from when it does something of its own.
    void FollowMouse() {
        // While a finger is down the mouse is left out, or one touch would act twice.
        if (!Input::GetTouches().empty()) return PutMouseAway();
        // Once in use, the mouse stays so until a touch puts it away, even if it rests.
        _isMouseInUse |= Input::GetMouseDelta() != Vector2() || Input::GetWheelDelta() != Vector2() ||
                         Input::IsHeld(MouseButton::Primary);
        if (!_isMouseInUse) return;

        const Ref<SceneObject> hit = RayCaster::Cast(Input::GetMousePosition());
        for (Pointer& pointer : _mouse) {
            // Moving comes first, so that a press or a lift acts on what is under the pointer now.
            // A press and release in one frame are handled in that order.
            pointer.Move(Input::GetMousePosition(), Input::GetMouseDelta(), hit);
            if (Input::WasPressed(pointer.GetButton())) pointer.Press();
            if (Input::WasReleased(pointer.GetButton())) pointer.Lift();
        }
        // The three pointers share one mouse, so only the first scrolls.
        if (Input::GetWheelDelta() != Vector2()) _mouse[0].Scroll(Input::GetWheelDelta());
    }

    void PutMouseAway() {
        if (std::exchange(_isMouseInUse, false))
            for (Pointer& pointer : _mouse) pointer.Leave();
    }

    void FollowFingers() {
        for (const Touch& touch : Input::GetTouches()) {
            // A finger that is already known keeps its Pointer, and with it the gesture so far;
            // only a new id makes one.
            Pointer& finger = _fingers.try_emplace(touch.id, touch.id).first->second;
            finger.Move(touch.position, touch.delta, RayCaster::Cast(touch.position));
            if (touch.phase == TouchPhase::Began) finger.Press();
            if (touch.phase != TouchPhase::Ended) continue;
            finger.Lift();
            finger.Leave();
            _fingers.erase(touch.id);
        }
    }

    static void FollowKeys() {
        if (!EventSystem::GetSelected()) return;
        const auto send = [](EventKind kind, const Ref<EventData>& event) {
            // The selection is looked up for each event, because a receiver of the one before may
            // have changed it.
            EventSystem::Send(EventSystem::GetSelected(), kind, *event);
        };
        const auto event = Make<EventData>();
        send(EventKind::WhileSelected, event);
        if (event->isUsed) return;

        for (const KeyStroke& stroke : Input::GetKeyStrokes())
            if (const auto direction = DirectionOf(stroke.key))
                send(EventKind::Navigate, Make<NavigationEvent>(*direction));
        if (Input::WasPressed(KeyCode::Enter) || Input::WasPressed(KeyCode::KeypadEnter))
            send(EventKind::Submit, event);
        if (Input::WasPressed(KeyCode::Escape)) send(EventKind::Cancel, event);
    }

    Pointer _mouse[3]{Pointer(PointerEvent::MouseId), Pointer(PointerEvent::MouseId, MouseButton::Secondary),
                      Pointer(PointerEvent::MouseId, MouseButton::Middle)};
    bool _isMouseInUse = false;
    std::map<int, Pointer> _fingers;
};

}  // namespace

void EventSystem::Start() {
    Lasting<Dispatcher>();
}

Ref<SceneObject> EventSystem::GetSelected() {
    const Ref<SceneObject> selected = Lasting<Dispatcher>().selected.lock();
    return Alive(selected) ? selected : nullptr;
}

void EventSystem::Select(const Ref<SceneObject>& object) {
    const Ref<SceneObject> earlier = GetSelected();
    if (earlier == object) return;
    Dispatcher& dispatcher = Lasting<Dispatcher>();
    dispatcher.selected = object;
    // The new selection is stored before this, so listeners already see it. Suppose that B
    // replaces A and a listener of A's Deselect selects C: the flag is false by then, so B gets no
    // Deselect, and the inner call announces C. The outer call finds the flag true and sends
    // nothing.
    if (std::exchange(dispatcher.isSelectionAnnounced, false)) Send(earlier, EventKind::Deselect, *Make<EventData>());

    // The earlier one's listeners may have selected yet another.
    if (!std::exchange(dispatcher.isSelectionAnnounced, true))
        Send(GetSelected(), EventKind::Select, *Make<EventData>());
}

// The object itself is tried before its parents, so the nearest one that takes any of the kinds
// wins.
Ref<SceneObject> EventSystem::FindReceiver(const Ref<SceneObject>& object, std::initializer_list<EventKind> kinds) {
    for (SceneObject* at = object.get(); Alive(at); at = at->GetParent())
        for (const Ref<Component>& component : at->GetComponents())
            if (std::ranges::any_of(kinds, [&](EventKind kind) { return ReceiverOf(component, kind); }))
                return Share(at);
    return nullptr;
}

// NOLINTNEXTLINE(performance-unnecessary-value-param): the copy is meant, as the header says.
void EventSystem::Send(Ref<SceneObject> object, EventKind kind, EventData& event) {
    if (!Alive(object)) return;
    // The copy allows receivers to add or remove components. ReceiverOf is asked just before each
    // call, so a component that an earlier receiver disabled is passed over. An event marked as
    // used still reaches the rest of this object's receivers.
    for (const Ref<Component>& component : std::vector(object->GetComponents()))
        if (IEventReceiver* receiver = ReceiverOf(component, kind)) Guarded([&] { receiver->Receive(kind, event); });
}

}  // namespace Engine
