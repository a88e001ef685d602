#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/script/ScriptBeat.h"

namespace Engine {

/// Gives the scripts their beats while it is enabled.
class ScriptLooper final : public Behaviour {
public:
    /// Shows the beats to the state's scripts as `Engine.Beats.FixedStep`, `.Frame` and `.LateFrame`.
    void SetState(LuaState& lua);

    /// Describes `Engine.Beats` in the state for the reference of the script surface, whether it is there or not.
    static void Describe(LuaState& lua);

private:
    void OnFixedStep() override { _fixedStep->Run(); }
    void OnFrame() override { _frame->Run(); }
    void OnLateFrame() override { _lateFrame->Run(); }

    Ref<ScriptBeat> _fixedStep = Make<ScriptBeat>();
    Ref<ScriptBeat> _frame = Make<ScriptBeat>();
    Ref<ScriptBeat> _lateFrame = Make<ScriptBeat>();
};

}  // namespace Engine
