#pragma once

#include "engine/script/LuaState.h"
#include "framework/Prelude.h"

namespace Bindings {

using namespace Engine;
using namespace Halvane;

}  // namespace Bindings

#define BRASCA_DECLARE_UNIT(Name)                    \
    struct Name {                                    \
        static void Register(Engine::LuaState& lua); \
    };

/// Begins the `Register(lua)` of the unit that binds one class. A line in ModuleTree.inc gives the unit its place, so
/// no header changes with a new one.
#define BRASCA_UNIT(Name)     \
    BRASCA_DECLARE_UNIT(Name) \
    void Name::Register(Engine::LuaState& lua)
