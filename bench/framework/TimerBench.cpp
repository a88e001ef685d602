#include "framework/time/Clock.h"
#include "framework/time/TimerManager.h"
#include "support/Target.h"

namespace Halvane {
namespace {

struct Alarm : Object {
    void Ring(double, double) { ++rings; }

    int rings = 0;
};

/// A timer's whole life, for as many at once, each of its own callback: made and added, fired once in a pass with all
/// the others, and dropped at the end of that pass.
void TimersEndingTogether(benchmark::State& state) {
    const auto count = static_cast<std::size_t>(state.range(0));
    const Ref<TimerManager> manager = TimerManager::Instance();
    const auto clock = Make<Clock>();
    std::vector<Ref<Alarm>> alarms(count);
    for (Ref<Alarm>& alarm : alarms) alarm = Make<Alarm>();

    Ref<TimerEvent> last;
    for (auto _ : state) {
        for (const Ref<Alarm>& alarm : alarms) {
            last = manager->CreateTimer(clock, {alarm.get(), &Alarm::Ring}, 0, 1);
            manager->AddTimer(last);
        }
        clock->SetTime(clock->GetTime() + 1);
        manager->Run();
    }
    if (alarms.back()->rings != static_cast<int>(state.iterations()) || manager->HasTimer(last))
        state.SkipWithError("a timer did not fire once in each pass, or was not dropped after it");
    state.counters["per timer"] = benchmark::Counter(
        static_cast<double>(count), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(TimersEndingTogether)->Arg(1'000)->Arg(100'000)->Unit(benchmark::kMillisecond);

// The manager's work per timer is the same at any count; 100,000 timers with their callbacks outgrow the processor's
// caches, which 1,000 fit, and that alone makes each of them cost somewhat more.
const Bench::Target TimerTime("A timer's life among 100,000 that end in one pass against among 1,000, per timer",
                              {"TimersEndingTogether/100000", "per timer"}, {"TimersEndingTogether/1000", "per timer"},
                              2.5);

}  // namespace
}  // namespace Halvane
