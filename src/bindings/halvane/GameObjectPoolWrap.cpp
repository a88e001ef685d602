/*
 * Lets Lua create, store and delete pooled scene objects by key through the `GameObjectPool`
 * singleton.
 */
#include "bindings/Unit.h"
#include "framework/pools/GameObjectPool.h"

namespace Bindings {

BRASCA_UNIT(Halvane_GameObjectPoolWrap) {
    // `Clear` names its full signature to pick the overload taking excluded keys. `Create("k")`
    // passes a null template and mediator.
    lua.Class<GameObjectPool, SingletonMono<GameObjectPool>>("GameObjectPool")
        .Method("SetCapacity", &GameObjectPool::SetCapacity, Names("value"))
        .Method<void (GameObjectPool::*)(const std::vector<std::string>&)>("Clear", &GameObjectPool::Clear,
                                                                           Names("excludes"), Defaults(nullptr))
        .Method("Delete", &GameObjectPool::Delete, Names("key"))
        .Method("Create", &GameObjectPool::Create, Names("key", "template", "viewMediator"), Defaults(nullptr, nullptr))
        .Method("Store", &GameObjectPool::Store, Names("item"));
}

}  // namespace Bindings
