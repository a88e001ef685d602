/*
 * Ties a pooled scene object to its lower-cased key and to a weakly held owner, which is handed
 * the item at each reset.
 */
#include "framework/pools/GameObjectPoolItem.h"

#include "engine/text/Strings.h"

namespace Halvane {

GameObjectPoolItem::GameObjectPoolItem(std::string_view key, Ref<SceneObject> gameObject,
                                       const Ref<IPoolItemOwner>& viewMediator)
    : _key(Engine::ToLower(key)), _gameObject(std::move(gameObject)), _viewMediator(viewMediator) {}

void GameObjectPoolItem::Reset() {
    // Does nothing when no owner was given or the owner is already gone.
    if (const Ref<IPoolItemOwner> owner = _viewMediator.lock()) owner->AddGameObjectPoolItem(Share(this));
}

}  // namespace Halvane
