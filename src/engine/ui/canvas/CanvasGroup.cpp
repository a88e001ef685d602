/*
 * Combines the groups from the root down to an object into one effect, and tells UI components
 * when interaction may have changed. A group stands in its rectangle's parts only while enabled,
 * so a disabled one has no effect.
 */
#include "engine/ui/canvas/CanvasGroup.h"

#include <utility>

#include "engine/core/FieldList.h"

namespace Engine {
namespace {

const Registration<CanvasGroup> CanvasGroupRegistration;

}  // namespace

CanvasGroup::Effect CanvasGroup::EffectOn(const SceneObject& object) {
    // Goes up first, so that each group narrows what those above it gave: 0.5 below 0.5 leaves
    // alpha 0.25.
    const Effect above = object.GetParent() ? EffectOn(*object.GetParent()) : Effect();
    const UiRect* rect = UiRect::Of(&object);
    return rect && rect->parts.group ? rect->parts.group->Narrow(above) : above;
}

CanvasGroup::Effect CanvasGroup::Narrow(const Effect& above) const {
    if (_ignoresParentGroups) return _own;
    return {above.alpha * _own.alpha, above.isInteractable && _own.isInteractable,
            above.blocksRayCasts && _own.blocksRayCasts};
}

void CanvasGroup::SetInteractable(bool isInteractable) {
    _own.isInteractable = isInteractable;
    Announce();
}

void CanvasGroup::SetIgnoresParentGroups(bool ignores) {
    _ignoresParentGroups = ignores;
    Announce();
}

void CanvasGroup::ListFields(FieldList& fields) {
    UiBehaviour::ListFields(fields);
    fields.Add("alpha", _own.alpha).Add("interactable", _own.isInteractable);
    fields.Add("blocksRayCasts", _own.blocksRayCasts).Add("ignoreParentGroups", _ignoresParentGroups);
}

void CanvasGroup::OnFieldsChanged() {
    // Loaded fields bypass the setter, so the alpha is clamped here.
    SetAlpha(_own.alpha);
    Announce();
    UiBehaviour::OnFieldsChanged();
}

void CanvasGroup::OnEnable() {
    // Set before the announcement, so that listeners who ask for the effect get the new one.
    GetUiRect().parts.group = this;
    Announce();
}

void CanvasGroup::OnDisable() {
    if (GetUiRect().parts.group == this) GetUiRect().parts.group = nullptr;
    Announce();
}

void CanvasGroup::Announce() {
    // A disabled group counts as one that changes nothing, so enabling a group with default
    // settings announces nothing.
    const auto now =
        IsActiveAndEnabled() ? std::pair(_own.isInteractable, _ignoresParentGroups) : std::pair(true, false);
    if (std::exchange(_announced, now) != now) NotifyGroupChanged(GetSceneObject());
}

}  // namespace Engine
