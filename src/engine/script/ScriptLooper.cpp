/*
 * Gives Lua the same three beat objects that the behaviour's callbacks run, so a function added to
 * one from a script is called without any further link between the two sides.
 */
#include "engine/script/ScriptLooper.h"

#include "engine/script/LuaState.h"

namespace Engine {

void ScriptLooper::SetState(LuaState& lua) {
    // The chunk takes its arguments by position, so their order must match its locals.
    lua.Compile("local step, frame, late = ... ; Engine.Beats = {FixedStep = step, Frame = frame, LateFrame = late}")
        ->Call({_fixedStep, _frame, _lateFrame});
}

void ScriptLooper::Describe(LuaState& lua) {
    lua.DescribeLuaTable("Engine.Beats",
                         "The beats of every frame, in this order: fixed steps, then the frame, then the late frame. A "
                         "function added to a beat runs at it with the beat's length in game time, once for each "
                         "`self` that it was added with; an error is logged, and the others still run.")
        .Field<Ref<ScriptBeat>>("FixedStep")
        .Field<Ref<ScriptBeat>>("Frame")
        .Field<Ref<ScriptBeat>>("LateFrame");
}

}  // namespace Engine
