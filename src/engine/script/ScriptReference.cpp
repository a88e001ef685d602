/*
 * Resolves and releases a registry slot: use first checks the thread and the state, while
 * destruction merely queues the slot number, as the registry cannot be touched from another
 * thread.
 */
#include "engine/script/ScriptReference.h"

#include <lua.hpp>

#include "engine/core/Error.h"
#include "engine/core/Threads.h"
#include "engine/script/LuaState.h"

namespace Engine {

ScriptReference::~ScriptReference() {
    _anchor.dropped->Push(_anchor.slot);
}

Ref<LuaState> ScriptReference::RequireState() const {
    if (!Threads::IsMainThread()) throw Error("scripts run on the main thread only");
    // The returned reference keeps the state alive during use.
    if (Ref<LuaState> state = _anchor.state.lock()) return state;
    throw Error("the Lua state has been closed");
}

void ScriptReference::Push(LuaStack& stack) const {
    if (RequireState().get() != &stack.GetState()) throw Error("the value belongs to another Lua state");
    lua_rawgeti(stack.GetHandle(), LUA_REGISTRYINDEX, _anchor.slot);
}

}  // namespace Engine
