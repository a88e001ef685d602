/*
 * Gives layout groups their padding and alignment, the list of children to place, and the point
 * where aligned content begins.
 */
#include "engine/ui/layout/LayoutGroup.h"

#include "engine/core/FieldList.h"
#include "engine/ui/layout/LayoutElement.h"

namespace Engine {
namespace {

const Registration<LayoutGroup> LayoutGroupRegistration;

}  // namespace

void Padding::ListFields(FieldList& fields) {
    fields.Add("left", left).Add("right", right).Add("top", top).Add("bottom", bottom);
}

void LayoutGroup::ListFields(FieldList& fields) {
    LayoutController::ListFields(fields);
    fields.Add("padding", _padding).Add("childAlignment", _childAlignment);
}

std::vector<Ref<UiRect>> LayoutGroup::GetItems() const {
    std::vector<Ref<UiRect>> items;
    for (const Ref<SceneObject>& child : GetSceneObject().GetChildren()) {
        UiRect* rect = UiRect::Of(child.get());
        const auto element = child->GetComponent<LayoutElement>();
        // A disabled LayoutElement has no say, so its object is placed like the others.
        const bool isIgnored = element && element->IsEnabled() && element->IgnoresLayout();
        if (rect && child->IsActiveSelf() && !isIgnored) items.push_back(Share(rect));
    }
    return items;
}

float LayoutGroup::GetInset(int axis, float length) const {
    // With 10 before, room 300, length 200 and a share of 0.5, content begins at 10 + 50 = 60.
    // Content longer than the room makes the spare part negative.
    return _padding.Before(axis) + (GetRoom(axis) - length) * SpareShares(_childAlignment)[axis];
}

}  // namespace Engine
