#pragma once

#include "engine/core/Delegate.h"
#include "engine/core/Routine.h"

namespace Engine {
class LuaState;
}

namespace Bindings {

/// Makes every class that scripts can see known to a new Lua state.
class LuaBinder {
public:
    /// Registers on a worker, waits for it at the end of each frame, and then calls back. Nobody else may touch the
    /// state meanwhile. When registering fails, the routine throws the cause and does not call back.
    static Engine::Routine Bind(Engine::Ref<Engine::LuaState> state, Engine::Action callback);

    /// The worker's job, on the calling thread.
    static void RegisterThread(Engine::LuaState& lua);
};

}  // namespace Bindings
