#pragma once

#include "engine/ui/events/EventData.h"
#include "engine/ui/events/EventKind.h"

namespace Engine {

/// A behaviour that the event system talks to while it is active and enabled.
class IEventReceiver {
public:
    virtual ~IEventReceiver() = default;

    /// A pointer event of a kind that no component of an object takes goes on to its parent.
    virtual bool Takes(EventKind kind) const = 0;

    /// Calls the handler of that kind. Throws when the data is not what the handler needs.
    virtual void Receive(EventKind kind, EventData& event);

    virtual void OnPointerEnter(PointerEvent&) {}
    virtual void OnPointerExit(PointerEvent&) {}
    virtual void OnPointerDown(PointerEvent&) {}
    virtual void OnPointerUp(PointerEvent&) {}
    virtual void OnPointerClick(PointerEvent&) {}
    virtual void OnPrepareDrag(PointerEvent&) {}
    virtual void OnBeginDrag(PointerEvent&) {}
    virtual void OnDrag(PointerEvent&) {}
    virtual void OnEndDrag(PointerEvent&) {}
    virtual void OnDrop(PointerEvent&) {}
    virtual void OnScroll(PointerEvent&) {}
    virtual void OnSelect(EventData&) {}
    virtual void OnDeselect(EventData&) {}
    virtual void WhileSelected(EventData&) {}
    virtual void OnNavigate(NavigationEvent&) {}
    virtual void OnSubmit(EventData&) {}
    virtual void OnCancel(EventData&) {}
};

}  // namespace Engine
