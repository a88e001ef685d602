/*
 * Four templates register the generic bases for a given `T`, each manager base naming its
 * singleton base as parent so `Instance` is inherited. The plain bases get a constructor; the
 * `Mono` ones, which lead back to `BaseMono`, get none.
 */
#pragma once

#include "bindings/Unit.h"
#include "framework/singletons/Manager.h"

// The bases through which a manager's class finds `Instance` and `facade`.
namespace Bindings {

template <class T>
void BindSingleton(LuaState& lua) {
    lua.GenericClass<Singleton<T>>().Constructor(New<>()).StaticProperty("Instance", &Singleton<T>::Instance);
}

template <class T>
void BindManager(LuaState& lua) {
    lua.GenericClass<Manager<T>, Singleton<T>>().Constructor(New<>()).Property("facade", &Manager<T>::GetFacade);
}

template <class T>
void BindSingletonMono(LuaState& lua) {
    lua.GenericClass<SingletonMono<T>, BaseMono>().StaticProperty("Instance", &SingletonMono<T>::Instance);
}

template <class T>
void BindManagerMono(LuaState& lua) {
    lua.GenericClass<ManagerMono<T>, SingletonMono<T>>().Property("facade", &ManagerMono<T>::GetFacade);
}

}  // namespace Bindings
