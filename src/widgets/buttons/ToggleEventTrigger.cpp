/*
 * Watches a toggle through a repeating call and raises onChecked or onUnchecked. Start() and
 * OnEnable() arm the call and mark the state dirty; OnUpdate() compares the toggle with the last
 * value, hands it to OnCheckEvent() and clears the mark. OnDisable() stops the call.
 */
#include "widgets/buttons/ToggleEventTrigger.h"

#include "engine/core/FieldList.h"
#include "engine/scene/MethodList.h"
#include "engine/ui/controls/Toggle.h"
#include "services/sound/SoundManager.h"
#include "ui/ViewComponent.h"
#include "widgets/RaiseEvent.h"

namespace Tovarin::Qor::UI {
namespace {

const Registration<ToggleEventTrigger> ToggleEventTriggerRegistration;

}  // namespace

void ToggleEventTrigger::PlaySound(const std::string& soundName) {
    SoundManager::Instance()->Play(soundName);
}

void ToggleEventTrigger::ListFields(FieldList& fields) {
    BaseMono::ListFields(fields);
    if (onChecked) fields.Add("onChecked", *onChecked);
    if (onUnchecked) fields.Add("onUnchecked", *onUnchecked);
    fields.Add("checkInterval", checkInterval);
}

void ToggleEventTrigger::ListMethods(MethodList& methods) {
    BaseMono::ListMethods(methods);
    methods.Add("PlaySound", this, &ToggleEventTrigger::PlaySound);
}

std::vector<const Type*> ToggleEventTrigger::GetRequiredComponents() const {
    return {&TypeOf<Engine::Toggle>()};
}

void ToggleEventTrigger::OnCreate() {
    _toggle = GetComponent<Engine::Toggle>();
    _viewComponent = GetCompenentWithParents<ViewComponent>(GetSceneObject());
}

void ToggleEventTrigger::Start() {
    BaseMono::Start();
    OnEnable();
}

void ToggleEventTrigger::OnEnable() {
    // An enable before the start is skipped; Start() calls this method again.
    if (!IsStarted()) return;
    SetDirty(true);
    // Cancelled first, so that a repeated call leaves a single poll running.
    CancelCall(Poll());
    CallEvery(checkInterval, checkInterval, Poll());
}

void ToggleEventTrigger::OnDisable() {
    if (Alive(_viewComponent)) {
        const Ref<IViewMediator> mediator = _viewComponent->GetMediator();
        // With the view closed or without a mediator, the remembered state returns to unchecked;
        // otherwise it is kept.
        if (!mediator || mediator->GetState() == ViewState::Close) _lastValue = false;
    }
    CancelCall(Poll());
}

void ToggleEventTrigger::OnDestroy() {
    BaseMono::OnDestroy();
    _toggle = nullptr;
}

void ToggleEventTrigger::Release() {
    for (const auto& event : {onChecked, onUnchecked})
        if (event) event->RemoveAllListeners();
    BaseMono::Release();
}

void ToggleEventTrigger::OnUpdate() {
    if (!Alive(_toggle)) return;
    const bool isOn = _toggle->IsOn();
    if (!IsDirty() && isOn == _lastValue) return;
    // Nothing is recorded while the view has no mediator, so the state stays pending and a later
    // poll announces it.
    if (Alive(_viewComponent) && !_viewComponent->GetMediator()) return;
    OnCheckEvent(isOn);
    _lastValue = isOn;
    SetDirty(false);
}

void ToggleEventTrigger::OnCheckEvent(bool isOn) {
    // An unusable toggle raises nothing, yet OnUpdate() still records the state it saw.
    if (!_toggle->IsUsable()) return;
    RaiseEvent(isOn ? onChecked : onUnchecked);
}

}  // namespace Tovarin::Qor::UI
