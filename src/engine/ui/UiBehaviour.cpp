/*
 * Passes changes of rectangle, scale and group on to the UI components concerned: a rectangle's to
 * its own object, the others to the whole tree below as well.
 */
#include "engine/ui/UiBehaviour.h"

#include "engine/core/Log.h"

namespace Engine {
namespace {

const Registration<UiBehaviour> UiBehaviourRegistration;

}  // namespace

void UiBehaviour::NotifyRectChanged(const SceneObject& object) {
    if (object.IsActiveInHierarchy()) Notify(object.GetComponents<UiBehaviour>(), &UiBehaviour::OnRectChanged);
}

void UiBehaviour::NotifyScaleChanged(const SceneObject& root) {
    Notify(root.GetComponentsInChildren<UiBehaviour>(), &UiBehaviour::OnScaleChanged);
}

void UiBehaviour::NotifyGroupChanged(const SceneObject& root) {
    Notify(root.GetComponentsInChildren<UiBehaviour>(), &UiBehaviour::OnGroupChanged);
}

void UiBehaviour::Notify(const std::vector<Ref<UiBehaviour>>& behaviours, void (UiBehaviour::*callback)()) {
    // The state is checked just before each call, so a component that an earlier callback disabled
    // is passed over.
    for (const Ref<UiBehaviour>& behaviour : behaviours)
        if (behaviour->IsActiveAndEnabled()) Guarded([&] { ((*behaviour).*callback)(); });
}

}  // namespace Engine
