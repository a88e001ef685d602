#include "bindings/Unit.h"
#include "engine/ui/UiRect.h"
#include "widgets/drag/DraggableItem.h"

namespace Bindings {

using Tovarin::Qor::UI::DraggableItem;

BRASCA_UNIT(Tovarin_Qor_UI_DraggableItemWrap) {
    lua.Class<DraggableItem, BaseMono>("DraggableItem")
        .Method("MoveTo", &DraggableItem::MoveTo, Names("targetPos", "onComplete"), Defaults(nullptr))
        .Method("OnBeginDrag", &DraggableItem::OnBeginDrag, Names("eventData"))
        .Method("OnDrag", &DraggableItem::OnDrag, Names("eventData"))
        .Method("Back", &DraggableItem::Back)
        .Method("OnEndDrag", &DraggableItem::OnEndDrag, Names("eventData"))
        .Method("OnPointerClick", &DraggableItem::OnPointerClick, Names("eventData"))
        .StaticProperty("Name", [] { return std::string(DraggableItem::Name); })
        .StaticField("layer", &DraggableItem::layer)
        .Field("objectToDrag", &DraggableItem::objectToDrag)
        .Field("clone", &DraggableItem::clone)
        .Field("mouseOffset", &DraggableItem::mouseOffset)
        .Field("touchOffset", &DraggableItem::touchOffset)
        .Field("backOnCancel", &DraggableItem::backOnCancel)
        .Field("moveDuration", &DraggableItem::moveDuration)
        .Field("startCondition", &DraggableItem::startCondition)
        .Field("startPower", &DraggableItem::startPower)
        .Field("dropped", &DraggableItem::dropped)
        .StaticProperty("currentItem", &DraggableItem::GetCurrentItem)
        .StaticProperty("isDragging", [] { return DraggableItem::isDragging; })
        .StaticProperty("isBegin", [] { return DraggableItem::isBegin; })
        .Field("data", &DraggableItem::data)
        .Field("onBeginDrag", &DraggableItem::onBeginDrag)
        .Field("onEndDrag", &DraggableItem::onEndDrag)
        .Field("onDrag", &DraggableItem::onDrag)
        .Field("onClick", &DraggableItem::onClick)
        .Property("dragTransform", &DraggableItem::GetDragTransform);
}

}  // namespace Bindings
