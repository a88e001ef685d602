/*
 * Maps the address of a Lua value to one shared C++ reference, while a slot in Lua's registry
 * keeps the value alive. A slot whose reference is gone waits in the drop queue until a call on
 * the state frees it. Keep therefore drains the queue before it takes a new slot.
 */
#include "engine/script/binding/ReferenceRegistry.h"

#include <lua.hpp>

#include "engine/script/LuaState.h"

namespace Engine {

Ref<ScriptReference> ReferenceRegistry::Keep(const LuaStack& stack, int index) {
    lua_State* handle = stack.GetHandle();
    const void* address = lua_topointer(handle, index);
    if (const auto known = _byAddress.find(address); known != _byAddress.end())
        if (Ref<ScriptReference> reference = known->second.lock()) return reference;

    ReleaseDropped(handle);
    lua_pushvalue(handle, index);
    // luaL_ref pops the copy pushed above, so a negative index names the same value again in the
    // switch below.
    const ScriptReference::Anchor anchor{Share(&stack.GetState()), _dropped, luaL_ref(handle, LUA_REGISTRYINDEX)};
    Ref<ScriptReference> reference;
    switch (lua_type(handle, index)) {
        case LUA_TFUNCTION: reference = Make<ScriptFunction>(anchor); break;
        case LUA_TTABLE: reference = Make<ScriptTable>(anchor); break;
        default: reference = Make<ScriptReference>(anchor);
    }
    _byAddress[address] = reference;
    return reference;
}

void ReferenceRegistry::ReleaseDropped(lua_State* handle) {
    while (const auto slot = _dropped->Pop()) {
        lua_rawgeti(handle, LUA_REGISTRYINDEX, *slot);
        const auto known = _byAddress.find(lua_topointer(handle, -1));
        // The value may have a newer, live reference by now, so its entry goes only if expired.
        // This happens before the unref, while the slot still holds the value and its address
        // cannot pass to another.
        if (known != _byAddress.end() && known->second.expired()) _byAddress.erase(known);
        lua_pop(handle, 1);
        luaL_unref(handle, LUA_REGISTRYINDEX, *slot);
    }
}

}  // namespace Engine
