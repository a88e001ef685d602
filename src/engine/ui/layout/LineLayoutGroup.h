#pragma once

#include "engine/ui/layout/LayoutGroup.h"

namespace Engine {

/// Puts the children in one row or column. Each gets its least size, then as much of its preferred size as there is
/// room for, then its flexible share of the rest.
class LineLayoutGroup : public LayoutGroup {
public:
    float GetSpacing() const { return _spacing; }
    void SetSpacing(float spacing) { Set(_spacing, spacing); }

    /// Whether the group sizes the children along that axis; if not, each keeps the size it has.
    bool ControlsSize(int axis) const { return _controlsSize[axis]; }
    void SetControlsSize(int axis, bool controls) { Set(_controlsSize[axis], controls); }

    /// Whether every child counts as flexible along that axis.
    bool Expands(int axis) const { return _expands[axis]; }
    void SetExpands(int axis, bool expands) { Set(_expands[axis], expands); }

    LayoutSize Measure(int axis) override;
    void ListFields(FieldList& fields) override;

protected:
    explicit LineLayoutGroup(int mainAxis) : _mainAxis(mainAxis) {}

private:
    void ArrangeChildren(int axis) override;

    std::vector<LayoutSize> MeasureItems(const std::vector<Ref<UiRect>>& items, int axis) const;
    LayoutSize Sum(const std::vector<LayoutSize>& wishes, int axis) const;
    void Place(UiRect& item, int axis, float inset, float length) const;

    int _mainAxis;
    float _spacing = 0;
    bool _controlsSize[2]{true, true};
    bool _expands[2]{};
};

class HorizontalLayoutGroup final : public LineLayoutGroup {
public:
    HorizontalLayoutGroup() : LineLayoutGroup(0) {}
};

class VerticalLayoutGroup final : public LineLayoutGroup {
public:
    VerticalLayoutGroup() : LineLayoutGroup(1) {}
};

}  // namespace Engine
