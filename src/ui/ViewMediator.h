#pragma once

#include "engine/scene/SceneObject.h"
#include "framework/pools/GameObjectPoolItem.h"
#include "ui/ViewComponent.h"

namespace Halvane {

/// The base of every panel. It loads the view's template, takes a view from the pool or is given one, puts it on its
/// layer and steps it through its states. It outlives its views, and raises the events of `MediatorEvent`.
///
/// A panel class names its template in a constant `ViewComponentAsset`, and is constructed from a name and a path.
class ViewMediator : public Mediator, public virtual IViewMediator, public virtual IPoolItemOwner {
public:
    /// Inset every layer from the corners of the UI root, from the next time it is asked for.
    static inline Vector2 canvasOffsetMin;
    static inline Vector2 canvasOffsetMax;

    ViewMediator(std::string mediatorName, Ref<SceneObject> viewObject, std::string viewObjectAsset, int sortOrder);
    ViewMediator(std::string mediatorName, std::string viewObjectAsset, int layer)
        : ViewMediator(std::move(mediatorName), nullptr, std::move(viewObjectAsset), layer) {}
    ViewMediator(std::string mediatorName, Ref<SceneObject> viewObject, int layer)
        : ViewMediator(std::move(mediatorName), std::move(viewObject), {}, layer) {}

    /// The canvas of a layer, made on first use; null without a UI root.
    static Ref<SceneObject> GetContainer(int layer);

    Ref<SceneObject> GetViewObject() const override { return Alive(_viewObject) ? _viewObject : nullptr; }
    void SetViewObject(const Ref<SceneObject>& viewObject) override { _viewObject = viewObject; }
    const std::string& GetViewObjectAsset() const override { return _viewObjectAsset; }
    ViewState GetState() const final { return _state; }

    /// The state that was last applied to the view.
    ViewState GetLastState() const { return _lastState; }
    bool IsStarted() const { return _isStarted; }

    void Initialize() override;
    void SetState(ViewState newState) override;
    void ApplyState() final;
    void SetLayer(int layer) override;
    void SetParent(const Ref<IViewMediator>& viewMediator) final { _parentMediator = viewMediator; }
    Ref<List<Ref<ResourceItem>>> RequireList() override { return nullptr; }
    void DestroyViewComponent() override;

    /// Puts the view under `container`, placed as its template is.
    void SetViewObjectParent(const Ref<SceneObject>& container);

    /// Pooled objects of the panel's own, which go back to the pool when it closes.
    void AddGameObjectPoolItem(const Ref<GameObjectPoolItem>& poolItem) override;
    void StoreGameObjectPoolItems();

    void Start() override { _isStarted = true; }
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override { _isStarted = false; }

    // For subclasses; a plain view ignores the pointer.
    virtual void OnDrag(const Ref<Engine::PointerEvent>&) {}
    virtual void OnPointerDown(const Ref<Engine::PointerEvent>&) {}
    virtual void OnPointerUp(const Ref<Engine::PointerEvent>&) {}

protected:
    /// A panel's constructor arguments, where an empty one means the class's own constant.
    template <class Panel>
    struct Settings {
        std::string name, asset;
    };

    template <class Panel>
    explicit ViewMediator(const Settings<Panel>& given)
        : ViewMediator(given.name.empty() ? Panel::Name : given.name,
                       given.asset.empty() ? Panel::ViewComponentAsset : given.asset, Panel::Layer) {}

    virtual void LoadAssets();
    virtual void CreateViewObject();
    virtual void OnLoadCompleted();

    /// Loads the `RequireList`, if there is one, and goes on.
    void LoadRequired(const Action& next);

    /// Started, and not hidden or closing: when a panel listens to its notifications.
    bool IsShown() const { return _isStarted && _state == ViewState::Show; }
    bool IsParentShown() const;

    /// The component of the view's child at that path; throws an error that names what is missing.
    template <class T>
    Ref<T> RequirePart(std::string_view path) const {
        return Require(_viewObject, "the view of " + _mediatorName).RequireChild(path).template RequireComponent<T>();
    }

    /// The same for a part that a template may leave out.
    template <class T>
    Ref<T> FindPart(std::string_view path) const {
        const Ref<SceneObject> child = Alive(_viewObject) ? _viewObject->FindChild(path) : nullptr;
        return child ? child->GetComponent<T>() : nullptr;
    }

    /// Seconds between taking a view from the pool and placing it.
    float _createDelay = 0.1f;
    bool _isStarted = false;

private:
    void ReopenView();
    void OpenNewView();
    void CreateFromAsset();
    void OnCreate();
    bool HasViewComponent() const;
    void CancelCreation();
    void FindAnimatedParts();
    void Raise(const char* eventType, const Value& parameter, const Value& target);

    Ref<SceneObject> _viewObject;
    std::string _viewObjectAsset;
    Ref<SceneObject> _viewObjectPrefab;
    Ref<GameObjectPoolItem> _viewPoolItem;
    Ref<ViewComponent> _viewComponent;
    Weak<IViewMediator> _parentMediator;

    /// The root's first, then its children's; none when the root has none.
    std::vector<Ref<IAnimatorParam>> _aniParams;
    int _sortOrder;
    int _callLaterHandle = 0;
    ViewState _state = ViewState::None;
    ViewState _lastState = ViewState::None;
    bool _isCreateFromAsset;
};

}  // namespace Halvane
