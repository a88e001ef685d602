/*
 * Adds and removes listeners on buttons, draggable and droppable items and event triggers through
 * one set of calls. The general calls find the target's type and pass on to that widget's own
 * methods. For the three widgets a switch turns the kind into the field that holds the event, and
 * shared templates work on that field. An event trigger has a list of entries instead, which are
 * added and erased by kind.
 */
#include "widgets/EventUtils.h"

#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Toggle.h"

namespace Tovarin::Qor {
namespace {

using Engine::EventTrigger, UI::ButtonEx, UI::DraggableItem, UI::DroppableItem;

/// A trigger's entry for an action without parameters. It keeps the action, by which it is found to be removed.
class ActionEntry final : public EventTrigger::Entry {
public:
    // The listener captures the parameter, a copy of the action, and not the entry, so it does not
    // depend on the entry's life.
    ActionEntry(EventUtils::Kind kind, const Action& action) : Entry(kind), action(action) {
        event->AddListener([action](const Ref<Engine::EventData>&) { action(); });
    }

    const Action action;
};

/// Where a widget keeps its event for a kind, and how the event is named in an error. A null place is a kind that the
/// widget does not answer to, which the operations ignore; a place that holds no event is a script's doing.
template <class Event>
struct EventPlace {
    Ref<Event>* event = nullptr;
    const char* name = nullptr;

