/*
 * Binds `ListPool` for Lua for three element types: strings, `IData` references and scene object
 * references. Each needs two units, one for the pool and one for its `Singleton` base, which
 * supplies `Instance`.
 */
#include "bindings/Unit.h"
#include "bindings/halvane/GenericBases.h"
#include "framework/data/IData.h"
#include "framework/pools/ListPool.h"

namespace Bindings {
namespace {

// Registers one pool type. The element type must be the same in the matching `BindSingleton` call,
// since `ListPool<T>` names `Singleton<ListPool<T>>` as its base.
template <class T>
void BindListPool(LuaState& lua) {
    using Pool = ListPool<T>;
    lua.GenericClass<Pool, Singleton<Pool>>()
        .Method("SetCapacity", &Pool::SetCapacity, Names("capacity"))
        .Method("Clear", &Pool::Clear)
        .Method("Create", &Pool::Create)
        .Method("Store", &Pool::Store, Names("list"))
        .Constructor(New<>());
}

}  // namespace

BRASCA_UNIT(Halvane_ListPool_stringWrap) {
    BindListPool<std::string>(lua);
}

BRASCA_UNIT(Halvane_ListPool_Halvane_IDataWrap) {
    BindListPool<Ref<IData>>(lua);
}

BRASCA_UNIT(Halvane_ListPool_Engine_SceneObjectWrap) {
    BindListPool<Ref<SceneObject>>(lua);
}

BRASCA_UNIT(Halvane_Singleton_Halvane_ListPool_stringWrap) {
    BindSingleton<ListPool<std::string>>(lua);
}

BRASCA_UNIT(Halvane_Singleton_Halvane_ListPool_Halvane_IDataWrap) {
    BindSingleton<ListPool<Ref<IData>>>(lua);
}

BRASCA_UNIT(Halvane_Singleton_Halvane_ListPool_Engine_SceneObjectWrap) {
    BindSingleton<ListPool<Ref<SceneObject>>>(lua);
}

}  // namespace Bindings
