#pragma once

#include <string>

#include "engine/script/LuaState.h"

namespace Api {

/// Writes what scripts can reach in a state as a markdown reference: by module, then class, then member, with each
/// function's forms in the order in which a call tries them. The same bindings give the same text.
class ApiReference {
public:
    /// Binds the classes that are left to their first use, as a script's `require` would, and describes the tables that
    /// the engine's own Lua code makes, so that they are written too.
    explicit ApiReference(Engine::LuaState& lua);

    std::string Write() const;

private:
    const Engine::ClassRegistry& _classes;
    std::vector<std::string> _firstUses;
};

}  // namespace Api
