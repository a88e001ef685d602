#pragma once

#include "framework/events/BaseMono.h"
#include "ui/IViewMediator.h"

namespace Tovarin::Qor::UI {

/// An animated part of a view: each change of the view's state sets the trigger of that name on its controller.
class AnimatorParam : public BaseMono, public virtual IAnimatorParam {
public:
    Ref<Engine::AnimationController> GetAnimator() const override { return _animator; }
    void SetAnimator(const Ref<Engine::AnimationController>& animator) { _animator = animator; }
    void SetState(ViewState state) override;

    void ListFields(FieldList& fields) override;

    /// Whether "Show" is ever set.
    bool autoPlay = true;
    float showDelay = 0;

    /// For every state but `Show`.
    float hideDelay = 0;

protected:
    void OnCreate() override;
    void Release() override;

private:
    Ref<Engine::AnimationController> _animator;
};

}  // namespace Tovarin::Qor::UI
