#pragma once

#include "engine/ui/events/EventTrigger.h"
#include "widgets/buttons/ButtonEx.h"
#include "widgets/drag/DraggableItem.h"
#include "widgets/drag/DroppableItem.h"

namespace Engine {
class Toggle;
}

namespace Tovarin::Qor {

/// Attaches actions to a view's controls, and detaches them.
class EventUtils {
public:
    using Kind = Engine::EventKind;
    using TriggerAction = Engine::EventTrigger::Event::Listener;

    // For a button, a draggable item, a droppable item or an event trigger, tested in that order; any other target is
    // ignored.
    static void AddListener(const Ref<Object>& target, Kind kind, const Action& action);
    static void RemoveListener(const Ref<Object>& target, Kind kind, const Action& action);
    static void RemoveAllListeners(const Ref<Object>& target, Kind kind);

    /// Null for a kind that the button does not answer to, which the three below ignore, and for an event that a script
    /// set to nil, which adding to raises an error for and removing from passes over.
    static Ref<UI::ButtonEx::ButtonClickedEvent> DetectButtonEvent(UI::ButtonEx& target, Kind kind);
    static void AddButtonListener(UI::ButtonEx& target, Kind kind, const Action& action);
    static void RemoveButtonListener(UI::ButtonEx& target, Kind kind, const Action& action);
    static void RemoveButtonAllListeners(UI::ButtonEx& target, Kind kind);

    /// The same for the items of drag and drop.
    static Ref<UI::DraggableItem::DragEvent> DetectDraggableItemEvent(UI::DraggableItem& target, Kind kind);
    static void AddDraggableItemListener(UI::DraggableItem& target, Kind kind, const Action& action);
    static void RemoveDraggableItemListener(UI::DraggableItem& target, Kind kind, const Action& action);
    static void RemoveDraggableItemAllListeners(UI::DraggableItem& target, Kind kind);
    static Ref<UI::DroppableItem::DragEvent> DetectDroppableItemEvent(UI::DroppableItem& target, Kind kind);
    static void AddDroppableItemListener(UI::DroppableItem& target, Kind kind, const Action& action);
    static void RemoveDroppableItemListener(UI::DroppableItem& target, Kind kind, const Action& action);
    static void RemoveDroppableItemAllListeners(UI::DroppableItem& target, Kind kind);

    /// Each call appends an entry of its own.
    static void AddEventTriggerListener(Engine::EventTrigger& trigger, Kind kind, const TriggerAction& action);
    static void RemoveEventTriggerListener(Engine::EventTrigger& trigger, Kind kind, const TriggerAction& action);
    static void RemoveEventTriggerAllListeners(Engine::EventTrigger& trigger, Kind kind);

    // These three take an extended button, an event trigger or the engine's plain button, and pass over anything else.
    static void AddClick(const Ref<Object>& target, const Action& action);
    static void RemoveClick(const Ref<Object>& target);

    /// Makes it the only click action, as a pooled view needs.
    static void SetClick(const Ref<Object>& target, const Action& action);

    static void AddLongClick(UI::ButtonEx& target, const Action& action);
    static void RemoveLongClick(UI::ButtonEx& target);

    static void AddToggleChanged(Engine::Toggle& toggle, const Delegate<void(bool)>& action);
    static void RemoveToggleChanged(Engine::Toggle& toggle);
};

}  // namespace Tovarin::Qor
