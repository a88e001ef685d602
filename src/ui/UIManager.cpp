/*
 * Opens and closes UI panels on the shared tree, with a stack of names for the exclusive ones.
 * Opening is a chain of callbacks: hide the exclusive panel on top, close the brothers, then push
 * the name and initialize. Closing handles the children before the panel's own state. Only a panel
 * closed for good loses the link to its parent, so hidden children can be opened again with it.
 * Stack and tree hold names, and the mediators are looked up when needed.
 */
#include "ui/UIManager.h"

#include <algorithm>

#include "engine/ui/graphics/UiImage.h"
#include "resources/ResourceManager.h"
#include "ui/UIEffect.h"

namespace Halvane {
namespace {

bool Contains(const UIManager::Names& names, const std::string& name) {
    return std::ranges::find(names, name) != names.end();
}

void Listen(IEventDispatcher& dispatcher, const char* eventType, const Action& callback) {
    // The listener holds its own copy of the callback and stays until it is removed, as Open does
    // before each new opening.
    if (callback) dispatcher.AddListener(eventType, [callback](const Ref<IEvent>&) { callback(); });
}

}  // namespace

void UIManager::Close(const std::string& mediatorName, bool destroy, const std::string& assetPath,
                      const Action& callback, bool immediately) {
    const Ref<IViewMediator> mediator = GetMediator(mediatorName, assetPath);
    if (!mediator) return callback();

    const std::string& name = mediator->GetMediatorName();
    // Closing the top exclusive panel for good closes the rest of the stack with it. BackMonopoly
    // pops the name beforehand, so that the panel below survives.
    if (destroy && PeekMonopoly() == name) {
        PopMonopoly();
        ClearMonopolyMediators();
    }
    if (destroy) _tree.RemoveFromParent(name);
    CloseChilds(name, destroy);
    // Added before the state changes, so an event raised within SetState is not missed.
    Listen(*mediator, destroy ? MediatorEvent::OnDestroy : MediatorEvent::OnDisable, callback);

    // A hidden view plays no animation that would finish the change.
    const ViewState before = mediator->GetState();
    mediator->SetState(destroy ? ViewState::Close : ViewState::Hide);
    if (before == ViewState::Hide || (immediately && before == ViewState::Close)) mediator->ApplyState();
}

void UIManager::CloseChilds(const std::string& parent, bool destroy, const Names& exclude) {
    // Copied because closing a child for good takes it out of the live list.
    Names children = *GetChilds(parent);
    std::reverse(children.begin(), children.end());
    for (const std::string& child : children)
        if (!Contains(exclude, child)) Close(child, destroy, {}, {}, true);
}

void UIManager::CloseAll(bool destroy, const Action& callback, const Names& excludes) {
    Names names = _tree.GetCreated();
    std::erase_if(names, [&](const std::string& name) { return Contains(excludes, name); });
    if (names.empty()) return callback();
    std::reverse(names.begin(), names.end());
    // With A, B and C made in that order, C closes first and the callback goes with A, without
    // waiting for the events of the others.
    for (const std::string& name : names) Close(name, destroy, {}, &name == &names.back() ? callback : Action());
}

void UIManager::BackMonopoly(const Action& callback, bool closeAll) {
    if (closeAll) {
        if (_monopolyStack.size() < 2) return callback();
        // With A, B and C stacked, C and B are popped and closed, and A stays to be initialized
        // again. Each is popped before its Close, which would otherwise clear the whole stack.
        while (_monopolyStack.size() > 1)
            if (const auto top = PopMonopolyMediator()) Close(top->GetMediatorName());
        if (const auto bottom = PeekMonopolyMediator()) Initialize(*bottom);
        return callback();
    }

    const Ref<IViewMediator> top = PeekMonopolyMediator(), below = PeekMonopolyMediator(1);
    if (!top || !below) return callback();
    PopMonopoly();
    CloseThen(top->GetMediatorName(), true, {this, [=, this] {
                                                 Initialize(*below);
                                                 callback();
                                             }});
}

std::optional<std::string> UIManager::PeekMonopoly(int index) const {
    if (index < 0 || index >= std::ssize(_monopolyStack)) return std::nullopt;
    // Counts from the top: in the stack A, B, C index 0 is C and index 2 is A.
    return _monopolyStack.rbegin()[index];
}

void UIManager::AddEffect(const Ref<SceneObject>& go, const std::string& effectAsset) {
    if (!Alive(go)) return;
    const Ref<UIEffect> effect = go->GetOrAddComponent<UIEffect>();
    const auto start = [effect = effect.get(), effectAsset] {
        // The template has to be set first, as Initialize without one builds nothing.
        effect->SetEffectPrefab(ResourceManager::Instance()->Get<SceneObject>(effectAsset));
        effect->Initialize();
    };
    ResourceManager::Instance()->Load(ResourceItem::For<SceneObject>(effectAsset), {effect.get(), start}, true);
}

void UIManager::RemoveEffect(const Ref<SceneObject>& go) {
    if (!Alive(go)) return;
    if (const Ref<UIEffect> effect = go->GetComponent<UIEffect>()) effect->Destroy();
}

void UIManager::ShowSprite(const Ref<Engine::UiImage>& image, const std::string& spriteAsset, bool activeGameObject) {
    if (!Alive(image)) return;
    // Inactive until the sprite is there; if none is found, the object stays inactive and the
    // image keeps its old sprite.
    if (activeGameObject) image->GetSceneObject().SetActive(false);
    const auto show = [image = image.get(), spriteAsset, activeGameObject] {
        const auto sprite = ResourceManager::Instance()->Get<Engine::Sprite>(spriteAsset);
        if (!sprite) return;
        image->SetSprite(sprite);
        if (activeGameObject) image->GetSceneObject().SetActive(true);
    };
    ResourceManager::Instance()->Load(ResourceItem::For<Engine::Sprite>(spriteAsset), {image.get(), show}, true);
}

std::string UIManager::Open(const Ref<IViewMediator>& mediator, bool monopoly, const Action& callback,
                            const std::string& parent, bool closeBrothers) {
    std::string name = mediator->GetMediatorName();
    mediator->RemoveAllListeners();
    if (!parent.empty()) {
        _tree.AddChild(parent, name);
        mediator->SetParent(GetMediator(parent));
    }

    // The name is pushed only at this point, because HideTopMonopoly still needs the old top. The
    // captured reference keeps the mediator alive until then.
    const Action open(this, [=, this] {
        if (monopoly) PushMonopoly(name);
        Initialize(*mediator, callback);
    });
    const Action makeRoom = closeBrothers ? Action(this, [=, this] { CloseBrothers(name, parent, open); }) : open;
    monopoly ? HideTopMonopoly(name, makeRoom) : makeRoom();
    return name;
}

void UIManager::Initialize(IViewMediator& mediator, const Action& callback) {
    const EventListener::Delegate openChildren(this, &UIManager::OpenChildren);
    // Removed first so that initializing again, as BackMonopoly does without clearing the
    // listeners, does not register it twice.
    mediator.RemoveListener(MediatorEvent::OnInit, openChildren);
    mediator.AddListener(MediatorEvent::OnInit, openChildren);
    Listen(mediator, MediatorEvent::OnInit, callback);
    mediator.Initialize();
}

void UIManager::OpenChildren(const Ref<IEvent>& evt) {
    const auto mediator = evt->GetTarget().As<IViewMediator>();
    if (!mediator) return;
    // Works on a copy, as the live list may change while children initialize. Each child gets the
    // same listener, so the whole branch opens level by level.
    for (const std::string& name : Names(*GetChilds(mediator->GetMediatorName())))
        if (const auto child = GetMediator(name)) Initialize(*child);
    mediator->RemoveListener(MediatorEvent::OnInit, {this, &UIManager::OpenChildren});
}

void UIManager::CloseBrothers(const std::string& name, const std::string& parent, const Action& next) {
    Names brothers = *GetChilds(parent);
    std::erase(brothers, name);
    if (brothers.empty()) return next();
    // With brothers A, B and C, C and B are closed without waiting, and next follows the closing
    // of A.
    for (size_t i = brothers.size() - 1; i > 0; --i) Close(brothers[i]);
    CloseThen(brothers.front(), true, next);
}

void UIManager::HideTopMonopoly(const std::string& newTop, const Action& next) {
    const std::optional<std::string> top = PeekMonopoly();
    // Hidden rather than destroyed, so the old top stays in the stack for BackMonopoly to bring
    // back.
    top&& top != newTop ? CloseThen(*top, false, next) : next();
}

void UIManager::CloseThen(const std::string& name, bool destroy, const Action& next) {
    const Ref<IViewMediator> mediator = GetMediator(name);
    // Read before Close changes the state. Only a shown panel is waited for; otherwise next runs
    // right after Close, so the chain does not depend on an event.
    const bool isShown = mediator && mediator->GetViewObject() && mediator->GetState() == ViewState::Show;
    Close(name, destroy, {}, isShown ? next : Action());
    if (!isShown) next();
}

void UIManager::PushMonopoly(const std::string& key) {
    // Only the top is compared: pushing A onto A, B gives A, B, A, while pushing B changes
    // nothing.
    if (PeekMonopoly() != key) _monopolyStack.push_back(key);
}

std::optional<std::string> UIManager::PopMonopoly() {
    std::optional<std::string> top = PeekMonopoly();
    if (top) _monopolyStack.pop_back();
    return top;
}

Ref<IViewMediator> UIManager::PeekMonopolyMediator(int index) const {
    const std::optional<std::string> name = PeekMonopoly(index);
    // Null both when the stack is too short and when the facade has no such mediator, so callers
    // check the result.
    return name ? GetMediator(*name) : nullptr;
}

Ref<IViewMediator> UIManager::PopMonopolyMediator() {
    const std::optional<std::string> name = PopMonopoly();
    return name ? GetMediator(*name) : nullptr;
}

void UIManager::ClearMonopolyMediators() {
    // Each name is popped before its mediator's state is set; a name without a mediator is simply
    // dropped.
    while (!_monopolyStack.empty())
        if (const auto mediator = PopMonopolyMediator()) mediator->SetState(ViewState::Close);
}

}  // namespace Halvane
