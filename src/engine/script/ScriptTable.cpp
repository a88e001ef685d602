/*
 * Reads and writes a Lua table from C++. Each access enters the state, pushes the table and then
 * its operands, and uses the non-raw calls, so that metamethods run.
 */
#include "engine/script/ScriptTable.h"

#include <lua.hpp>

#include "engine/script/LuaState.h"

namespace Engine {

Value ScriptTable::Get(const Value& key) const {
    return RequireState()->Protect([&](LuaStack& stack) {
        Push(stack);
        stack.PushValue(key);
        lua_gettable(stack.GetHandle(), -2);
        // The look-up has replaced the key with its value at the top.
        return stack.ReadValue(-1);
    });
}

void ScriptTable::Set(const Value& key, const Value& value) {
    RequireState()->Protect([&](LuaStack& stack) {
        Push(stack);
        stack.PushValue(key);
        stack.PushValue(value);
        // The table lies below the key and the value, hence -3.
        lua_settable(stack.GetHandle(), -3);
    });
}

std::vector<Value> ScriptTable::GetElements() const {
    return RequireState()->Protect([&](LuaStack& stack) {
        Push(stack);
        return Convert<std::vector<Value>>::Read(stack, -1);
    });
}

}  // namespace Engine
