/*
 * Holds an on or off state, shows it by fading a mark, and raises an event when it changes. Clicks
 * and submits go through SetOn, which asks the group's rule before Switch makes the change; the
 * group calls Switch directly. Enabling, disabling and changed fields lead to UpdateMembership,
 * which keeps the group's list in step.
 */
#include "engine/ui/controls/Toggle.h"

#include "engine/core/FieldList.h"
#include "engine/ui/graphics/Graphic.h"

namespace Engine {
namespace {

const Registration<Toggle> ToggleRegistration;

}  // namespace

void Toggle::SetOn(bool isOn) {
    RequireAlive();
    const ToggleGroup* group = GetRulingGroup();
    // Going off is refused if this is the only one on in a ruling group that does not allow all
    // off. With two on, one may still go.
    if (isOn || !group || group->allowsAllOff || group->GetTogglesOn().size() > 1) Switch(isOn);
}

void Toggle::SetGroup(const Ref<ToggleGroup>& group) {
    if (Change(_group, group)) UpdateMembership();
}

void Toggle::SetMark(const Ref<Graphic>& mark) {
    if (Change(_mark, mark)) ShowMark(0);
}

bool Toggle::Takes(EventKind kind) const {
    return Selectable::Takes(kind) || kind == EventKind::PointerClick || kind == EventKind::Submit;
}

void Toggle::OnPointerClick(PointerEvent& event) {
    if (event.IsPrimary()) OnSubmit(event);
}

void Toggle::OnSubmit(EventData&) {
    if (IsUsable()) SetOn(!_isOn);
}

void Toggle::ListFields(FieldList& fields) {
    Selectable::ListFields(fields);
    fields.Add("isOn", _isOn).Add("group", _group).Add("mark", _mark).Add("markFadeDuration", markFadeDuration);
    fields.Add("onValueChanged", *onValueChanged);
}

void Toggle::OnFieldsChanged() {
    Selectable::OnFieldsChanged();
    if (!IsActiveAndEnabled()) return;
    ShowMark(0);
    UpdateMembership();
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    ShowMark(0);
    UpdateMembership();
}

void Toggle::OnDisable() {
    Selectable::OnDisable();
    UpdateMembership();
}

void Toggle::Release() {
    onValueChanged->RemoveAllListeners();
    Selectable::Release();
}

void Toggle::Switch(bool isOn) {
    if (!Change(_isOn, isOn)) return;
    ShowMark(markFadeDuration);
    if (ToggleGroup* group = GetRulingGroup(); group && isOn) group->SwitchOffAllBut(this);
    // Switching the others off raises their events first, and a listener there may switch this one
    // back. That inner call has then raised its own event, so the outdated value is not announced.
    if (_isOn == isOn) onValueChanged->Raise(isOn);
}

void Toggle::ShowMark(float duration) {
    if (Alive(_mark)) _mark->CrossFadeAlpha(_isOn ? 1 : 0, duration);
}

// _group is the group that was asked for, _joined the one whose list holds this toggle. The list
// has plain pointers, so a toggle must leave it when it is disabled.
void Toggle::UpdateMembership() {
    const Ref<ToggleGroup> earlier = _joined.lock();
    const Ref<ToggleGroup> group = IsActiveAndEnabled() && Alive(_group) ? _group : nullptr;
    if (group == earlier) return;
    if (earlier) std::erase(earlier->_members, this);
    _joined = group;
    if (!group) return;
    group->_members.push_back(this);
    // A toggle that is on when it joins wins over the members that were on before.
    if (_isOn && GetRulingGroup()) group->SwitchOffAllBut(this);
}

ToggleGroup* Toggle::GetRulingGroup() const {
    const Ref<ToggleGroup> group = _joined.lock();
    // A disabled group keeps its members but puts no limits on them.
    return Alive(group) && group->IsEnabled() ? group.get() : nullptr;
}

}  // namespace Engine
