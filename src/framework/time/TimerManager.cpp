/*
 * Keeps the running timers in a list and, apart from it, a map that remembers which timer belongs
 * to which callback. Creating a timer touches only the map; adding it puts it in the list, which a
 * repeated pass advances. Removal just sets a flag, and the end of a pass takes flagged timers out
 * of both. A timer's `_runner` tells whether it is listed, and has to change together with the
 * list.
 */
#include "framework/time/TimerManager.h"

#include <algorithm>
#include <utility>

#include "engine/core/FieldList.h"
#include "engine/scene/MethodList.h"
#include "engine/script/ScriptFunction.h"

namespace Halvane {
namespace {

const Registration<TimerManager> TimerManagerRegistration;

}  // namespace

void TimerManager::StartTimer(float interval) {
    // The name is resolved once here, so a later change of `invokeMethod` affects only repetitions
    // that are started after it.
    const Action pass = FindMethod(invokeMethod);
    if (!pass) throw Error("the timer manager has no method \"{}\"", invokeMethod);
    CallEvery(interval, interval, pass);
}

// Finds the timer of an equal callback or makes one. The hash, cut to an int, becomes the id and
// narrows the search; comparing the callbacks themselves keeps apart two that share an id.
template <class Callback>
Ref<TimerEvent> TimerManager::TimerOf(const Callback& callback, size_t hash, float interval, int runTimes,
                                      float delay) {
    if (!callback) Engine::ThrowMissing("the timer's callback");
    const int id = static_cast<int>(hash);
    const Value identity = callback;
    const auto [first, last] = _timerEventDict.equal_range(id);
    auto known = std::find_if(first, last, [&](const auto& entry) { return entry.second.callback == identity; });
    if (known == last) known = _timerEventDict.insert({id, {identity, Make<TimerEvent>(id, callback, interval)}});

    const Ref<TimerEvent>& timer = known->second.timer;
    // A known timer takes the new settings even while it runs. The firing already planned keeps
    // its time, so a new interval counts from then on, and a new delay only when timing starts
    // again.
    timer->interval = interval;
    timer->runTimes = runTimes;
    timer->delay = delay;
    return timer;
}

Ref<TimerEvent> TimerManager::CreateTimer(const Ref<IClock>& clock, const TimerEvent::TimerAction& action,
                                          float interval, int runTimes, float delay) {
    Ref<TimerEvent> timer = CreateTimer(action, interval, runTimes, delay);
    // `TimerOf` handles no clock, so it is set afterwards; null puts a known timer back on the
    // `PlayingClock`.
    timer->clock = TimerEvent::ClockOrDefault(clock);
    return timer;
}

Ref<TimerEvent> TimerManager::CreateTimer(const TimerEvent::TimerAction& action, float interval, int runTimes,
                                          float delay) {
    return TimerOf(action, action.Hash(), interval, runTimes, delay);
}

Ref<TimerEvent> TimerManager::CreateTimer(const Action& action, float interval, int runTimes, float delay) {
    return TimerOf(action, action.Hash(), interval, runTimes, delay);
}

Ref<TimerEvent> TimerManager::CreateTimer(const Ref<Engine::ScriptFunction>& function, float interval, int runTimes,
                                          float delay) {
    return TimerOf(function, std::hash<Ref<Object>>()(function), interval, runTimes, delay);
}

void TimerManager::DestroyTimer(const Ref<TimerEvent>& timerEvent) {
    if (!timerEvent) return;
    const auto [first, last] = _timerEventDict.equal_range(timerEvent->id);
    // Compared by timer, because the id alone may also match the entry of another callback.
    const auto known = std::find_if(first, last, [&](const auto& entry) { return entry.second.timer == timerEvent; });
    if (known != last) _timerEventDict.erase(known);
}

void TimerManager::AddTimer(const Ref<TimerEvent>& timerEvent, bool) {
    if (!timerEvent) return;
    timerEvent->OnAdd();
    // A timer that is already listed is not listed twice: `OnAdd` has restarted it in its old
    // place and lifted any pending removal.
    if (std::exchange(timerEvent->_runner, this) != this) _timerEvents.push_back(timerEvent);
}

bool TimerManager::HasTimer(const Ref<TimerEvent>& timerEvent) const {
    return timerEvent && timerEvent->_runner == this;
}

void TimerManager::RemoveTimer(const Ref<TimerEvent>& timerEvent) {
    // Takes effect at once even within a pass, since `Advance` skips a marked timer; only its
    // place in the list waits for the sweep.
    if (HasTimer(timerEvent)) timerEvent->isDeleted = true;
}

void TimerManager::Clear() {
    for (const Ref<TimerEvent>& timer : _timerEvents) timer->isDeleted = true;
}

void TimerManager::StopTimerEvent(const Ref<TimerEvent>& timerEvent) {
    if (HasTimer(timerEvent)) timerEvent->isStop = true;
}

void TimerManager::ResumeTimerEvent(const Ref<TimerEvent>& timerEvent) {
    if (HasTimer(timerEvent)) timerEvent->isDeleted = false;
}

void TimerManager::Run() {
    // A copy, because callbacks may add timers and so reallocate the list. When one throws, the
    // sweep is skipped, and ended timers stay marked until a later pass drops them.
    const std::vector<Ref<TimerEvent>> pass = _timerEvents;
    for (const Ref<TimerEvent>& timer : pass) timer->Advance();
    DropEnded(pass);
}

void TimerManager::DropEnded(const std::vector<Ref<TimerEvent>>& pass) {
    // Those that are to go are marked first and leave in one sweep: erasing each from the middle of the list would
    // cost the whole list per timer. Timers added during the pass wait for the next, even when removed already.
    bool hasEnded = false;
    for (const Ref<TimerEvent>& timer : pass) {
        // The second test skips timers that left the list during the pass, as when a callback led
        // to `Release`.
        if (!timer->isDeleted || timer->_runner != this) continue;
        timer->_runner = nullptr;
        hasEnded = true;
        // Ends the link to the callback too, so creating a timer for it again gives a new object.
        DestroyTimer(timer);
    }
    if (hasEnded) std::erase_if(_timerEvents, [this](const Ref<TimerEvent>& timer) { return timer->_runner != this; });
}

void TimerManager::ListFields(FieldList& fields) {
    BaseMono::ListFields(fields);
    fields.Add("timerInterval", timerInterval);
}

void TimerManager::ListMethods(MethodList& methods) {
    methods.Add("Run", this, &TimerManager::Run);
}

void TimerManager::Start() {
    BaseMono::Start();
    StartTimer(timerInterval);
}

void TimerManager::Release() {
    BaseMono::Release();
    // A timer that someone still holds must not go on naming this manager, or `AddTimer` would
    // take it for listed and leave it out.
    for (const Ref<TimerEvent>& timer : std::exchange(_timerEvents, {})) timer->_runner = nullptr;
    _timerEventDict.clear();
}

}  // namespace Halvane
