/*
 * Takes a panel from request to visible view and back. Initialize loads the template and the
 * required assets, then either reopens the view that is still there or takes one from the pool,
 * places it after a short delay and shows it. SetState begins a change and ApplyState ends it, at
 * once or when the animation calls back through the view's component. That component also reports
 * enabling and disabling, so the state can change while a view is being switched.
 */
#include "ui/ViewMediator.h"

#include <map>
#include <utility>

#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/events/RayCaster.h"
#include "framework/FrameworkConst.h"
#include "framework/log/DebugEx.h"
#include "framework/pools/GameObjectPool.h"
#include "framework/time/CoroutineProvider.h"
#include "resources/ResourceManager.h"

namespace Halvane {
namespace {

using Engine::UiRect;

// Layers are kept by number and borrowed pool items by mediator name, so mediators of the same
// name share one list.
struct Shared {
    Ref<SceneObject> uiRoot;
    std::map<int, Ref<SceneObject>> containers;
    std::map<std::string, std::vector<Ref<GameObjectPoolItem>>> gameObjectPoolItems;
};

// Layer 2 is the root's child "Layer2": one that already has a UI rect is used as it is, and
// otherwise a canvas with sorting order 2 is made.
Ref<SceneObject> FindOrMakeLayer(int layer) {
    Ref<SceneObject>& root = Lasting<Shared>().uiRoot;
    if (!Alive(root)) root = SceneObject::Find(FrameworkConst::UIRootName);
    if (!root) return nullptr;

    const std::string name = "Layer" + std::to_string(layer);
    if (Ref<SceneObject> given = root->FindChild(name); UiRect::Of(given.get())) return given;

    UiRect& rect = UiRect::Create(name, root.get());
    rect.StretchBetween();
    const auto canvas = rect.GetSceneObject().AddComponent<Engine::Canvas>();
    canvas->SetOverrideSorting(true);
    canvas->SetSortingOrder(layer);
    rect.GetSceneObject().AddComponent<Engine::RayCaster>();
    return Share(&rect.GetSceneObject());
}

}  // namespace

ViewMediator::ViewMediator(std::string mediatorName, Ref<SceneObject> viewObject, std::string viewObjectAsset,
                           int sortOrder)
    : Mediator(std::move(mediatorName)),
      _viewObject(std::move(viewObject)),
      _viewObjectAsset(std::move(viewObjectAsset)),
      _sortOrder(sortOrder),
      _isCreateFromAsset(!_viewObject) {}

Ref<SceneObject> ViewMediator::GetContainer(int layer) {
    Ref<SceneObject>& container = Lasting<Shared>().containers[layer];
    // A container that has been destroyed is looked up again; without a root null is stored, and
    // the next call tries once more.
    if (!Alive(container)) container = FindOrMakeLayer(layer);
    if (UiRect* rect = UiRect::Of(container.get())) rect->SetOffsets(canvasOffsetMin, canvasOffsetMax);
    return container;
}

void ViewMediator::Initialize() {
    if (Alive(_viewObject)) return LoadAssets();
    ResourceManager::Instance()->Load(ResourceItem::For<SceneObject>(_viewObjectAsset),
                                      {this, &ViewMediator::LoadAssets}, true);
}

void ViewMediator::SetState(ViewState newState) {
    // OnInit goes out before the close, because ApplyState drops the listeners. ApplyState is
    // called directly so that the close does not wait for an animation.
    if (newState == ViewState::Show && !IsParentShown()) {
        Raise(MediatorEvent::OnInit, {}, {});
        SetState(ViewState::Close);
        return ApplyState();
    }
    if (newState != ViewState::Close && newState == _state) return;
    if (newState != ViewState::Show) CancelCreation();
    if (newState == ViewState::Close) StoreGameObjectPoolItems();

    Raise(MediatorEvent::OnStateChangeStart, newState, {});
    // Parts are told only when the view enters or leaves Show, so going from Hide to Close sets
    // nothing. The loop walks a copy, because a part may lead back here and change the list.
    if (newState == ViewState::Show || _state == ViewState::Show)
        for (const Ref<IAnimatorParam>& part : std::vector(_aniParams)) part->SetState(newState);
    _state = newState;
    // Show is applied at once; Hide and Close wait for the animation's own call to ApplyState when
    // there are animated parts.
    if (newState == ViewState::Show || _aniParams.empty()) ApplyState();
}

void ViewMediator::ApplyState() {
    Raise(MediatorEvent::OnStateChangeComplete, _state, {});
    if (!Alive(_viewObject) || _state == _lastState) return;

    if (_state == ViewState::Show)
        _viewObject->SetActive(true);
    else if (_state != ViewState::None) {
        // Read before the view goes: taking it away can run OnDisable, which sets _state to Hide.
        const bool isClosing = _state == ViewState::Close;
        isClosing ? DestroyViewComponent() : _viewObject->SetActive(false);
        Raise(isClosing ? MediatorEvent::OnDestroy : MediatorEvent::OnDisable, {}, Share(this));
        RemoveAllListeners();
    }
    _lastState = _state;
}

void ViewMediator::SetLayer(int layer) {
    if (!Alive(_viewObject)) return;
    if (const Ref<SceneObject> container = GetContainer(layer)) _viewObject->SetParent(container.get());
}

void ViewMediator::DestroyViewComponent() {
    if (_viewPoolItem) {
        // Only once: a view that went back twice would be handed to two panels.
        GameObjectPool::Instance()->Store(std::exchange(_viewPoolItem, nullptr));
        // A view in the pool may live on, so its component may not report an end; the panel is
        // told from here.
        OnDestroy();
        _viewObject = nullptr;
    } else if (Alive(_viewObject) && _isCreateFromAsset) {
        std::exchange(_viewObject, nullptr)->Destroy();
    }
}

void ViewMediator::SetViewObjectParent(const Ref<SceneObject>& container) {
    if (!Alive(_viewObject)) return;
    DebugEx::Guard([&] {
        const Ref<SceneObject> view = _viewObject;
        view->SetParent(container.get());
        // A pooled view can still have the position and scale of its last use, so the template's
        // are copied. A view that was handed in has no template, and ReopenView does not bring it
        // here.
        const Transform& model = Require(_viewObjectPrefab, "the template of " + _mediatorName).GetTransform();
        view->GetTransform().SetLocalPosition(model.GetLocalPosition());
        view->GetTransform().SetLocalScale(model.GetLocalScale());
        UiRect *rect = UiRect::Of(view.get()), *modelRect = UiRect::Of(_viewObjectPrefab.get());
        if (rect && modelRect) rect->SetOffsets(modelRect->GetOffsetMin(), modelRect->GetOffsetMax());
    });
}

void ViewMediator::AddGameObjectPoolItem(const Ref<GameObjectPoolItem>& poolItem) {
    Lasting<Shared>().gameObjectPoolItems[_mediatorName].push_back(poolItem);
}

void ViewMediator::StoreGameObjectPoolItems() {
    // Taking the list out first means that a second call finds nothing, and no item goes back
    // twice.
    const auto entry = Lasting<Shared>().gameObjectPoolItems.extract(_mediatorName);
    if (!entry) return;
    for (const Ref<GameObjectPoolItem>& item : entry.mapped()) GameObjectPool::Instance()->Store(item);
}

void ViewMediator::OnEnable() {
    // A new view is activated before it is placed, so enabling counts only once the panel has
    // started.
    if (_isStarted) SetState(ViewState::Show);
}

void ViewMediator::OnDisable() {
    CancelCreation();
    // Set directly, without events, as the object is already inactive. The next OnEnable then
    // finds Hide, and its Show is not dropped as a repeat.
    _state = ViewState::Hide;
}

void ViewMediator::LoadAssets() {
    LoadRequired({this, &ViewMediator::OnLoadCompleted});
}

void ViewMediator::CreateViewObject() {
    _viewObjectPrefab = ResourceManager::Instance()->Get<SceneObject>(_viewObjectAsset);
    if (!_viewObjectPrefab) return;
    _viewPoolItem = GameObjectPool::Instance()->Create(_viewObjectAsset, _viewObjectPrefab);
    _viewObject = _viewPoolItem->GetGameObject();
}

void ViewMediator::OnLoadCompleted() {
    Alive(_viewObject) ? ReopenView() : OpenNewView();
}

void ViewMediator::LoadRequired(const Action& next) {
    const auto required = RequireList();
    required && !required->empty() ? ResourceManager::Instance()->LoadList(*required, next, true) : next();
}

bool ViewMediator::IsParentShown() const {
    const Ref<IViewMediator> parent = _parentMediator.lock();
    return !parent || parent->GetState() == ViewState::Show;
}

void ViewMediator::ReopenView() {
    const auto restart = [this] {
        // Start comes first, since OnEnable does nothing until the panel counts as started.
        Start();
        OnEnable();
    };
    FindAnimatedParts();
    if (const Ref<SceneObject> view = _viewObject; _isCreateFromAsset) {
        SetViewObjectParent(GetContainer(_sortOrder));
        // A view that is already active gets no enable call from the engine, so Start and OnEnable
        // are run by hand.
        view->IsActiveInHierarchy() ? restart() : view->SetActive(true);
    }
    if (!HasViewComponent())
        OnCreate();
    else if (!_isCreateFromAsset)
        restart();
    Raise(MediatorEvent::OnInit, {}, Share(this));
}

void ViewMediator::OpenNewView() {
    CreateViewObject();
    if (!Alive(_viewObject)) return;
    _viewObject->SetActive(true);
    FindAnimatedParts();

    const Ref<CoroutineProvider> provider = CoroutineProvider::Instance();
    // A delay of zero, below zero or NaN places the view now, as does a provider that is not
    // active.
    if (!(_createDelay > 0) || !provider->IsActiveAndEnabled()) return CreateFromAsset();
    CancelCreation();
    _callLaterHandle = provider->CallLater({this, &ViewMediator::CreateFromAsset}, _createDelay);
}

void ViewMediator::CreateFromAsset() {
    _callLaterHandle = 0;
    const Ref<SceneObject> container = GetContainer(_sortOrder);
    if (!container || !Alive(_viewObject)) return;
    SetViewObjectParent(container);
    _isCreateFromAsset = true;
    OnCreate();
    Raise(MediatorEvent::OnInit, {}, Share(this));
}

void ViewMediator::OnCreate() {
    if (!Alive(_viewObject)) return;
    if (!HasViewComponent()) {
        _viewComponent = _viewObject->GetOrAddComponent<ViewComponent>();
        _viewComponent->SetMediator(Share(this));
    }
    SetState(ViewState::Show);
    // Under a parent that is not shown the view has closed again and may be gone. The panel starts all the same: one
    // that must not start then, as a script's panel, checks its parent itself.
    if (_isCreateFromAsset && Alive(_viewObject)) _viewObject->MakeLastSibling();
    Start();
}

// The pool may hand out another copy than last time, or one that another panel has had since.
bool ViewMediator::HasViewComponent() const {
    return Alive(_viewComponent) && &_viewComponent->GetSceneObject() == _viewObject.get() &&
           _viewComponent->GetMediator().get() == this;
}

void ViewMediator::CancelCreation() {
    if (const auto provider = CoroutineProvider::ExistingInstance()) provider->CancelCallLater(_callLaterHandle);
    _callLaterHandle = 0;
}

void ViewMediator::FindAnimatedParts() {
    _aniParams.clear();
    const Ref<IAnimatorParam> root = _viewObject->GetComponent<IAnimatorParam>();
    // Without a part on the root the children's are not looked at, and each state is applied at
    // once.
    if (!root) return;
    _aniParams.push_back(root);
    for (const Ref<SceneObject>& child : _viewObject->GetChildren())
        if (const auto part = child->GetComponent<IAnimatorParam>()) _aniParams.push_back(part);
}

void ViewMediator::Raise(const char* eventType, const Value& parameter, const Value& target) {
    DispatchEvent(Make<Event>(eventType, parameter, target));
}

}  // namespace Halvane
