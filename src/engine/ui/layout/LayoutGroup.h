#pragma once

#include "engine/ui/TextAnchor.h"
#include "engine/ui/layout/Layout.h"

namespace Engine {

/// Room to leave inside a rectangle's edges.
struct Padding {
    void ListFields(FieldList& fields);

    /// The left or the top.
    float Before(int axis) const { return axis == 0 ? left : top; }
    float Along(int axis) const { return axis == 0 ? left + right : top + bottom; }
    bool operator==(const Padding&) const = default;

    float left = 0, right = 0, top = 0, bottom = 0;
};

/// The base of components that place their object's active children.
class LayoutGroup : public LayoutController, public virtual ILayoutElement {
public:
    Padding GetPadding() const { return _padding; }
    void SetPadding(const Padding& padding) { Set(_padding, padding); }
    TextAnchor GetChildAlignment() const { return _childAlignment; }
    void SetChildAlignment(TextAnchor alignment) { Set(_childAlignment, alignment); }

    void ListFields(FieldList& fields) override;

protected:
    /// The rectangles that the group places, in order.
    std::vector<Ref<UiRect>> GetItems() const;

    /// The length inside the padding.
    float GetRoom(int axis) const { return GetUiRect().GetSize()[axis] - _padding.Along(axis); }

    /// How far from the left or top edge content of that length begins.
    float GetInset(int axis, float length) const;

private:
    Padding _padding;
    TextAnchor _childAlignment = TextAnchor::UpperLeft;
};

}  // namespace Engine
