/*
 * Turns a kind and a general event into a call of the matching handler, and checks on the way that
 * pointer and navigation handlers get the type of data that they work on.
 */
#include "engine/ui/events/IEventReceiver.h"

namespace Engine {
namespace {

// The cast is checked at run time, so a kind sent with the wrong data, such as a drag with a plain
// `EventData`, ends here and not in a handler that reads fields which are not there.
template <class Event>
Event& Expect(EventData& event) {
    return Require(dynamic_cast<Event*>(&event), TypeOf<Event>().GetShortName());
}

}  // namespace

void IEventReceiver::Receive(EventKind kind, EventData& event) {
    switch (kind) {
        case EventKind::PointerEnter: return OnPointerEnter(Expect<PointerEvent>(event));
        case EventKind::PointerExit: return OnPointerExit(Expect<PointerEvent>(event));
        case EventKind::PointerDown: return OnPointerDown(Expect<PointerEvent>(event));
        case EventKind::PointerUp: return OnPointerUp(Expect<PointerEvent>(event));
        case EventKind::PointerClick: return OnPointerClick(Expect<PointerEvent>(event));
        case EventKind::PrepareDrag: return OnPrepareDrag(Expect<PointerEvent>(event));
        case EventKind::BeginDrag: return OnBeginDrag(Expect<PointerEvent>(event));
        case EventKind::Drag: return OnDrag(Expect<PointerEvent>(event));
        case EventKind::EndDrag: return OnEndDrag(Expect<PointerEvent>(event));
        case EventKind::Drop: return OnDrop(Expect<PointerEvent>(event));
        case EventKind::Scroll: return OnScroll(Expect<PointerEvent>(event));
        // From here to `WhileSelected` the handlers take the base type, so they need no cast.
        case EventKind::Select: return OnSelect(event);
        case EventKind::Deselect: return OnDeselect(event);
        case EventKind::Submit: return OnSubmit(event);
        case EventKind::Cancel: return OnCancel(event);
        case EventKind::WhileSelected: return WhileSelected(event);
        case EventKind::Navigate: return OnNavigate(Expect<NavigationEvent>(event));
    }
}

}  // namespace Engine
