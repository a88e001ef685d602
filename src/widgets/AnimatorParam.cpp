/*
 * Turns a view's state into a trigger on the animation controller found on its own object, at once
 * or after a delay.
 */
#include "widgets/AnimatorParam.h"

#include "engine/animation/controllers/AnimationController.h"
#include "framework/time/CoroutineProvider.h"

namespace Tovarin::Qor::UI {
namespace {

const Registration<AnimatorParam> AnimatorParamRegistration;

}  // namespace

void AnimatorParam::SetState(ViewState state) {
    if (!Alive(_animator) || !_animator->IsActiveAndEnabled()) return;
    if (state == ViewState::Show && !autoPlay) return;

    const Action trigger(this, [this, state] {
        // Checked again, as the controller may be gone when the delay is over.
        if (Alive(_animator)) _animator->SetTrigger(Engine::EnumName(state));
    });
    // With a hideDelay of 0.5, both Hide and Close set their trigger half a second later; zero, a
    // negative or NaN sets it now.
    const float delay = state == ViewState::Show ? showDelay : hideDelay;
    if (!(delay > 0)) return trigger();
    CoroutineProvider::Instance()->CallLater(trigger, delay);
}

void AnimatorParam::ListFields(FieldList& fields) {
    BaseMono::ListFields(fields);
    fields.Add("autoPlay", autoPlay).Add("showDelay", showDelay).Add("hideDelay", hideDelay);
}

void AnimatorParam::OnCreate() {
    _animator = GetComponent<Engine::AnimationController>();
}

void AnimatorParam::Release() {
    BaseMono::Release();
    _animator = nullptr;
}

}  // namespace Tovarin::Qor::UI
