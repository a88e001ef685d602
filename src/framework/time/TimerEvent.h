#pragma once

#include "framework/Prelude.h"
#include "framework/time/IClock.h"

namespace Engine {
class ScriptFunction;
}

namespace Halvane {

class TimerManager;

/// A repeating or counted timer of the `TimerManager`. Times are seconds on its clock.
class TimerEvent : public Object {
public:
    /// Is given the time of this firing, and that of the last or of the start.
    using TimerAction = Delegate<void(double, double)>;

    /// Without a clock, here and below, the `PlayingClock`.
    TimerEvent(int id, const Ref<IClock>& clock, TimerAction action, float interval, int runTimes = 0, float delay = 0);
    TimerEvent(int id, TimerAction action, float interval, int runTimes = 0, float delay = 0);
    TimerEvent(int id, const Action& action, float interval = 1, int runTimes = 0, float delay = 0);

    /// The function is given the two times.
    TimerEvent(int id, const Ref<Engine::ScriptFunction>& function, float interval = 1, int runTimes = 0,
               float delay = 0);

    /// Resets the run state.
    void OnAdd();

    /// Fires if it is running and due: at most once, however far behind it is.
    void Advance();

    static Ref<IClock> ClockOrDefault(const Ref<IClock>& clock);

    int id;
    TimerAction action;

    /// Before the first firing, from the first pass that sees the timer.
    float delay;
    float interval;

    /// 0 or less is without end.
    int runTimes;
    Ref<IClock> clock;

    std::int64_t tick = 0;
    bool isStop = false;
    bool isDeleted = false;

    /// 0 or less until timing has started.
    double lastRunTime = 0;
    double nextRunTime = 0;

private:
    friend class TimerManager;

    /// The manager whose running list holds the timer, which it tells at once at any count of timers.
    const TimerManager* _runner = nullptr;
};

}  // namespace Halvane
