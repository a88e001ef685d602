#include "bindings/Unit.h"
#include "engine/ui/controls/ScrollView.h"
#include "widgets/buttons/ButtonEx.h"
#include "widgets/lists/ScrollViewFlow.h"
#include "widgets/lists/ScrollViewReused.h"

namespace Bindings {

using namespace Tovarin::Qor;
using UI::DataProvider, UI::ScrollViewFlow, UI::ScrollViewReused;

BRASCA_UNIT(Tovarin_Qor_UI_ScrollViewReusedWrap) {
    lua.Class<ScrollViewReused, BaseMono>("ScrollViewReused")
        .Method("Scroll", &ScrollViewReused::Scroll, Names("step"))
        .Method("ScrollTo", &ScrollViewReused::ScrollTo, Names("index"))
        .Method("Initialize", &ScrollViewReused::Initialize)
        .Method("Refresh", &ScrollViewReused::Refresh)
        .Method("SetPosition", &ScrollViewReused::SetPosition, Names("position"))
        .Method("AddItem", &ScrollViewReused::AddItem, Names("itemIndex"))
        .Method("UpdateItem", &ScrollViewReused::UpdateItem, Names("itemIndex"))
        .Method("DelItem", &ScrollViewReused::DelItem, Names("itemIndex"))
        .Method("GetItem", &ScrollViewReused::GetItem, Names("index"))
        .Method("GetItemByDataIndex", &ScrollViewReused::GetItemByDataIndex, Names("itemIndex"))
        .Method("GetLocalPositionByIndex", &ScrollViewReused::GetLocalPositionByIndex, Names("index"))
        .Field("layout", &ScrollViewReused::layout)
        .Field("maxPerLine", &ScrollViewReused::maxPerLine)
        .Field("paddingLeft", &ScrollViewReused::paddingLeft)
        .Field("paddingRight", &ScrollViewReused::paddingRight)
        .Field("paddingTop", &ScrollViewReused::paddingTop)
        .Field("paddingBottom", &ScrollViewReused::paddingBottom)
        .Field("controlChildSize", &ScrollViewReused::controlChildSize)
        .Field("childWidthSpace", &ScrollViewReused::childWidthSpace)
        .Field("childHeightSpace", &ScrollViewReused::childHeightSpace)
        .Field("forceChildWidth", &ScrollViewReused::forceChildWidth)
        .Field("forceChildHeight", &ScrollViewReused::forceChildHeight)
        .Field("minLineCount", &ScrollViewReused::minLineCount)
        .Field("maxLineCount", &ScrollViewReused::maxLineCount)
        .Field("enableScale", &ScrollViewReused::enableScale)
        .Field("updateSiblingIndex", &ScrollViewReused::updateSiblingIndex)
        .Field("scalePivot", &ScrollViewReused::scalePivot)
        .Field("minScale", &ScrollViewReused::minScale)
        .Field("maxScale", &ScrollViewReused::maxScale)
        .Field("minAlpha", &ScrollViewReused::minAlpha)
        .Field("maxAlpha", &ScrollViewReused::maxAlpha)
        .Field("scrollRect", &ScrollViewReused::scrollRect)
        .Field("scrollStep", &ScrollViewReused::scrollStep)
        .Field("scrollDuration", &ScrollViewReused::scrollDuration)
        .Field("backwardButton", &ScrollViewReused::backwardButton)
        .Field("forwardButton", &ScrollViewReused::forwardButton)
        .Field("renderSpeed", &ScrollViewReused::renderSpeed)
        .Field("onInitItem", &ScrollViewReused::onInitItem)
        .Field("onReclaimItem", &ScrollViewReused::onReclaimItem)
        .Property("itemPrefab", &ScrollViewReused::GetItemPrefab, &ScrollViewReused::SetItemPrefab)
        .Property("dataProvider", &ScrollViewReused::GetDataProvider, &ScrollViewReused::SetDataProvider);
}

BRASCA_UNIT(Tovarin_Qor_UI_ScrollViewFlowWrap) {
    lua.Class<ScrollViewFlow, BaseMono>("ScrollViewFlow")
        .Method("Initialize", &ScrollViewFlow::Initialize)
        .Method("Refresh", &ScrollViewFlow::Refresh)
        .Method("AddItem", &ScrollViewFlow::AddItem, Names("itemIndex"))
        .Method("DelItem", &ScrollViewFlow::DelItem, Names("itemIndex"))
        .Method("GetItem", &ScrollViewFlow::GetItem, Names("index"))
        .Method("EnqueueData", &ScrollViewFlow::EnqueueData, Names("data"))
        .Method("ClearData", &ScrollViewFlow::ClearData)
        .Method("GetItemByDataIndex", &ScrollViewFlow::GetItemByDataIndex, Names("itemIndex"))
        .Field("layout", &ScrollViewFlow::layout)
        .Field("lineCount", &ScrollViewFlow::lineCount)
        .Field("cellWidthSpace", &ScrollViewFlow::cellWidthSpace)
        .Field("cellHeightSpace", &ScrollViewFlow::cellHeightSpace)
        .Field("scrollRect", &ScrollViewFlow::scrollRect)
        .Field("scrollStep", &ScrollViewFlow::scrollStep)
        .Field("scrollDuration", &ScrollViewFlow::scrollDuration)
        .Field("renderSpeed", &ScrollViewFlow::renderSpeed)
        .Field("onInitItem", &ScrollViewFlow::onInitItem)
        .Field("onReclaimItem", &ScrollViewFlow::onReclaimItem)
        .Property("itemPrefab", &ScrollViewFlow::GetItemPrefab, &ScrollViewFlow::SetItemPrefab)
        .Property("dataProvider", &ScrollViewFlow::GetDataProvider, &ScrollViewFlow::SetDataProvider);
}

BRASCA_UNIT(Tovarin_Qor_UI_DataProviderWrap) {
    lua.Class<DataProvider, EventDispatcher>("DataProvider")
        .Method("Get", &DataProvider::Get, Names("itemIndex"))
        .Method("Add", &DataProvider::Add, Names("itemData"))
        .Method("Set", &DataProvider::Set, Names("itemIndex", "itemData"))
        .Method("RemoveAt", &DataProvider::RemoveAt, Names("itemIndex"))
        .Method("Insert", &DataProvider::Insert, Names("itemIndex", "itemData"))
        .Constructor(New<>())
        .Constructor(New<Ref<DataList>>(), Names("list"))
        .Property("Count", &DataProvider::Count);
}

}  // namespace Bindings
