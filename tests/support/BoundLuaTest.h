#pragma once

#include <fmt/format.h>

#include "bindings/LuaBinder.h"
#include "support/LuaTest.h"

namespace Testing {

/// Runs Lua against a state that has every class bound.
class BoundLuaTest : public LuaTest {
protected:
    BoundLuaTest() {
        Bindings::LuaBinder::RegisterThread(*lua);
        lua->Start();
    }

    /// Lets the cases name the members of these modules without their paths.
    void Import(std::initializer_list<const char*> modules) const {
        for (const char* module : modules)
            lua->Run(fmt::format("for name, member in pairs({}) do _G[name] = member end", module));
    }
};

}  // namespace Testing
