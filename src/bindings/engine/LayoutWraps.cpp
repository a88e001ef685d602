/*
 * Exposes the layout library, the layout groups, the layout element and the size fitter to
 * scripts. The engine keeps several settings and measurements by axis, with 0 for horizontal and 1
 * for vertical, whereas scripts see named properties or a Vector2. Two templates do that
 * conversion, and the rest binds directly. The groups form a chain, so padding and child alignment
 * are registered once at its root.
 */
#include "bindings/Unit.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/layout/GridLayoutGroup.h"
#include "engine/ui/layout/LayoutElement.h"
#include "engine/ui/layout/LineLayoutGroup.h"
#include "engine/ui/layout/SizeFitter.h"

namespace Bindings {
namespace {

/// A pair of properties for a setting that the class keeps by axis.
template <auto Get, auto Set, class T>
void AddByAxis(ClassTable<T>& table, const char* horizontal, const char* vertical) {
    using Setting = std::invoke_result_t<decltype(Get), T&, int>;
    // Get and Set are member pointers passed as template arguments, so the lambdas capture
    // nothing. Setting is deduced from what Get returns, which lets one helper serve any type of
    // setting. The horizontal name must come first: it is bound to axis 0 and the vertical name to
    // axis 1.
    table
        .Property(
            horizontal, [](T& self) { return (self.*Get)(0); }, [](T& self, Setting value) { (self.*Set)(0, value); })
        .Property(
            vertical, [](T& self) { return (self.*Get)(1); }, [](T& self, Setting value) { (self.*Set)(1, value); });
}

// Measures the rectangle once for each axis and picks the same field from both results. Wish
// selects that field, so one template backs both size functions: minimum lengths of 40 on axis 0
// and 20 on axis 1 come back as (40, 20).
template <float LayoutSize::*Wish>
Vector2 Measure(const UiRect& rect) {
    return {Layout::Measure(rect, 0).*Wish, Layout::Measure(rect, 1).*Wish};
}

}  // namespace

BRASCA_UNIT(Engine_UI_LayoutWrap) {
    lua.Library("Layout")
        .Function("Rebuild", &Layout::Rebuild, Names("root"))
        .Function("MarkDirty", &Layout::MarkDirty, Names("rect"))
        .Function("GetMinSize", Measure<&LayoutSize::min>, Names("rect"))
        .Function("GetPreferredSize", Measure<&LayoutSize::preferred>, Names("rect"));
}

BRASCA_UNIT(Engine_PaddingWrap) {
    // All four sides default to 0, so trailing arguments can be left out. The order is left,
    // right, top, bottom: Padding(8, 8) pads the two sides and leaves top and bottom at 0.
    lua.Class<Padding>("Padding")
        .Constructor(New<float, float, float, float>(), Names("left", "right", "top", "bottom"), Defaults(0, 0, 0, 0))
        .Field("left", &Padding::left)
        .Field("right", &Padding::right)
        .Field("top", &Padding::top)
        .Field("bottom", &Padding::bottom);
}

BRASCA_UNIT(Engine_UI_LayoutGroupWrap) {
    lua.Class<LayoutGroup, UiBehaviour>("LayoutGroup")
        .Property("padding", &LayoutGroup::GetPadding, &LayoutGroup::SetPadding)
        .Property("childAlignment", &LayoutGroup::GetChildAlignment, &LayoutGroup::SetChildAlignment);
}

BRASCA_UNIT(Engine_UI_LineLayoutGroupWrap) {
    using Line = LineLayoutGroup;
    auto table = lua.Class<Line, LayoutGroup>("LineLayoutGroup");
    table.Property("spacing", &Line::GetSpacing, &Line::SetSpacing);
    // ControlsSize and Expands each take an axis in the engine, and each becomes a width and a
    // height property. Both belong to the line group, whichever way the line runs.
    AddByAxis<&Line::ControlsSize, &Line::SetControlsSize>(table, "controlsWidth", "controlsHeight");
    AddByAxis<&Line::Expands, &Line::SetExpands>(table, "expandsWidth", "expandsHeight");
}

BRASCA_UNIT(Engine_UI_VerticalLayoutGroupWrap) {
    // Nothing is added here. Spacing and the per-axis properties come from LineLayoutGroup, and
    // padding from LayoutGroup above it; the same holds for the horizontal group.
    lua.Class<VerticalLayoutGroup, LineLayoutGroup>("VerticalLayoutGroup");
}

BRASCA_UNIT(Engine_UI_HorizontalLayoutGroupWrap) {
    lua.Class<HorizontalLayoutGroup, LineLayoutGroup>("HorizontalLayoutGroup");
}

BRASCA_UNIT(Engine_UI_GridLayoutGroupWrap) {
    using Grid = GridLayoutGroup;
    lua.Class<Grid, LayoutGroup>("GridLayoutGroup")
        .Property("cellSize", &Grid::GetCellSize, &Grid::SetCellSize)
        .Property("spacing", &Grid::GetSpacing, &Grid::SetSpacing)
        .Property("startCorner", &Grid::GetStartCorner, &Grid::SetStartCorner)
        .Property("fillsColumnsFirst", &Grid::FillsColumnsFirst, &Grid::SetFillsColumnsFirst)
        .Property("constraint", &Grid::GetConstraint, &Grid::SetConstraint)
        .Property("constraintCount", &Grid::GetConstraintCount, &Grid::SetConstraintCount);
    lua.Enumeration<Grid::Corner>("GridLayoutGroup.Corner");
    lua.Enumeration<Grid::Constraint>("GridLayoutGroup.Constraint");
}

BRASCA_UNIT(Engine_UI_LayoutElementWrap) {
    // The three sizes are whole Vector2 values here, so changing one axis from a script means
    // reading the value, changing it and assigning it back.
    lua.Class<LayoutElement, UiBehaviour>("LayoutElement")
        .Property("minSize", &LayoutElement::GetMinSize, &LayoutElement::SetMinSize)
        .Property("preferredSize", &LayoutElement::GetPreferredSize, &LayoutElement::SetPreferredSize)
        .Property("flexibleSize", &LayoutElement::GetFlexibleSize, &LayoutElement::SetFlexibleSize)
        .Property("ignoresLayout", &LayoutElement::IgnoresLayout, &LayoutElement::SetIgnoresLayout);
}

BRASCA_UNIT(Engine_UI_SizeFitterWrap) {
    auto table = lua.Class<SizeFitter, UiBehaviour>("SizeFitter");
    // The value type follows from GetFit, so no separate helper is needed for this setting, and
    // each axis can be given its own fit.
    AddByAxis<&SizeFitter::GetFit, &SizeFitter::SetFit>(table, "horizontalFit", "verticalFit");
    lua.Enumeration<SizeFitter::Fit>("SizeFitter.Fit");
}

}  // namespace Bindings
