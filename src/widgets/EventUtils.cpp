#include "widgets/EventUtils.h"

#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Toggle.h"

namespace Tovarin::Qor {
namespace {

using Engine::EventTrigger, UI::ButtonEx, UI::DraggableItem, UI::DroppableItem;

/// A trigger's entry for an action without parameters. It keeps the action, by which it is found to be removed.
class ActionEntry final : public EventTrigger::Entry {
public:
    ActionEntry(EventUtils::Kind kind, const Action& action) : Entry(kind), action(action) {
        event->AddListener([action](const Ref<Engine::EventData>&) { action(); });
    }

    const Action action;
};

/// A widget's event for a kind, or null for a kind that it does not answer to, which these ignore.
template <class Event>
void AddTo(const Ref<Event>& event, const Action& action) {
    if (event) event->AddListener(action);
}

template <class Event>
void RemoveFrom(const Ref<Event>& event, const Action& action) {
    if (event) event->RemoveListener(action);
}

template <class Event>
void Empty(const Ref<Event>& event) {
    if (event) event->RemoveAllListeners();
}

void RemoveEntries(EventTrigger& trigger, EventUtils::Kind kind, const auto& shouldGo) {
    std::erase_if(*trigger.entries, [&](const Ref<EventTrigger::Entry>& entry) {
        return entry && entry->kind == kind && shouldGo(*entry);
    });
}

}  // namespace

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
    if (const auto trigger = As<EventTrigger>(target)) RemoveEventTriggerAllListeners(*trigger, kind);
}

Ref<ButtonEx::ButtonClickedEvent> EventUtils::DetectButtonEvent(ButtonEx& target, Kind kind) {
    switch (kind) {
        case Kind::PointerEnter: return target.onPointerEnter;
        case Kind::PointerExit: return target.onPointerExit;
        case Kind::PointerDown: return target.onPointerDown;
        case Kind::PointerUp: return target.onPointerUp;
        case Kind::PointerClick: return target.onClick;
        default: return nullptr;
    }
}

void EventUtils::AddButtonListener(ButtonEx& target, Kind kind, const Action& action) {
    AddTo(DetectButtonEvent(target, kind), action);
}

void EventUtils::RemoveButtonListener(ButtonEx& target, Kind kind, const Action& action) {
    RemoveFrom(DetectButtonEvent(target, kind), action);
}

void EventUtils::RemoveButtonAllListeners(ButtonEx& target, Kind kind) {
    Empty(DetectButtonEvent(target, kind));
}

Ref<DraggableItem::DragEvent> EventUtils::DetectDraggableItemEvent(DraggableItem& target, Kind kind) {
    switch (kind) {
        case Kind::PointerClick: return target.onClick;
        case Kind::Drag: return target.onDrag;
        case Kind::BeginDrag: return target.onBeginDrag;
        case Kind::EndDrag: return target.onEndDrag;
        default: return nullptr;
    }
}

void EventUtils::AddDraggableItemListener(DraggableItem& target, Kind kind, const Action& action) {
    AddTo(DetectDraggableItemEvent(target, kind), action);
}

void EventUtils::RemoveDraggableItemListener(DraggableItem& target, Kind kind, const Action& action) {
    RemoveFrom(DetectDraggableItemEvent(target, kind), action);
}

void EventUtils::RemoveDraggableItemAllListeners(DraggableItem& target, Kind kind) {
    Empty(DetectDraggableItemEvent(target, kind));
}

Ref<DroppableItem::DragEvent> EventUtils::DetectDroppableItemEvent(DroppableItem& target, Kind kind) {
    switch (kind) {
        case Kind::PointerEnter: return target.onPointerEnter;
        case Kind::PointerExit: return target.onPointerExit;
        case Kind::Drop: return target.onDrop;
        default: return nullptr;
    }
}

void EventUtils::AddDroppableItemListener(DroppableItem& target, Kind kind, const Action& action) {
    AddTo(DetectDroppableItemEvent(target, kind), action);
}

void EventUtils::RemoveDroppableItemListener(DroppableItem& target, Kind kind, const Action& action) {
    RemoveFrom(DetectDroppableItemEvent(target, kind), action);
}

void EventUtils::RemoveDroppableItemAllListeners(DroppableItem& target, Kind kind) {
    Empty(DetectDroppableItemEvent(target, kind));
}

void EventUtils::AddEventTriggerListener(EventTrigger& trigger, Kind kind, const TriggerAction& action) {
    trigger.Add(kind, action);
}

void EventUtils::RemoveEventTriggerListener(EventTrigger& trigger, Kind kind, const TriggerAction& action) {
    RemoveEntries(trigger, kind, [&](const EventTrigger::Entry& entry) {
        entry.event->RemoveListener(action);
        return entry.event->GetListenerCount() == 0 && entry.event->GetStoredListeners().empty();
    });
}

void EventUtils::RemoveEventTriggerAllListeners(EventTrigger& trigger, Kind kind) {
    RemoveEntries(trigger, kind, [](const EventTrigger::Entry&) { return true; });
}

void EventUtils::AddClick(const Ref<Object>& target, const Action& action) {
    if (const auto button = As<ButtonEx>(target)) return button->onClick->AddListener(action);
    if (const auto trigger = As<EventTrigger>(target)) return AddListener(trigger, Kind::PointerClick, action);
    if (const auto button = As<Engine::Button>(target)) button->onClick->AddListener(action);
}

void EventUtils::RemoveClick(const Ref<Object>& target) {
    if (const auto button = As<ButtonEx>(target)) return button->onClick->RemoveAllListeners();
    if (const auto trigger = As<EventTrigger>(target))
        return RemoveEventTriggerAllListeners(*trigger, Kind::PointerClick);
    if (const auto button = As<Engine::Button>(target)) button->onClick->RemoveAllListeners();
}

void EventUtils::SetClick(const Ref<Object>& target, const Action& action) {
    RemoveClick(target);
    AddClick(target, action);
}

void EventUtils::AddLongClick(ButtonEx& target, const Action& action) {
    Require(target.onLongClick, "the long click event").AddListener(action);
}

void EventUtils::RemoveLongClick(ButtonEx& target) {
    Require(target.onLongClick, "the long click event").RemoveAllListeners();
}

void EventUtils::AddToggleChanged(Engine::Toggle& toggle, const Delegate<void(bool)>& action) {
    toggle.onValueChanged->AddListener(action);
}

void EventUtils::RemoveToggleChanged(Engine::Toggle& toggle) {
    toggle.onValueChanged->RemoveAllListeners();
}

}  // namespace Tovarin::Qor
