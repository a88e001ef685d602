/*
 * Registers the rectangle, canvas group, canvas and canvas scaler classes with the Lua state, each
 * from its own unit and each with its base class named, so that inherited members need no second
 * listing. Most entries bind an engine member directly, and the free functions at the top adapt
 * the few whose engine form takes an axis index. Properties given a getter alone, such as the
 * rectangles and the root canvas, are there for scripts to read and not to assign.
 */
#include "bindings/Unit.h"
#include "bindings/engine/SceneMembers.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/canvas/CanvasScaler.h"

namespace Bindings {
namespace {

// The axis comes from a script as a plain integer, so it is checked here before it reaches the
// engine: 0 and 1 pass through, while 2 or -1 raises an error that quotes the value. The rectangle
// is left untouched in that case, because the check comes first.
void PlaceFromEdge(UiRect& self, int axis, float inset, float length) {
    if (axis != 0 && axis != 1) throw Error("an axis is 0 or 1, not {}", axis);
    self.PlaceFromEdge(axis, inset, length);
}

// Axis is fixed at compile time, which lets one template serve as the getter of two properties:
// index 0 of the size backs width and index 1 backs height. A size of (300, 50) therefore reads as
// width 300 and height 50.
template <int Axis>
float GetLength(const UiRect& self) {
    return self.GetSize()[Axis];
}

// Needs the same axis numbers as GetLength, since the two are paired in one property; a mismatch
// would make a script write one side and read back the other.
template <int Axis>
void SetLength(UiRect& self, float length) {
    self.SetLength(Axis, length);
}

}  // namespace

BRASCA_UNIT(Engine_UiRectWrap) {
    lua.Class<UiRect, Transform>("UiRect")
        .Constructor(AddTo<UiRect>, Names("object"))
        .Function("Of", &UiRect::Of, Names("object"))
        .Function("Create", &UiRect::Create, Names("name", "parent"), Defaults(nullptr))
        .Method("SetOffsets", &UiRect::SetOffsets, Names("min", "max"))
        .Method("StretchBetween", &UiRect::StretchBetween, Names("anchorMin", "anchorMax"),
                Defaults(Vector2(0), Vector2(1)))
        .Method("PlaceFromEdge", PlaceFromEdge, Names("axis", "inset", "length"))
        .Method("GetScreenBounds", &UiRect::GetScreenBounds)
        .Method("GetBoundsIn", &UiRect::GetBoundsIn, Names("space"))
        .Method("ToLocal", &UiRect::ToLocal, Names("screenPoint"))
        .Method("Contains", &UiRect::Contains, Names("screenPoint"))
        .Method("GetLocalCorners", &UiRect::GetLocalCorners)
        .Method("GetWorldCorners", &UiRect::GetWorldCorners)
        .Property("anchorMin", &UiRect::GetAnchorMin, &UiRect::SetAnchorMin)
        .Property("anchorMax", &UiRect::GetAnchorMax, &UiRect::SetAnchorMax)
        .Property("pivot", &UiRect::GetPivot, &UiRect::SetPivot)
        .Property("anchoredPosition", &UiRect::GetAnchoredPosition, &UiRect::SetAnchoredPosition)
        .Property("sizeDelta", &UiRect::GetSizeDelta, &UiRect::SetSizeDelta)
        .Property("offsetMin", &UiRect::GetOffsetMin, &UiRect::SetOffsetMin)
        .Property("offsetMax", &UiRect::GetOffsetMax, &UiRect::SetOffsetMax)
        .Property("size", &UiRect::GetSize, &UiRect::SetSize)
        .Property("width", GetLength<0>, SetLength<0>)
        .Property("height", GetLength<1>, SetLength<1>)
        .Property("rect", &UiRect::GetRect)
        .Property("parentRect", &UiRect::GetParentRect);
}

BRASCA_UNIT(Engine_Pointer_UiBehaviourWrap) {
    // IsDestroyed is registered as a function with an explicit self, and takes a Ref instead of a
    // reference, so the question can still be asked when there is no live object to call a method
    // on.
    lua.Class<UiBehaviour, ScriptComponent>("UiBehaviour")
        .Method("IsActive", &UiBehaviour::IsActiveAndEnabled)
        // A destroyed one reads as nil, which is as gone.
        .Function(
            "IsDestroyed", [](const Ref<UiBehaviour>& self) { return !Alive(self); }, Names("self"))
        .Property("uiRect", &UiBehaviour::GetUiRect);
}

BRASCA_UNIT(Engine_CanvasGroupWrap) {
    lua.Class<CanvasGroup, Component>("CanvasGroup")
        .Constructor(AddTo<CanvasGroup>, Names("object"))
        .Property("alpha", &CanvasGroup::GetAlpha, &CanvasGroup::SetAlpha)
        .Property("isInteractable", &CanvasGroup::IsInteractable, &CanvasGroup::SetInteractable)
        .Property("blocksRayCasts", &CanvasGroup::BlocksRayCasts, &CanvasGroup::SetBlocksRayCasts)
        .Property("ignoresParentGroups", &CanvasGroup::IgnoresParentGroups, &CanvasGroup::SetIgnoresParentGroups);
}

BRASCA_UNIT(Engine_CanvasWrap) {
    lua.Class<Canvas, UiBehaviour>("Canvas")
        .Function("Around", &Canvas::Around, Names("object"))
        .Property("isRoot", &Canvas::IsRoot)
        .Property("root", &Canvas::GetRoot)
        .Property("isOverrideSorting", &Canvas::IsOverrideSorting, &Canvas::SetOverrideSorting)
        .Property("sortingOrder", &Canvas::GetSortingOrder, &Canvas::SetSortingOrder)
        .Property("scaleFactor", &Canvas::GetScaleFactor);
}

BRASCA_UNIT(Engine_UI_CanvasScalerWrap) {
    // These settings are bound straight to data members, so an assignment from a script passes
    // through no setter of the scaler. The canvas differs: its own scaleFactor has a getter only.
    lua.Class<CanvasScaler, UiBehaviour>("CanvasScaler")
        .Field("mode", &CanvasScaler::mode)
        .Field("scaleFactor", &CanvasScaler::scaleFactor)
        .Field("referenceResolution", &CanvasScaler::referenceResolution)
        .Field("fit", &CanvasScaler::fit)
        .Field("match", &CanvasScaler::match);
    lua.Enumeration<CanvasScaler::Mode>("CanvasScaler.Mode");
    lua.Enumeration<CanvasScaler::Fit>("CanvasScaler.Fit");
}

}  // namespace Bindings
