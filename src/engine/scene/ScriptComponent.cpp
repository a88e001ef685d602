/*
 * Runs delayed calls and routines for all script components from one shared schedule, in which
 * each entry names its owner. Instance methods append entries or mark them as ended, while
 * RunDueCalls and AdvanceRoutines walk the lists and sweep them afterwards. Actions may add
 * entries during a walk, so the code goes by index and does not hold references to entries across
 * a callback. Reconcile ends what a component may no longer run.
 */
#include "engine/scene/ScriptComponent.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "engine/core/Error.h"
#include "engine/core/Lasting.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/MethodList.h"

namespace Engine {
namespace {

const Registration<ScriptComponent> ScriptComponentRegistration;

// Entries of both lists are only marked when they end, and swept after a walk, so that indexes hold during it.
struct DelayedCall {
    Ref<const ScriptComponent> owner;
    Action action;  // Empty once the call is over.
    double time;
    std::optional<float> interval;
};

struct OwnedRoutine {
    Ref<const ScriptComponent> owner;
    Ref<RunningRoutine> routine;
};

struct Schedule {
    std::vector<DelayedCall> calls;
    std::vector<size_t> dueCalls;
    std::vector<OwnedRoutine> routines;
};

std::vector<DelayedCall>& Calls() {
    return Lasting<Schedule>().calls;
}

std::vector<OwnedRoutine>& Routines() {
    return Lasting<Schedule>().routines;
}

/// Moves the call on to its next time, or ends it, and gives what is to run now.
Action Fire(DelayedCall& call) {
    // Emptying the action before it runs marks the call as over, so it no longer counts as pending
    // inside its own action.
    if (!call.interval) return std::exchange(call.action, {});
    // Missed turns are dropped, not made up. A call due at 1.0 with interval 0.5 moves to 1.5 when
    // fired at 1.1, but to 3.0 when fired at 3.0.
    call.time = std::max(Time::GetTime(), call.time + *call.interval);
    return call.action;
}

}  // namespace

void ScriptComponent::CallAfter(float delay, const Action& action) {
    RequireAlive();
    if (_stage == Stage::Finished) return;
    _mayHaveCalls = true;
    Calls().push_back({Share(this), action, Time::After(delay), std::nullopt});
}

void ScriptComponent::CallEvery(float delay, float interval, const Action& action) {
    CallAfter(delay, action);
    // CallAfter adds nothing for a finished component, and the last entry would then belong to
    // another call.
    if (_stage != Stage::Finished) Calls().back().interval = interval;
}

bool ScriptComponent::IsCallPending(const Action& action) const {
    // An ended entry holds an empty action, so an empty argument is ruled out first or it would
    // match those.
    return action && std::ranges::any_of(Calls(), [&](const DelayedCall& call) {
               return call.owner.get() == this && call.action == action;
           });
}

bool ScriptComponent::HasPendingCalls() const {
    return std::ranges::any_of(Calls(),
                               [&](const DelayedCall& call) { return call.owner.get() == this && call.action; });
}

void ScriptComponent::CancelCall(const Action& action) {
    for (DelayedCall& call : Calls())
        if (call.owner.get() == this && call.action == action) call.action = {};
}

void ScriptComponent::CancelCalls() {
    if (!std::exchange(_mayHaveCalls, false)) return;
    for (DelayedCall& call : Calls())
        if (call.owner.get() == this) call.action = {};
}

Action ScriptComponent::FindMethod(std::string_view name) {
    MethodList methods;
    ListMethods(methods);
    const MethodList::Method* method = methods.Find(name);
    return method ? method->plain : Action();
}

Ref<RunningRoutine> ScriptComponent::StartRoutine(Routine routine) {
    RequireAlive();
    if (!CanRun()) throw Error("a routine cannot start on \"{}\", which is not active", GetName());
    auto running = Make<RunningRoutine>(std::move(routine));
    _mayHaveRoutines = true;
    // Listed before the first step, so that StopRoutines called from within the routine finds it.
    Routines().push_back({Share(this), running});
    running->Advance(Beat::Frame);
    return running;
}

void ScriptComponent::StopRoutines() {
    if (!std::exchange(_mayHaveRoutines, false)) return;
    for (size_t i = 0, count = Routines().size(); i < count; ++i)
        if (Routines()[i].owner.get() == this) Routines()[i].routine->Stop();
}

void ScriptComponent::RunDueCalls() {
    std::vector<DelayedCall>& calls = Calls();
    std::vector<size_t>& due = Lasting<Schedule>().dueCalls;
    due.clear();
    // Indexes are gathered up front, so calls that an action adds wait for the next pass.
    for (size_t i = 0; i < calls.size(); ++i)
        if (Time::HasReached(calls[i].time)) due.push_back(i);
    // Ties go by order of entry: times 2.0, 1.5 and 2.0 run as entries 1, 0, 2.
    std::ranges::sort(due, {}, [&](size_t i) { return std::pair(calls[i].time, i); });

    for (const size_t i : due)
        if (Alive(calls[i].owner)) Guarded(Fire(calls[i]));
    std::erase_if(calls, [](const DelayedCall& call) { return !call.action || !Alive(call.owner); });
}

void ScriptComponent::AdvanceRoutines(Beat beat) {
    // The count is fixed before the walk. A routine started during it has already had its first
    // step in StartRoutine.
    for (size_t i = 0, count = Routines().size(); i < count; ++i) Routines()[i].routine->Advance(beat);
    std::erase_if(Routines(), [](const OwnedRoutine& entry) { return entry.routine->IsDone(); });
}

void ScriptComponent::Reconcile() {
    // Inactivity ends routines, while delayed calls last until the component is finished.
    if (!CanRun()) StopRoutines();
    if (_stage == Stage::Finished) CancelCalls();
    Behaviour::Reconcile();
}

}  // namespace Engine
