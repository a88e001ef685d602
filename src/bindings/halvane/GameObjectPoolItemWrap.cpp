/*
 * Binds `GameObjectPoolItem` for Lua, a `Poolable` that ties a scene object to its pool key.
 */
#include "bindings/Unit.h"
#include "engine/scene/SceneObject.h"
#include "framework/pools/GameObjectPoolItem.h"

namespace Bindings {

BRASCA_UNIT(Halvane_GameObjectPoolItemWrap) {
    // Only `viewMediator` has a default, null; key and object are required, and both are exposed
    // through getters alone.
    lua.Class<GameObjectPoolItem, Poolable>("GameObjectPoolItem")
        .Method("Reset", &GameObjectPoolItem::Reset)
        .Constructor(New<std::string_view, Ref<SceneObject>, Ref<IPoolItemOwner>>(),
                     Names("key", "gameObject", "viewMediator"), Defaults(nullptr))
        .Property("key", &GameObjectPoolItem::GetKey)
        .Property("gameObject", &GameObjectPoolItem::GetGameObject);
}

}  // namespace Bindings