    Ref<Event> Get() const { return event ? *event : nullptr; }
};

/// Adding to a missing event is an error, since the action would be lost; removing from one leaves nothing to do.
template <class Event>
void AddTo(const EventPlace<Event>& place, const Action& action) {
    if (place.event) Require(*place.event, place.name).AddListener(action);
}

template <class Event>
void RemoveFrom(const EventPlace<Event>& place, const Action& action) {
    if (const Ref<Event> event = place.Get()) event->RemoveListener(action);
}

template <class Event>
void Empty(const EventPlace<Event>& place) {
    if (const Ref<Event> event = place.Get()) event->RemoveAllListeners();
}

// The place points into the button itself and is to be used while the button lives. Kinds outside
// the switch, such as Drag, give an empty place, so adding to them does nothing.
EventPlace<ButtonEx::ButtonClickedEvent> ButtonEventOf(ButtonEx& target, EventUtils::Kind kind) {
    switch (kind) {
        case EventUtils::Kind::PointerEnter: return {&target.onPointerEnter, "the button's onPointerEnter"};
        case EventUtils::Kind::PointerExit: return {&target.onPointerExit, "the button's onPointerExit"};
        case EventUtils::Kind::PointerDown: return {&target.onPointerDown, "the button's onPointerDown"};
        case EventUtils::Kind::PointerUp: return {&target.onPointerUp, "the button's onPointerUp"};
        case EventUtils::Kind::PointerClick: return {&target.onClick, "the button's onClick"};
        default: return {};
    }
}

// PointerDown, for one, is not among these kinds, so a listener for it is dropped without an
// error.
EventPlace<DraggableItem::DragEvent> DraggableItemEventOf(DraggableItem& target, EventUtils::Kind kind) {
    switch (kind) {
        case EventUtils::Kind::PointerClick: return {&target.onClick, "the draggable item's onClick"};
        case EventUtils::Kind::Drag: return {&target.onDrag, "the draggable item's onDrag"};
        case EventUtils::Kind::BeginDrag: return {&target.onBeginDrag, "the draggable item's onBeginDrag"};
        case EventUtils::Kind::EndDrag: return {&target.onEndDrag, "the draggable item's onEndDrag"};
        default: return {};
    }
}

// There is no click here: AddListener with PointerClick on a droppable item does nothing.
EventPlace<DroppableItem::DragEvent> DroppableItemEventOf(DroppableItem& target, EventUtils::Kind kind) {
    switch (kind) {
        case EventUtils::Kind::PointerEnter: return {&target.onPointerEnter, "the droppable item's onPointerEnter"};
        case EventUtils::Kind::PointerExit: return {&target.onPointerExit, "the droppable item's onPointerExit"};
        case EventUtils::Kind::Drop: return {&target.onDrop, "the droppable item's onDrop"};
        default: return {};
    }
}

// The kind is tested before shouldGo, which may itself change the entry, as the one in
// RemoveEventTriggerListener does; entries of other kinds are not touched. Null entries stay in
// the list.
void RemoveEntries(EventTrigger& trigger, EventUtils::Kind kind, const auto& shouldGo) {
    std::erase_if(*trigger.entries, [&](const Ref<EventTrigger::Entry>& entry) {
        return entry && entry->kind == kind && shouldGo(*entry);
    });
}

}  // namespace

// The first type that fits takes the call, and a target of none of them is ignored. A trigger gets
// a new entry per call, so adding one action twice makes two entries.
void EventUtils::AddListener(const Ref<Object>& target, Kind kind, const Action& action) {
    if (const auto button = As<ButtonEx>(target)) return AddButtonListener(*button, kind, action);
    if (const auto item = As<DraggableItem>(target)) return AddDraggableItemListener(*item, kind, action);
    if (const auto item = As<DroppableItem>(target)) return AddDroppableItemListener(*item, kind, action);
    if (const auto trigger = As<EventTrigger>(target)) trigger->entries->push_back(Make<ActionEntry>(kind, action));
}

void EventUtils::RemoveListener(const Ref<Object>& target, Kind kind, const Action& action) {
    if (const auto button = As<ButtonEx>(target)) return RemoveButtonListener(*button, kind, action);
    if (const auto item = As<DraggableItem>(target)) return RemoveDraggableItemListener(*item, kind, action);
    if (const auto item = As<DroppableItem>(target)) return RemoveDroppableItemListener(*item, kind, action);
    if (const auto trigger = As<EventTrigger>(target)) {
        // Only entries made by AddListener carry an action to compare, so those with a
        // TriggerAction stay. Two entries of this kind with the same action both go in one call.
        RemoveEntries(*trigger, kind, [&](const EventTrigger::Entry& entry) {
            const auto* const added = dynamic_cast<const ActionEntry*>(&entry);
            return added && added->action == action;
        });
    }
}

void EventUtils::RemoveAllListeners(const Ref<Object>& target, Kind kind) {
    if (const auto button = As<ButtonEx>(target)) return RemoveButtonAllListeners(*button, kind);
    if (const auto item = As<DraggableItem>(target)) return RemoveDraggableItemAllListeners(*item, kind);
    if (const auto item = As<DroppableItem>(target)) return RemoveDroppableItemAllListeners(*item, kind);
    // This takes whole entries of the kind, including those added with a TriggerAction.
    if (const auto trigger = As<EventTrigger>(target)) RemoveEventTriggerAllListeners(*trigger, kind);
}

Ref<ButtonEx::ButtonClickedEvent> EventUtils::DetectButtonEvent(ButtonEx& target, Kind kind) {
    return ButtonEventOf(target, kind).Get();
}

// May be called directly when the type is known; AddListener comes here too.
void EventUtils::AddButtonListener(ButtonEx& target, Kind kind, const Action& action) {
    AddTo(ButtonEventOf(target, kind), action);
}

void EventUtils::RemoveButtonListener(ButtonEx& target, Kind kind, const Action& action) {
    RemoveFrom(ButtonEventOf(target, kind), action);
}

void EventUtils::RemoveButtonAllListeners(ButtonEx& target, Kind kind) {
    Empty(ButtonEventOf(target, kind));
}

Ref<DraggableItem::DragEvent> EventUtils::DetectDraggableItemEvent(DraggableItem& target, Kind kind) {
    return DraggableItemEventOf(target, kind).Get();
}

void EventUtils::AddDraggableItemListener(DraggableItem& target, Kind kind, const Action& action) {
    AddTo(DraggableItemEventOf(target, kind), action);
}

void EventUtils::RemoveDraggableItemListener(DraggableItem& target, Kind kind, const Action& action) {
    RemoveFrom(DraggableItemEventOf(target, kind), action);
}

void EventUtils::RemoveDraggableItemAllListeners(DraggableItem& target, Kind kind) {
    Empty(DraggableItemEventOf(target, kind));
}

Ref<DroppableItem::DragEvent> EventUtils::DetectDroppableItemEvent(DroppableItem& target, Kind kind) {
    return DroppableItemEventOf(target, kind).Get();
}

void EventUtils::AddDroppableItemListener(DroppableItem& target, Kind kind, const Action& action) {
    AddTo(DroppableItemEventOf(target, kind), action);
}

void EventUtils::RemoveDroppableItemListener(DroppableItem& target, Kind kind, const Action& action) {
    RemoveFrom(DroppableItemEventOf(target, kind), action);
}

void EventUtils::RemoveDroppableItemAllListeners(DroppableItem& target, Kind kind) {
    Empty(DroppableItemEventOf(target, kind));
}

// This makes no ActionEntry, so RemoveListener does not find the action; it is taken out with
// RemoveEventTriggerListener.
void EventUtils::AddEventTriggerListener(EventTrigger& trigger, Kind kind, const TriggerAction& action) {
    trigger.Add(kind, action);
}

void EventUtils::RemoveEventTriggerListener(EventTrigger& trigger, Kind kind, const TriggerAction& action) {
    RemoveEntries(trigger, kind, [&](const EventTrigger::Entry& entry) {
        entry.event->RemoveListener(action);
        // An entry goes when it has no listeners left, stored ones included. With two added and
        // none stored, removing one leaves a count of 1 and the entry stays; removing the other
        // erases it. An entry that was empty before goes too.
        return entry.event->GetListenerCount() == 0 && entry.event->GetStoredListeners().empty();
    });
}

void EventUtils::RemoveEventTriggerAllListeners(EventTrigger& trigger, Kind kind) {
    RemoveEntries(trigger, kind, [](const EventTrigger::Entry&) { return true; });
}

void EventUtils::AddClick(const Ref<Object>& target, const Action& action) {
    if (const auto button = As<ButtonEx>(target)) return AddButtonListener(*button, Kind::PointerClick, action);
    // Through AddListener, so the entry keeps the action and RemoveListener can find it later.
    if (const auto trigger = As<EventTrigger>(target)) return AddListener(trigger, Kind::PointerClick, action);
    if (const auto button = As<Engine::Button>(target)) button->onClick->AddListener(action);
}

// Clears the click listeners as a whole, not just those that came from AddClick.
void EventUtils::RemoveClick(const Ref<Object>& target) {
    if (const auto button = As<ButtonEx>(target)) return RemoveButtonAllListeners(*button, Kind::PointerClick);
    if (const auto trigger = As<EventTrigger>(target))
        return RemoveEventTriggerAllListeners(*trigger, Kind::PointerClick);
    if (const auto button = As<Engine::Button>(target)) button->onClick->RemoveAllListeners();
}

void EventUtils::SetClick(const Ref<Object>& target, const Action& action) {
    // Removing must come first, or the new action would go too. Setting a and then b leaves just
    // b, so a reused widget does not pile up old actions.
    RemoveClick(target);
    AddClick(target, action);
}

// Long clicks have an event of their own, outside the kinds in the button's switch, so RemoveClick
// leaves them. Adding needs that event to be there and is an error otherwise.
void EventUtils::AddLongClick(ButtonEx& target, const Action& action) {
    Require(target.onLongClick, "the button's onLongClick").AddListener(action);
}

void EventUtils::RemoveLongClick(ButtonEx& target) {
    if (target.onLongClick) target.onLongClick->RemoveAllListeners();
}

void EventUtils::AddToggleChanged(Engine::Toggle& toggle, const Delegate<void(bool)>& action) {
    toggle.onValueChanged->AddListener(action);
}

// Clears the toggle's listeners as a whole, also those that were not added through
// AddToggleChanged.
void EventUtils::RemoveToggleChanged(Engine::Toggle& toggle) {
    toggle.onValueChanged->RemoveAllListeners();
}

}  // namespace Tovarin::Qor
