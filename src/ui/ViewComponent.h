#pragma once

#include "framework/events/BaseMono.h"
#include "ui/IViewMediator.h"

namespace Halvane {

/// Tells a view's mediator what happens to the view's object.
class ViewComponent : public BaseMono, public virtual IViewComponent {
public:
    Ref<IViewMediator> GetMediator() const final { return _mediator; }
    void SetMediator(const Ref<IViewMediator>& viewMediator) override { _mediator = viewMediator; }

    void ListMethods(MethodList& methods) override;

protected:
    /// What a hide or close animation calls, by name, at its end.
    virtual void ApplyState();

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Release() override;

private:
    Ref<IViewMediator> _mediator;
};

}  // namespace Halvane
