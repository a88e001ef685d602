/*
 * Completes the current drag when the pointer lets go over this object, and reports a dragged
 * item's entering and leaving. The item comes from the static state of DraggableItem, not from the
 * pointer event. OnDrop() announces the drop first and then ends the drag itself.
 */
#include "widgets/drag/DroppableItem.h"

#include "engine/core/FieldList.h"
#include "framework/notifications/Facade.h"
#include "widgets/RaiseEvent.h"
#include "widgets/drag/DraggableItem.h"

namespace Tovarin::Qor::UI {
namespace {

using Engine::EventKind, Engine::PointerEvent;

const Registration<DroppableItem> DroppableItemRegistration;

constexpr std::pair<const char*, Ref<DroppableItem::DragEvent> DroppableItem::*> DropEvents[] = {
    {"onDrop", &DroppableItem::onDrop},
    {"onPointerEnter", &DroppableItem::onPointerEnter},
    {"onPointerExit", &DroppableItem::onPointerExit},
};

}  // namespace

bool DroppableItem::Takes(EventKind kind) const {
    return IsOneOf(kind, {EventKind::Drop, EventKind::PointerEnter, EventKind::PointerExit});
}

void DroppableItem::OnDrop(PointerEvent& eventData) {
    const Ref<DraggableItem> item = DraggableItem::GetCurrentItem();
    if (!item) return;
    // Sent while the drag is still current, so a receiver can ask for the item and its `data`.
    Facade::Instance()->SendNotification(Events::OnDrop, item->data, Share(this));
    RaiseEvent(onDrop);
    // Must be set before OnEndDrag(), which would otherwise send the item back when backOnCancel
    // is set.
    item->dropped = true;
    item->OnEndDrag(eventData);
}

void DroppableItem::OnPointerEnter(PointerEvent&) {
    if (DraggableItem::isDragging) RaiseEvent(onPointerEnter);
}

void DroppableItem::OnPointerExit(PointerEvent&) {
    if (DraggableItem::isDragging) RaiseEvent(onPointerExit);
}

void DroppableItem::ListFields(FieldList& fields) {
    BaseMono::ListFields(fields);
    for (const auto& [name, event] : DropEvents) {
        if (this->*event) fields.Add(name, *(this->*event));
    }
}

void DroppableItem::Release() {
    for (const auto& [name, event] : DropEvents) {
        if (this->*event) (this->*event)->RemoveAllListeners();
    }
    BaseMono::Release();
}

}  // namespace Tovarin::Qor::UI
