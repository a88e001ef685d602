#pragma once

#include "engine/ui/layout/LayoutGroup.h"

namespace Engine {

/// Puts the children into cells of one size.
class GridLayoutGroup final : public LayoutGroup {
public:
    enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };

    /// `Flexible` takes as many cells to a line as fit.
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    Vector2 GetCellSize() const { return _cellSize; }
    void SetCellSize(Vector2 size) { Set(_cellSize, size); }
    Vector2 GetSpacing() const { return _spacing; }
    void SetSpacing(Vector2 spacing) { Set(_spacing, spacing); }
    Corner GetStartCorner() const { return _startCorner; }
    void SetStartCorner(Corner corner) { Set(_startCorner, corner); }

    /// Whether the children fill a column before the next, and not a row.
    bool FillsColumnsFirst() const { return _fillsColumnsFirst; }
    void SetFillsColumnsFirst(bool fills) { Set(_fillsColumnsFirst, fills); }
    Constraint GetConstraint() const { return _constraint; }
    void SetConstraint(Constraint constraint) { Set(_constraint, constraint); }
    int GetConstraintCount() const { return _constraintCount; }
    void SetConstraintCount(int count) { Set(_constraintCount, count); }

    LayoutSize Measure(int axis) override;
    void ListFields(FieldList& fields) override;

private:
    void ArrangeChildren(int axis) override;

    /// Columns and rows for that many children.
    glm::ivec2 CountCells(int itemCount) const;
    float LengthOf(int cells, int axis) const;

    Vector2 _cellSize{100};
    Vector2 _spacing;
    Corner _startCorner = Corner::UpperLeft;
    bool _fillsColumnsFirst = false;
    Constraint _constraint = Constraint::Flexible;
    int _constraintCount = 2;
};

std::span<const EnumEntry> EnumEntries(GridLayoutGroup::Corner);
std::span<const EnumEntry> EnumEntries(GridLayoutGroup::Constraint);

}  // namespace Engine
