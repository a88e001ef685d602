#include "bindings/Unit.h"
#include "framework/pools/GameObjectPool.h"

namespace Bindings {

BRASCA_UNIT(Halvane_GameObjectPoolWrap) {
    lua.Class<GameObjectPool, SingletonMono<GameObjectPool>>("GameObjectPool")
        .Method("SetCapacity", &GameObjectPool::SetCapacity)
        .Method<void (GameObjectPool::*)(const std::vector<std::string>&)>("Clear", &GameObjectPool::Clear,
                                                                           Defaults(nullptr))
        .Method("Delete", &GameObjectPool::Delete)
        .Method("Create", &GameObjectPool::Create, Defaults(nullptr, nullptr))
        .Method("Store", &GameObjectPool::Store);
}

}  // namespace Bindings
