/*
 * Checks where layout puts rectangles: anchors and canvas scaling, reparenting, rows, fitted
 * columns and grids. The tests build a small tree on the shared stage, change a setting, step a
 * frame where groups or the scaler must react, and then compare screen bounds. Expected rectangles
 * have their origin at the lower left with y pointing up, so padding from the top lowers a child's
 * y. The numbers assume the stage starts as an 800 by 600 screen.
 */
#include <gmock/gmock.h>

#include "engine/ui/canvas/CanvasScaler.h"
#include "engine/ui/canvas/Canvases.h"
#include "engine/ui/layout/GridLayoutGroup.h"
#include "engine/ui/layout/LayoutElement.h"
#include "engine/ui/layout/LineLayoutGroup.h"
#include "engine/ui/layout/SizeFitter.h"
#include "engine/ui/text/UiText.h"
#include "support/Frames.h"
#include "support/Near.h"
#include "support/UiStage.h"

namespace Engine {
namespace {

using Testing::Frames;
using Testing::Near;

// Gives the place in screen pixels, after canvas scaling, whereas GetSize on the same rect stays
// in canvas units. It looks up the UiRect beside the component, so groups and plain elements can
// be passed alike.
Rect PlaceOf(const Ref<Component>& component) {
    return component->GetComponent<UiRect>()->GetScreenBounds();
}

class Laying : public testing::Test, public Testing::UiStage {
protected:
    // Heights are the same for each child (least 10, preferred 20), so the tests vary only widths.
    // A negative flexible size claims no share of leftover space.
    Ref<LayoutElement> AddWish(const Ref<Component>& group, float min, float preferred, float flexible = -1) {
        auto element = Add<LayoutElement>({}, group);
        element->SetMinSize({min, 10});
        element->SetPreferredSize({preferred, 20});
        element->SetFlexibleSize({flexible, -1});
        return element;
    }
};

TEST_F(Laying, ARectFollowsItsAnchorsAndTheCanvasTheScreen) {
    const auto bar = Add({});
    // The anchors span the left half of the top edge, 0 to 400. The offsets then pull both sides
    // in by 10 and drop the lower edge by 50, which gives x 10, width 380 and y 550.
    bar->StretchBetween({0, 1}, {0.5f, 1});
    bar->SetOffsets({10, -50}, {-10, 0});
    EXPECT_THAT(PlaceOf(bar), Near(Rect{10, 550, 380, 50}));

    const auto scaler = root->AddComponent<CanvasScaler>();
    scaler->mode = CanvasScaler::Mode::ScaleWithScreenSize;
    scaler->referenceResolution = {800, 600};
    // A match of 1 scales by height alone: 1200 / 600 = 2, so the canvas is 1000 by 600 units. The
    // bar is 500 - 20 = 480 units wide, or 960 pixels.
    scaler->match = 1;
    Screen::SetResolution(2000, 1200, true);
    Frames::Step();
    EXPECT_THAT(PlaceOf(bar), Near(Rect{20, 1100, 960, 100}));
    EXPECT_THAT(bar->GetSize(), Near(Vector2(480, 50)));
}

TEST_F(Laying, MovingOrReparentingARectKeepsItsTwoPositionsInStep) {
    const auto parent = Add({100, 100, 200, 200}), child = Add({10, 10, 20, 20});
    // Reparenting keeps the place on screen, so the anchored position has to change: the child's
    // centre at 20 is 80 short of the parent's corner at 100.
    child->GetSceneObject().SetParent(&parent->GetSceneObject());
    EXPECT_THAT(child->GetAnchoredPosition(), Near(Vector2(-80, -80)));
    child->SetPosition({150, 150, 0});
    // The child's centre at 150 lies 50 from the parent's corner. Moving that corner to 0 carries
    // the child along to 50, so its rectangle starts at 40.
    parent->SetOffsetMin({0, 0});
    EXPECT_THAT(PlaceOf(child), Near(Rect{40, 40, 20, 20}));
    EXPECT_THAT(PlaceOf(child->GetSceneObject().Copy(root.get())->GetComponent<UiRect>()), Near(Rect{40, 40, 20, 20}));
}

TEST_F(Laying, ARowGrantsLeastThenPreferredThenFlexibleSizes) {
    const auto row = Add<HorizontalLayoutGroup>({0, 0, 100, 50});
    row->SetPadding({.left = 5, .right = 5, .top = 10});
    row->SetSpacing(10);
    row->SetChildAlignment(TextAnchor::MiddleLeft);
    const auto a = AddWish(row, 10, 50), b = AddWish(row, 30, 50, 1);

    // Padding takes 10 of the width and spacing another 10. At 20 nothing is left, so both get
    // their least sizes and overflow. At 90 the 70 left lie halfway between the least total of 40
    // and the preferred 100, so each goes half way: 30 and 40. At 200 the 80 beyond the preferred
    // total go to b, the only flexible child.
    const std::tuple<float, Rect, Rect> cases[] = {
        {20, {5, 10, 10, 20}, {25, 10, 30, 20}},
        {90, {5, 10, 30, 20}, {45, 10, 40, 20}},
        {200, {5, 10, 50, 20}, {65, 10, 130, 20}},
    };
    for (const auto& [width, first, second] : cases) {
        row->GetUiRect().SetOffsetMax({width, 50});
        Frames::Step();
        EXPECT_THAT(PlaceOf(a), Near(first)) << width;
        EXPECT_THAT(PlaceOf(b), Near(second)) << width;
    }

    // An inactive child takes neither width nor spacing, so b gets all 190 between the paddings.
    a->GetSceneObject().SetActive(false);
    Frames::Step();
    EXPECT_THAT(PlaceOf(b), Near(Rect{5, 10, 190, 20}));
}

TEST_F(Laying, AFittedColumnGrowsWithItsWrappedTextInOneRebuild) {
    const auto column = Add<VerticalLayoutGroup>({0, 0, 100, 10});
    // Axis 1 is the vertical one: the width stays 100, so text wraps to it and only the height
    // follows.
    column->GetSceneObject().AddComponent<SizeFitter>()->SetFit(1, SizeFitter::Fit::Preferred);
    const auto inner = Add<VerticalLayoutGroup>({}, column);
    const auto label = Add<UiText>({}, inner);
    // This sibling adds its preferred height of 20, the constant in both expected sizes.
    AddWish(column, 0, 0);
    label->SetText("one");
    Frames::Step();
    const float line = label->GetUiRect().GetSize().y;
    EXPECT_EQ(column->GetUiRect().GetSize().y, line + 20);

    const auto before = Canvases::GetRebuildCounts();
    label->SetText("substitution substitution substitution");
    // Three frames give a late second pass the chance to show up. The height has to travel from
    // label to inner group to column within a single layout rebuild, and the text mesh is built
    // once.
    Frames::Step(3);
    EXPECT_EQ(column->GetUiRect().GetSize(), Vector2(100, 3 * line + 20));
    EXPECT_EQ(Canvases::GetRebuildCounts().layouts - before.layouts, 1);
    EXPECT_EQ(Canvases::GetRebuildCounts().meshes - before.meshes, 1);
}

TEST_F(Laying, AGridFillsLinesFromItsCorner) {
    const auto grid = Add<GridLayoutGroup>({0, 0, 110, 100});
    grid->SetCellSize({30, 20});
    grid->SetSpacing({10, 5});
    // An ignored child takes no cell. If it did, the rect called fourth would be the fifth and
    // land one column further on.
    Add<LayoutElement>({}, grid)->SetIgnoresLayout(true);
    Ref<UiRect> fourth;
    for (int i = 0; i < 4; ++i) fourth = Add({}, grid);
    Frames::Step();
    // Three columns fit, since 3 * 30 + 2 * 10 = 110. The fourth cell therefore opens the second
    // row, at y = 100 - 20 - 5 - 20 = 55.
    EXPECT_THAT(PlaceOf(fourth), Near(Rect{0, 55, 30, 20}));
    EXPECT_EQ(Layout::Measure(grid->GetUiRect(), 1).preferred, 45);

    grid->SetConstraint(GridLayoutGroup::Constraint::FixedRowCount);
    grid->SetConstraintCount(3);
    grid->SetFillsColumnsFirst(true);
    grid->SetStartCorner(GridLayoutGroup::Corner::LowerLeft);
    Frames::Step();
    // Columns of three fill upwards, so the fourth cell starts the second column at x 40. The
    // block is 3 * 20 + 2 * 5 = 70 high and hangs from the top, so its lowest row is at y 30.
    EXPECT_THAT(PlaceOf(fourth), Near(Rect{40, 30, 30, 20}));

    grid->SetConstraint(GridLayoutGroup::Constraint::Flexible);
    // With no cell size and no spacing, the number of cells that fit cannot come from dividing by
    // their sum. The grid must still place its children, all at one point.
    grid->SetCellSize({});
    grid->SetSpacing({});
    Frames::Step();
    EXPECT_THAT(PlaceOf(fourth), Near(Rect{0, 100, 0, 0}));
}

}  // namespace
}  // namespace Engine
