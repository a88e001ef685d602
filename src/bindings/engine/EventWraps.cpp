/*
 * Gives scripts the engine's events, the trigger component that routes event kinds to listeners,
 * the event data classes and the event system itself. One template registers each argument type of
 * EngineEvent on top of a shared base, which holds what does not depend on the argument. The
 * trigger gets one named method for each event kind, and all of them lead to the same Receive
 * call. Event data objects expose their fields directly, so a handler reads and changes the very
 * object it was given.
 */
#include "bindings/Unit.h"
#include "engine/core/Error.h"
#include "engine/scene/SceneObject.h"
#include "engine/script/ScriptDelegate.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/events/EventTrigger.h"
#include "engine/ui/events/RayCaster.h"

namespace Bindings {
namespace {

using Entry = EventTrigger::Entry;

// Registers one instantiation of EngineEvent under the given name. The base class carries the
// members that need no argument type, so only those whose signature depends on Argument are added
// here. Each new argument type needs its own call, because scripts cannot instantiate a template.
template <class... Argument>
void BindEvent(LuaState& lua, std::string_view name) {
    using Event = EngineEvent<Argument...>;
    auto table = lua.Class<Event, EngineEventBase>(name);
    table.Constructor(New<>())
        .Method("AddListener", &Event::AddListener, Names("listener"))
        .Method("RemoveListener", &Event::RemoveListener, Names("listener"));
    // The parameter names have to match the signature: Raise takes nothing when the pack is empty
    // and one argument otherwise. The choice is made at compile time, so the branch that does not
    // fit is never instantiated.
    if constexpr (sizeof...(Argument) == 0) {
        table.Method("Raise", &Event::Raise);
    } else {
        table.Method("Raise", &Event::Raise, Names("argument"));
    }
}

// Returns a reference into the event's own list, valid only while that list is unchanged. Both
// callers return a member from a lambda with a deduced type, which copies it out at once.
const EngineEventBase::StoredListener& StoredListener(const EngineEventBase& event, int index) {
    const auto& stored = event.GetStoredListeners();
    // The size is cast to int so that a negative index is compared as a signed number; it would
    // otherwise turn into a huge unsigned one. With two stored listeners, 0 and 1 pass, while -1
    // and 2 raise an error.
    if (index < 0 || index >= static_cast<int>(stored.size()))
        throw Error("no stored listener {} of {}", index, stored.size());
    return stored[static_cast<std::size_t>(index)];
}

/// What a script calls to hand the trigger an event as the event system would.
template <EventKind Kind, class Data>
void AddHandler(ClassTable<EventTrigger>& table, const char* name) {
    // Kind is a template argument, so the lambda needs no capture and cannot be given the wrong
    // kind at run time. Data is the type a script must pass, and it has to be the one that belongs
    // to the kind.
    table.Method(
        name, [](EventTrigger& self, Data& event) { self.Receive(Kind, event); }, Names("event"));
}

// Replaces all entries of the trigger at once.
void SetEntries(EventTrigger& self, const std::vector<Ref<Entry>>& entries) {
    // The whole input is checked before anything is changed, so an entry that Require refuses
    // leaves the old list as it was.
    for (const Ref<Entry>& entry : entries) Require(entry, "an entry");
    // Assigns into the list the trigger already holds instead of swapping in another, so anything
    // else that refers to that list sees the new entries.
    self.entries->assign(entries.begin(), entries.end());
}

}  // namespace

BRASCA_UNIT(Engine_Events_EngineEventWrap) {
    BindEvent<>(lua, "EngineEvent");
}

BRASCA_UNIT(Engine_Events_EngineEventBaseWrap) {
    using Base = const EngineEventBase&;
    // Listeners are counted in two ways: listenerCount takes the event's own total, and
    // storedListenerCount takes the size of the stored list. Only the second is the bound for the
    // index that GetStoredTarget and GetStoredMethodName accept.
    lua.Class<EngineEventBase>("EngineEventBase")
        .Method("RemoveAllListeners", &EngineEventBase::RemoveAllListeners)
        .Method(
            "GetStoredTarget", [](Base self, int index) { return StoredListener(self, index).target; }, Names("index"))
        .Method(
            "GetStoredMethodName", [](Base self, int index) { return StoredListener(self, index).method; },
            Names("index"))
        .Property("listenerCount", [](Base self) { return static_cast<int>(self.GetListenerCount()); })
        .Property("storedListenerCount", [](Base self) { return static_cast<int>(self.GetStoredListeners().size()); });
}

BRASCA_UNIT(Engine_Events_EngineEvent_floatWrap) {
    BindEvent<float>(lua, "EngineEvent_float");
}

BRASCA_UNIT(Engine_Events_EngineEvent_intWrap) {
    BindEvent<int>(lua, "EngineEvent_int");
}

// The kinds that other members hand out.
BRASCA_UNIT(Engine_Events_EngineEventKindsWrap) {
    BindEvent<bool>(lua, "EngineEvent_bool");
    BindEvent<std::string>(lua, "EngineEvent_string");
    BindEvent<Vector2>(lua, "EngineEvent_Engine_Vector2");
    BindEvent<Ref<EventData>>(lua, "EngineEvent_Engine_EventData");

    // The kinds of listener that have no constructor in the delegate factory.
    ScriptDelegate<EngineEvent<std::string>::Listener>::Register(lua);
    ScriptDelegate<EngineEvent<Vector2>::Listener>::Register(lua);
}

BRASCA_UNIT(Engine_Pointer_EventTriggerWrap) {
    using enum EventKind;
    auto table = lua.Class<EventTrigger, ScriptComponent>("EventTrigger");
    // The entries getter returns a copy of the list, so adding to the result does not change the
    // trigger; use AddEntry, or assign the changed list back. AddEntry turns the reference it
    // receives into a shared one, because the list keeps its entries as Refs.
    table.Method("Add", &EventTrigger::Add, Names("kind", "listener"))
        .Method(
            "AddEntry", [](EventTrigger& self, Entry& entry) { self.entries->push_back(Share(&entry)); },
            Names("entry"))
        .Method("Takes", &EventTrigger::Takes, Names("kind"))
        .Method("Receive", &EventTrigger::Receive, Names("kind", "event"))
        .Property(
            "entries", [](EventTrigger& self) -> std::vector<Ref<Entry>> { return *self.entries; }, SetEntries);
    // Each line ties a kind to the data type its handler receives: pointer and drag kinds take a
    // PointerEvent, Navigate takes a NavigationEvent, and the selection, submit and cancel kinds
    // take the plain EventData. A new kind needs a line of its own to become callable by name.
    AddHandler<PointerEnter, PointerEvent>(table, "OnPointerEnter");
    AddHandler<PointerExit, PointerEvent>(table, "OnPointerExit");
    AddHandler<PointerDown, PointerEvent>(table, "OnPointerDown");
    AddHandler<PointerUp, PointerEvent>(table, "OnPointerUp");
    AddHandler<PointerClick, PointerEvent>(table, "OnPointerClick");
    AddHandler<PrepareDrag, PointerEvent>(table, "OnPrepareDrag");
    AddHandler<BeginDrag, PointerEvent>(table, "OnBeginDrag");
    AddHandler<Drag, PointerEvent>(table, "OnDrag");
    AddHandler<EndDrag, PointerEvent>(table, "OnEndDrag");
    AddHandler<Drop, PointerEvent>(table, "OnDrop");
    AddHandler<Scroll, PointerEvent>(table, "OnScroll");
    AddHandler<Select, EventData>(table, "OnSelect");
    AddHandler<Deselect, EventData>(table, "OnDeselect");
    AddHandler<WhileSelected, EventData>(table, "WhileSelected");
    AddHandler<Navigate, NavigationEvent>(table, "OnNavigate");
    AddHandler<Submit, EventData>(table, "OnSubmit");
    AddHandler<Cancel, EventData>(table, "OnCancel");
    lua.Class<Entry>("EventTrigger.Entry")
        .Constructor(New<>())
        .Constructor(New<EventKind>(), Names("kind"))
        .Field("kind", &Entry::kind)
        .Property("event", &Entry::event);
}

BRASCA_UNIT(Engine_Pointer_EventKindWrap) {
    lua.Enumeration<EventKind>("EventKind");
}

BRASCA_UNIT(Engine_Pointer_PointerEventWrap) {
    using Event = const PointerEvent&;
    // IsPointerMoving and IsScrolling look only at the delta fields of this event, compared with a
    // default Vector2. They do not consult the press position or the drag threshold.
    lua.Class<PointerEvent, EventData>("PointerEvent")
        .Constructor(New<>())
        .Constant("MouseId", PointerEvent::MouseId)
        .Method("IsPointerMoving", [](Event self) { return self.delta != Vector2(); })
        .Method("IsScrolling", [](Event self) { return self.wheelDelta != Vector2(); })
        .Property("isPrimary", &PointerEvent::IsPrimary)
        .Field("pointerId", &PointerEvent::pointerId)
        .Field("button", &PointerEvent::button)
        .Field("position", &PointerEvent::position)
        .Field("delta", &PointerEvent::delta)
        .Field("wheelDelta", &PointerEvent::wheelDelta)
        .Field("pressPosition", &PointerEvent::pressPosition)
        .Field("clickCount", &PointerEvent::clickCount)
        .Field("canClick", &PointerEvent::canClick)
        .Field("isDragging", &PointerEvent::isDragging)
        .Field("usesDragThreshold", &PointerEvent::usesDragThreshold)
        .Field("hit", &PointerEvent::hit)
        .Field("pressed", &PointerEvent::pressed)
        .Field("dragged", &PointerEvent::dragged);
}

BRASCA_UNIT(Engine_Pointer_EventDataWrap) {
    // The selected object is not part of the event. It is asked of the event system on each read,
    // so an event that a script keeps answers with the selection of that later moment.
    lua.Class<EventData, AbstractEventData>("EventData")
        .Constructor(New<>())
        .Property("selected", [](const EventData&) { return EventSystem::GetSelected(); });
}

BRASCA_UNIT(Engine_Pointer_AbstractEventDataWrap) {
    lua.Class<AbstractEventData>("AbstractEventData")
        .Method("Use", &AbstractEventData::Use)
        .Method("Reset", &AbstractEventData::Reset)
        .Field("isUsed", &AbstractEventData::isUsed);
}

BRASCA_UNIT(Engine_Pointer_EventSystemWrap) {
    lua.Class<NavigationEvent, EventData>("NavigationEvent")
        .Constructor(New<Vector2>(), Names("direction"))
        .Field("direction", &NavigationEvent::direction);
    lua.Class<RayCaster, UiBehaviour>("RayCaster");
    // The event system is a library of static members, with no instance for scripts to hold.
    // Assigning selected calls Select, so it goes through the engine's selection code and is not a
    // bare write.
    lua.Library("EventSystem")
        .Function("Send", &EventSystem::Send, Names("object", "kind", "event"))
        .StaticProperty("selected", &EventSystem::GetSelected, &EventSystem::Select);
}

}  // namespace Bindings
