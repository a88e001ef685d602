#pragma once

#include <string>

#include "engine/script/CModules.h"
#include "engine/script/LuaState.h"
#include "engine/script/ScriptFunction.h"

namespace Fuzz {

/// One Lua state for the run, with the module open as a global, and a chunk that scripts would write around it. The
/// chunk is given the input as a Lua string and catches the errors that the module raises.
class LuaModule {
public:
    LuaModule(const Engine::CModule& module, const std::string& chunk) {
        _lua->Open(module);
        _chunk = _lua->Compile(chunk, "=fuzz");
    }

    const Engine::Ref<Engine::LuaState>& GetState() const { return _lua; }

    /// Collects afterwards: the leak check cannot see into Lua's own heap, and takes what it holds for lost.
    void Run(const std::string& input) const {
        _chunk->Call({Engine::Value(input)});
        _lua->CollectGarbage();
    }

private:
    Engine::Ref<Engine::LuaState> _lua = Engine::Make<Engine::LuaState>();
    Engine::Ref<Engine::ScriptFunction> _chunk;
};

}  // namespace Fuzz
