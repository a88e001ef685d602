/*
 * Places children one after another along the main axis and aligns each by itself across it. Both
 * Measure and ArrangeChildren take the children's wishes from MeasureItems and join them with Sum,
 * so what the group asks for matches what it hands out.
 */
#include "engine/ui/layout/LineLayoutGroup.h"

#include "engine/core/FieldList.h"

namespace Engine {
namespace {

const Registration<LineLayoutGroup, HorizontalLayoutGroup, VerticalLayoutGroup> LineLayoutGroupRegistration;

}  // namespace

LayoutSize LineLayoutGroup::Measure(int axis) {
    const LayoutSize sum = Sum(MeasureItems(GetItems(), axis), axis);
    const float padding = GetPadding().Along(axis);
    // Padding is a length and flexible a weight, so only the first two grow by it.
    return {sum.min + padding, sum.preferred + padding, sum.flexible};
}

void LineLayoutGroup::ListFields(FieldList& fields) {
    LayoutGroup::ListFields(fields);
    fields.Add("spacing", _spacing).Add("controlWidth", _controlsSize[0]).Add("controlHeight", _controlsSize[1]);
    fields.Add("expandWidth", _expands[0]).Add("expandHeight", _expands[1]);
}

void LineLayoutGroup::ArrangeChildren(int axis) {
    const auto items = GetItems();
    const auto wishes = MeasureItems(items, axis);
    const float room = GetRoom(axis);
    if (axis != _mainAxis) {
        for (size_t i = 0; i < items.size(); ++i) {
            const auto [min, preferred, flexible] = wishes[i];
            // Across the line a flexible child fills the room and others stop at their preferred
            // length, but none goes below its least, even if it then sticks out.
            const float length = std::max(min, flexible > 0 ? room : std::min(room, preferred));
            Place(*items[i], axis, GetInset(axis, length), length);
        }
        return;
    }

    const LayoutSize sum = Sum(wishes, axis);
    // Minimum 110, preferred 210 and room 160 give 0.5: each child gets half the way from its
    // least to its preferred length. The gaps are in both sums and so cancel out.
    const float granted = InverseLerp(sum.min, sum.preferred, room);
    const float spare = std::max(0.0f, room - sum.preferred);
    // A flexible child takes up all the spare room, which leaves nothing to align.
    float inset = GetInset(axis, sum.flexible > 0 ? room : room - spare);
    for (size_t i = 0; i < items.size(); ++i) {
        const auto [min, preferred, flexible] = wishes[i];
        const float length = Lerp(min, preferred, granted) + (flexible > 0 ? spare * flexible / sum.flexible : 0);
        Place(*items[i], axis, inset, length);
        inset += length + _spacing;
    }
}

std::vector<LayoutSize> LineLayoutGroup::MeasureItems(const std::vector<Ref<UiRect>>& items, int axis) const {
    std::vector<LayoutSize> wishes;
    for (const Ref<UiRect>& item : items) {
        const float own = item->GetSize()[axis];
        // A child whose size is not controlled asks for exactly the size it has.
        wishes.push_back(_controlsSize[axis] ? Layout::Measure(*item, axis) : LayoutSize{own, own, 0});
        if (_expands[axis]) wishes.back().flexible = std::max(wishes.back().flexible, 1.0f);
    }
    return wishes;
}

LayoutSize LineLayoutGroup::Sum(const std::vector<LayoutSize>& wishes, int axis) const {
    const bool isAlong = axis == _mainAxis;
    // The test for empty also keeps the unsigned `size() - 1` from wrapping around.
    const float gaps = isAlong && !wishes.empty() ? _spacing * static_cast<float>(wishes.size() - 1) : 0;
    const auto join = [isAlong](float total, float one) { return isAlong ? total + one : std::max(total, one); };
    LayoutSize sum{gaps, gaps, 0};
    for (const LayoutSize& wish : wishes)
        sum = {join(sum.min, wish.min), join(sum.preferred, wish.preferred), join(sum.flexible, wish.flexible)};
    return sum;
}

// A child that keeps its own size is aligned within the room it was given.
void LineLayoutGroup::Place(UiRect& item, int axis, float inset, float length) const {
    const float own = _controlsSize[axis] ? length : item.GetSize()[axis];
    item.PlaceFromEdge(axis, inset + (length - own) * SpareShares(GetChildAlignment())[axis], own);
}

}  // namespace Engine
