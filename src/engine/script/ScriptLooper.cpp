#include "engine/script/ScriptLooper.h"

#include "engine/script/LuaState.h"

namespace Engine {

void ScriptLooper::SetState(LuaState& lua) {
    lua.Compile("local step, frame, late = ... ; Engine.Beats = {FixedStep = step, Frame = frame, LateFrame = late}")
        ->Call({_fixedStep, _frame, _lateFrame});
}

}  // namespace Engine
