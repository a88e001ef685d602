/*
 * Lays children out in a grid of equal cells. CountCells turns the number of children, the
 * constraint and the present room into columns and rows; Measure makes wished lengths of those
 * counts, and ArrangeChildren makes places. Axis 0 is horizontal and 1 vertical, and
 * `_fillsColumnsFirst` serves as an axis too: false makes a line a row, true a column.
 */
#include "engine/ui/layout/GridLayoutGroup.h"

#include <algorithm>

#include "engine/core/FieldList.h"

namespace Engine {
namespace {

const Registration<GridLayoutGroup> GridLayoutGroupRegistration;

/// So that cells which fill a line exactly are not pushed out by rounding.
constexpr float Slack = 1e-3f;

}  // namespace

std::span<const EnumEntry> EnumEntries(GridLayoutGroup::Corner) {
    using enum GridLayoutGroup::Corner;
    static constexpr EnumEntry Entries[] = {
        {"UpperLeft", UpperLeft}, {"UpperRight", UpperRight}, {"LowerLeft", LowerLeft}, {"LowerRight", LowerRight}};
    return Entries;
}

std::span<const EnumEntry> EnumEntries(GridLayoutGroup::Constraint) {
    using enum GridLayoutGroup::Constraint;
    static constexpr EnumEntry Entries[] = {
        {"Flexible", Flexible}, {"FixedColumnCount", FixedColumnCount}, {"FixedRowCount", FixedRowCount}};
    return Entries;
}

LayoutSize GridLayoutGroup::Measure(int axis) {
    const int cells = CountCells(static_cast<int>(GetItems().size()))[axis];
    // Only the axis along which a flexible grid wraps can shrink to one cell. Its preferred length
    // still covers the cells that fit at the present size.
    const bool canWrap = _constraint == Constraint::Flexible && axis == _fillsColumnsFirst;
    const float padding = GetPadding().Along(axis);
    return {padding + LengthOf(canWrap ? std::min(cells, 1) : cells, axis), padding + LengthOf(cells, axis)};
}

void GridLayoutGroup::ListFields(FieldList& fields) {
    LayoutGroup::ListFields(fields);
    fields.Add("cellSize", _cellSize).Add("spacing", _spacing).Add("startCorner", _startCorner);
    fields.Add("columnsFirst", _fillsColumnsFirst)
        .Add("constraint", _constraint)
        .Add("constraintCount", _constraintCount);
}

// A cell's column may depend on the height, so the second pass places both ways again.
void GridLayoutGroup::ArrangeChildren(int lastAxis) {
    const auto items = GetItems();
    const glm::ivec2 cells = CountCells(static_cast<int>(items.size()));
    const int lineAxis = _fillsColumnsFirst;
    const bool isReversed[] = {_startCorner == Corner::UpperRight || _startCorner == Corner::LowerRight,
                               _startCorner == Corner::LowerLeft || _startCorner == Corner::LowerRight};
    for (int axis = 0; axis <= lastAxis; ++axis) {
        const float inset = GetInset(axis, LengthOf(cells[axis], axis));
        for (int i = 0; i < std::ssize(items); ++i) {
            const int cell = axis == lineAxis ? i % cells[lineAxis] : i / cells[lineAxis];
            const auto place = static_cast<float>(isReversed[axis] ? cells[axis] - 1 - cell : cell);
            items[i]->PlaceFromEdge(axis, inset + place * (_cellSize[axis] + _spacing[axis]), _cellSize[axis]);
        }
    }
}

glm::ivec2 GridLayoutGroup::CountCells(int itemCount) const {
    // The clamp below needs an upper bound of at least 1.
    if (itemCount == 0) return {};
    const bool isFlexible = _constraint == Constraint::Flexible;
    const int axis = isFlexible ? _fillsColumnsFirst : _constraint == Constraint::FixedRowCount;
    // A line has one gap fewer than cells, so one spacing is added before dividing: room 320,
    // cells of 100 and spacing 10 give 330 / 110 = 3.
    const int fitting = Truncate((GetRoom(axis) + _spacing[axis] + Slack) / (_cellSize[axis] + _spacing[axis]));

    glm::ivec2 cells;
    cells[axis] = std::clamp(isFlexible ? fitting : _constraintCount, 1, itemCount);
    // Rounds up, so 7 children in 3 columns take (7 + 2) / 3 = 3 rows.
    cells[1 - axis] = (itemCount + cells[axis] - 1) / cells[axis];
    return cells;
}

float GridLayoutGroup::LengthOf(int cells, int axis) const {
    return cells == 0 ? 0 : static_cast<float>(cells) * (_cellSize[axis] + _spacing[axis]) - _spacing[axis];
}

}  // namespace Engine
