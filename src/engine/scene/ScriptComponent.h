#pragma once

#include <string_view>

#include "engine/core/Delegate.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/RunningRoutine.h"

namespace Engine {

/// The base of the game's own components: a behaviour with delayed calls and routines.
///
/// Delayed calls run on game time until they are cancelled or the component is destroyed. Routines also end when the
/// object becomes inactive. Disabling the component stops neither.
class ScriptComponent : public Behaviour {
public:
    void CallAfter(float delay, const Action& action);

    /// First after `delay`, then every `interval`, at most once a frame.
    void CallEvery(float delay, float interval, const Action& action);

    bool IsCallPending(const Action& action) const;
    bool HasPendingCalls() const;
    void CancelCall(const Action& action);
    void CancelCalls();

    /// The listed method of that name without a parameter, to hand to the functions above; empty when there is none.
    Action FindMethod(std::string_view name);

    /// Runs the routine up to its first wait. Throws when the object is not active.
    Ref<RunningRoutine> StartRoutine(Routine routine);
    void StopRoutines();

private:
    friend class FrameLoop;

    static void RunDueCalls();
    static void AdvanceRoutines(Beat beat);

    void Reconcile() override;

    // Spare most components the search through everyone's calls and routines.
    bool _mayHaveCalls = false;
    bool _mayHaveRoutines = false;
};

}  // namespace Engine
