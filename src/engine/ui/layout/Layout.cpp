/*
 * Collects the size wishes of an object's components and runs the layout controllers from a root
 * downwards. MarkDirty finds the root whose layout a change can affect and queues it; Rebuild then
 * goes through the tree once for each axis, a parent placing its children before they arrange
 * their own. MarkDirty and Apply must agree on what links parent to child, which is an enabled
 * LayoutGroup on the parent.
 */
#include "engine/ui/layout/Layout.h"

#include <algorithm>
#include <climits>
#include <utility>

#include "engine/core/ScopeExit.h"
#include "engine/ui/canvas/Canvases.h"
#include "engine/ui/layout/LayoutGroup.h"

namespace Engine {
namespace {

/// The changes that a rebuild makes are no reason for another of the same root.
const UiRect* rebuilding = nullptr;

template <class Controller>
bool HasEnabled(const UiRect* rect) {
    return rect && std::ranges::any_of(rect->GetSceneObject().GetComponents(), [](const Ref<Component>& component) {
               const auto* controller = dynamic_cast<const Controller*>(component.get());
               return controller && controller->IsActiveAndEnabled();
           });
}

/// The largest wish among those of the highest priority.
struct Ballot {
    // Pairs compare by priority first: 50 at priority 1 beats 80 at priority 0, while -1 at
    // priority 1 is no vote and leaves the 80. Without a vote the size stays 0.
    void Vote(float wish, int wishPriority) {
        if (wish >= 0 && std::pair(wishPriority, wish) > std::pair(priority, size))
            priority = wishPriority, size = wish;
    }

    int priority = INT_MIN;
    float size = 0;
};

}  // namespace

void LayoutController::OnFieldsChanged() {
    SetDirty();
    UiBehaviour::OnFieldsChanged();
}

void LayoutController::SetDirty() {
    Layout::MarkDirty(GetUiRect());
}

LayoutSize Layout::Measure(const UiRect& rect, int axis) {
    Ballot min, preferred, flexible;
    for (const Ref<Component>& component : rect.GetSceneObject().GetComponents()) {
        auto* element = dynamic_cast<ILayoutElement*>(component.get());
        const auto* behaviour = element ? dynamic_cast<const Behaviour*>(component.get()) : nullptr;
        if (!element || (behaviour && !behaviour->IsEnabled())) continue;
        const LayoutSize wish = element->Measure(axis);
        min.Vote(wish.min, element->GetLayoutPriority());
        preferred.Vote(wish.preferred, element->GetLayoutPriority());
        flexible.Vote(wish.flexible, element->GetLayoutPriority());
    }
    return {min.size, std::max(min.size, preferred.size), flexible.size};
}

void Layout::MarkDirty(UiRect& rect) {
    // A child's wishes count in its parent's group, whose own wishes may count further up, so the
    // climb goes on until a parent has no enabled group.
    UiRect* root = &rect;
    while (HasEnabled<LayoutGroup>(root->GetParentRect())) root = root->GetParentRect();
    if (root != rebuilding && HasEnabled<LayoutController>(root)) Canvases::QueueLayout(*root);
}

void Layout::Rebuild(UiRect& root) {
    // Restores the outer root even when a controller throws, so nested rebuilds keep their guard.
    const ScopeExit leave([outer = std::exchange(rebuilding, &root)] { rebuilding = outer; });
    Apply(root, 0);
    Apply(root, 1);
}

void Layout::Apply(UiRect& rect, int axis) {
    auto controllers = rect.GetSceneObject().GetComponents<LayoutController>();
    std::erase_if(controllers, [](const auto& controller) { return !controller->IsActiveAndEnabled(); });
    // Fitting may change the size that ArrangeChildren reads as its room.
    for (const auto& controller : controllers) controller->FitSelf(axis);
    for (const auto& controller : controllers) controller->ArrangeChildren(axis);
    if (!HasEnabled<LayoutGroup>(&rect)) return;

    // Iterates over a copy, so that a change to the list of children during layout cannot
    // invalidate the loop.
    for (const Ref<SceneObject>& child : std::vector(rect.GetSceneObject().GetChildren()))
        if (UiRect* below = child->IsActiveInHierarchy() ? UiRect::Of(child.get()) : nullptr) Apply(*below, axis);
}

}  // namespace Engine
