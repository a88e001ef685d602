#pragma once

#include <unordered_map>

#include "framework/singletons/Manager.h"
#include "framework/time/TimerEvent.h"

namespace Halvane {

/// Runs timers from one repeated pass. Main thread only. A null timer is ignored everywhere.
class TimerManager : public ManagerMono<TimerManager> {
public:
    /// The method that `StartTimer` repeats.
    static inline std::string invokeMethod = "Run";

    /// Seconds between passes, as of the component's start.
    float timerInterval = 0.03f;

    /// Adds one more repetition of the pass.
    void StartTimer(float interval);

    /// The timer of that callback, new or with new settings; it runs once it is added. A missing callback is an error.
    Ref<TimerEvent> CreateTimer(const Ref<IClock>& clock, const TimerEvent::TimerAction& action, float interval,
                                int runTimes = 0, float delay = 0);
    Ref<TimerEvent> CreateTimer(const TimerEvent::TimerAction& action, float interval, int runTimes = 0,
                                float delay = 0);
    Ref<TimerEvent> CreateTimer(const Action& action, float interval = 1, int runTimes = 0, float delay = 0);
    Ref<TimerEvent> CreateTimer(const Ref<Engine::ScriptFunction>& function, float interval = 1, int runTimes = 0,
                                float delay = 0);

    /// Forgets whose timer it is, so that its callback gets a new one. A running timer runs on.
    void DestroyTimer(const Ref<TimerEvent>& timerEvent);

    /// Starts the timer, or starts it again, whatever the flag says.
    void AddTimer(const Ref<TimerEvent>& timerEvent, bool start = true);
    bool HasTimer(const Ref<TimerEvent>& timerEvent) const;

    /// The next pass drops it, unless it is resumed or added before.
    void RemoveTimer(const Ref<TimerEvent>& timerEvent);
    void Clear();

    /// Pauses it until it is added again.
    void StopTimerEvent(const Ref<TimerEvent>& timerEvent);

    /// Takes back a removal, not a pause.
    void ResumeTimerEvent(const Ref<TimerEvent>& timerEvent);

    /// One pass. A callback that throws ends it.
    void Run();

    void ListFields(FieldList& fields) override;
    void ListMethods(MethodList& methods) override;

protected:
    void Start() override;
    void Release() override;

private:
    struct KnownTimer {
        Value callback;
        Ref<TimerEvent> timer;
    };

    template <class Callback>
    Ref<TimerEvent> TimerOf(const Callback& callback, std::size_t hash, float interval, int runTimes, float delay);

    /// Drops the timers of the pass that have ended, keeping the others in their order.
    void DropEnded(const std::vector<Ref<TimerEvent>>& pass);

    /// In the order added; each names this manager as its runner while it is here.
    std::vector<Ref<TimerEvent>> _timerEvents;

    /// By id, which is a hash: different callbacks may have the same.
    std::unordered_multimap<int, KnownTimer> _timerEventDict;
};

}  // namespace Halvane
