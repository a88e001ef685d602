#pragma once

#include <unordered_map>

#include "engine/script/ScriptReference.h"
#include "engine/script/binding/LuaStack.h"

namespace Engine {

/// The Lua values of one state that C++ holds on to.
class ReferenceRegistry {
public:
    /// The one reference to the value there: a `ScriptFunction`, a `ScriptTable` or a plain one.
    Ref<ScriptReference> Keep(const LuaStack& stack, int index);

    /// Lets Lua collect the values whose references have been dropped.
    void ReleaseDropped(lua_State* handle);

private:
    std::unordered_map<const void*, Weak<ScriptReference>> _byAddress;
    Ref<ScriptReference::DropQueue> _dropped = std::make_shared<ScriptReference::DropQueue>();
};

}  // namespace Engine
