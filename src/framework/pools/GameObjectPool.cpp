/*
 * Reuses scene objects instead of making new ones, with one stack of items per lower-cased key.
 * `Create` takes an item from its stack or builds one, `Store` puts it back under an inactive
 * container, and `Delete` and `Clear` destroy what is stored.
 */
#include "framework/pools/GameObjectPool.h"

#include <algorithm>

#include "engine/text/Strings.h"
#include "framework/pools/PoolStack.h"

namespace Halvane {
namespace {

const Registration<GameObjectPool> GameObjectPoolRegistration;

}  // namespace

SceneObject& GameObjectPool::GetContainer() {
    if (!Alive(_container)) {
        _container = SceneObject::Create("GameObjectPool", &GetSceneObject());
        _container->SetActive(false);
    }
    return *_container;
}

Ref<GameObjectPoolItem> GameObjectPool::Create(std::string_view key, const Ref<SceneObject>& objectTemplate,
                                               const Ref<IPoolItemOwner>& viewMediator) {
    const std::string name = Engine::ToLower(key);
    // One stored item is tried per call; if its object is gone, the item is dropped and a new one
    // is made.
    if (Ref<GameObjectPoolItem> stored = Pop(name); stored && Alive(stored->GetGameObject())) {
        stored->Reset();
        stored->GetGameObject()->SetActive(true);
        return stored;
    }
    const Ref<SceneObject> object = Alive(objectTemplate) ? objectTemplate->Copy() : SceneObject::Create(name);
    object->SetName(name);
    auto item = Make<GameObjectPoolItem>(name, object, viewMediator);
    // `Store` turns away items without this mark.
    item->SetCreatedFromPool(true);
    return item;
}

void GameObjectPool::Store(const Ref<GameObjectPoolItem>& item) {
    if (!item || !item->IsCreatedFromPool() || IsPoolFull(_objectStacks[item->GetKey()].size(), _capacity)) return;
    if (Alive(item->GetGameObject())) item->GetGameObject()->SetParent(&GetContainer());
    _objectStacks[item->GetKey()].push_back(item);
}

void GameObjectPool::Delete(std::string_view key) {
    const std::string name = Engine::ToLower(key);
    while (const Ref<GameObjectPoolItem> item = Pop(name))
        if (Alive(item->GetGameObject())) item->GetGameObject()->Destroy();
}

void GameObjectPool::Clear(const std::vector<std::string>& excludes) {
    // `Delete` empties a stack but keeps its map entry, so the loop stays valid; the empty entries
    // go afterwards. Excludes are compared as written: "Hero" does not match the key "hero".
    for (const auto& [key, stack] : _objectStacks)
        if (std::ranges::find(excludes, key) == excludes.end()) Delete(key);
    std::erase_if(_objectStacks, [](const auto& entry) { return entry.second.empty(); });
}

void GameObjectPool::Release() {
    BaseMono::Release();
    // Only drops the references; `Destroy` is not called on the objects here.
    _objectStacks.clear();
    _container = nullptr;
}

Ref<GameObjectPoolItem> GameObjectPool::Pop(const std::string& key) {
    const auto stack = _objectStacks.find(key);
    if (stack == _objectStacks.end() || stack->second.empty()) return nullptr;
    // The item stored last is reused first.
    Ref<GameObjectPoolItem> item = std::move(stack->second.back());
    stack->second.pop_back();
    return item;
}

}  // namespace Halvane
