#pragma once

#include "engine/ui/events/IEventReceiver.h"
#include "framework/notifications/Mediator.h"
#include "resources/ResourceItem.h"
#include "ui/ViewState.h"

namespace Engine {
class AnimationController;
}

namespace Halvane {

/// A panel: what the UI manager and the panel's view know of it.
class IViewMediator : public virtual IMediator, public virtual IEventDispatcher {
public:
    /// Null while there is none.
    virtual Ref<SceneObject> GetViewObject() const = 0;

    /// Binds an object that exists already as the view.
    virtual void SetViewObject(const Ref<SceneObject>& viewObject) = 0;
    virtual const std::string& GetViewObjectAsset() const = 0;

    /// Opens the panel, or opens it again. "OnInit" says when that is done.
    virtual void Initialize() = 0;

    virtual ViewState GetState() const = 0;

    /// With an animated view, hiding and closing are finished by the animation's call of `ApplyState`.
    virtual void SetState(ViewState state) = 0;

    /// Moves the present view; the next one goes to the panel's own layer again.
    virtual void SetLayer(int layer) = 0;
    virtual void SetParent(const Ref<IViewMediator>& viewMediator) = 0;

    /// What to load before the view is made; null for nothing.
    virtual Ref<List<Ref<ResourceItem>>> RequireList() = 0;
    virtual void DestroyViewComponent() = 0;
    virtual void ApplyState() = 0;

    virtual void Start() = 0;
    virtual void OnEnable() = 0;
    virtual void OnDisable() = 0;
    virtual void OnDestroy() = 0;
};

class IViewComponent {
public:
    virtual ~IViewComponent() = default;

    virtual Ref<IViewMediator> GetMediator() const = 0;
    virtual void SetMediator(const Ref<IViewMediator>& viewMediator) = 0;
};

class IViewDragHandler : public virtual Engine::IEventReceiver {
public:
    virtual void SetMediator(const Ref<IViewMediator>& mediator) = 0;
};

/// An animated part of a view, which is told of the view's changes of state.
class IAnimatorParam {
public:
    virtual ~IAnimatorParam() = default;

    virtual Ref<Engine::AnimationController> GetAnimator() const = 0;
    virtual void SetState(ViewState state) = 0;
};

}  // namespace Halvane
