/*
 * Decides at each pass whether a timer is due, runs its action and plans the next firing. The
 * constructors all lead to the first one, which settles the clock. A timer that has used up its
 * runs only marks itself as deleted; its runner takes it out.
 */
#include "framework/time/TimerEvent.h"

#include "engine/script/ScriptDelegate.h"
#include "framework/time/PlayingClock.h"

namespace Halvane {

TimerEvent::TimerEvent(int id, const Ref<IClock>& clock, TimerAction action, float interval, int runTimes, float delay)
    : id(id),
      action(std::move(action)),
      delay(delay),
      interval(interval),
      runTimes(runTimes),
      clock(ClockOrDefault(clock)) {}

TimerEvent::TimerEvent(int id, TimerAction action, float interval, int runTimes, float delay)
    : TimerEvent(id, nullptr, std::move(action), interval, runTimes, delay) {}

TimerEvent::TimerEvent(int id, const Action& action, float interval, int runTimes, float delay)
    : TimerEvent(
          id, nullptr, [action](double, double) { action(); }, interval, runTimes, delay) {}

TimerEvent::TimerEvent(int id, const Ref<Engine::ScriptFunction>& function, float interval, int runTimes, float delay)
    : TimerEvent(id, Engine::ScriptDelegate<TimerAction>::Around(function), interval, runTimes, delay) {}

void TimerEvent::OnAdd() {
    tick = 0;
    isStop = isDeleted = false;
    // Zero makes the next `Advance` start the timing afresh, so the delay applies again.
    lastRunTime = nextRunTime = 0;
}

void TimerEvent::Advance() {
    if (isDeleted || isStop) return;
    const auto readClock = [this] { return ClockOrDefault(clock)->GetTime(); };
    if (lastRunTime <= 0) {
        lastRunTime = readClock();
        // With the clock at 10 and a delay of 2, the first firing is due at 12; without a delay,
        // it can come in this same pass.
        nextRunTime = lastRunTime + delay;
    }
    const double now = readClock();
    if (static_cast<float>(nextRunTime - now) > 0) return;

    action(now, lastRunTime);
    lastRunTime = readClock();
    // Counted from the actual firing, so lateness is not made up: due at 5 but fired at 5.3, a
    // timer with interval 1 is next due at 6.3.
    nextRunTime = lastRunTime + interval;
    if (tick < std::numeric_limits<std::int64_t>::max()) ++tick;  // Scripts can set it.
    if (runTimes > 0 && tick >= runTimes) isDeleted = true;
}

Ref<IClock> TimerEvent::ClockOrDefault(const Ref<IClock>& clock) {
    return clock ? clock : PlayingClock::Instance();
}

}  // namespace Halvane
