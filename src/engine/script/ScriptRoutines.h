#pragma once

#include "engine/scene/ScriptComponent.h"

namespace Engine {

class LuaState;

/// Opens `Engine.Routine` in the state, once: `Start(function, ...)` gives a coroutine that `Stop` ends. In it, or in
/// any other coroutine, a script may call `WaitSeconds(t)`, `WaitFrames(n)`, `WaitFixedStep()`, `WaitEndOfFrame()` and
/// `WaitFor(operation)`. The waits are routines of `host`, and end with it; an error after a wait is logged.
void OpenScriptRoutines(LuaState& lua, ScriptComponent& host);

/// Describes `Engine.Routine` in the state for the reference of the script surface, whether it is open or not.
void DescribeScriptRoutines(LuaState& lua);

}  // namespace Engine
