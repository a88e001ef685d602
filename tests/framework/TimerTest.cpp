/*
 * Covers the clocks, the timers that the shared TimerManager fires, and the one-off calls of
 * CoroutineProvider. Some tests run a pass by hand with Run, which gives exact counts, while
 * others step the frame loop and let it make the passes. A timer has to be created and then added
 * before it fires, and it is found again by its callback for as long as the manager keeps it. The
 * delayed calls are known by random handles, so tests that need a certain handle seed the
 * generator first.
 */
#include <gmock/gmock.h>

#include <set>

#include "engine/core/Random.h"
#include "engine/script/LuaState.h"
#include "framework/time/Clock.h"
#include "framework/time/CoroutineProvider.h"
#include "framework/time/PlayingClock.h"
#include "framework/time/ScalableClock.h"
#include "framework/time/TimerManager.h"
#include "support/Frames.h"

namespace Halvane {
namespace {

using Testing::Frames;

struct Counter : BaseMono {
    void Count() { ++count; }

    int count = 0;
};

class Timers : public testing::Test {
protected:
    // Asking again for the same target returns the timer that already exists, with the new
    // settings. By default it fires in each pass without a limit on its runs.
    Ref<TimerEvent> TimerOf(const Ref<Counter>& target, float interval = 0, int runTimes = 0) const {
        return manager->CreateTimer({target.get(), &Counter::Count}, interval, runTimes);
    }

    // Resets the count while reading it, so that each result stands for one pass alone.
    int FiringsInAPass() const {
        manager->Run();
        return std::exchange(counter->count, 0);
    }

    const Ref<TimerManager> manager = TimerManager::Instance();
    const Ref<Counter> counter = Make<Counter>();
};

TEST(Clocks, KeepTheirOwnTime) {
    ScalableClock scalable;
    scalable.SetScale(2);
    PlayingClock::Instance()->SetScale(0.5f);
    Frames::Step(1, 0.2);
    EXPECT_NEAR(scalable.GetTime(), 0.2, 1e-6);
    EXPECT_NEAR(scalable.GetTime(), 0.4, 1e-6) << "each reading advances it";
    EXPECT_NEAR(PlayingClock::Instance()->GetTime(), 0.1, 1e-6);

    Clock& driven = *EditorClock::Instance();
    driven.SetTime(5);
    driven.SetTime(7.5);
    // Setting 7.5 after 5 gives a step of 2.5 and makes 5 the last time.
    EXPECT_EQ(std::tuple(driven.GetTime(), driven.GetDeltaTime(), driven.GetLastTime()), std::tuple(7.5, 2.5f, 5.0));
    driven.Initialize();
    // Initialize clears the time and the step but leaves the last time at 5.
    EXPECT_EQ(std::tuple(driven.GetTime(), driven.GetDeltaTime(), driven.GetLastTime()), std::tuple(0.0, 0.0f, 5.0));
}

TEST_F(Timers, FireAfterTheirDelayAndThenByIntervalWithoutCatchingUp) {
    const auto clock = Make<Clock>();
    std::vector<std::pair<double, double>> firings;
    // The numbers are interval 2, three runs and delay 5. The delay counts from the first pass, at
    // 10, so the first firing is at 15. The next is due at 17 but no pass comes before 30, where
    // it fires once for all that was missed. From there the interval starts anew, so 31 is too
    // early, 32 fires, and 40 finds the three runs used up.
    const auto timer = manager->CreateTimer(
        clock, [&](double now, double last) { firings.emplace_back(now, last); }, 2, 3, 5);
    manager->AddTimer(timer);
    for (const double time : {10, 14, 15, 16, 30, 31, 32, 40}) {
        clock->SetTime(time);
        manager->Run();
    }
    EXPECT_EQ(firings, (decltype(firings){{15, 10}, {30, 15}, {32, 30}}));
    EXPECT_FALSE(manager->HasTimer(timer));
}

TEST_F(Timers, FireAtMostOncePerPassOfTheFrameLoop) {
    Frames::Step();
    manager->AddTimer(TimerOf(counter, 0.01f));
    // Passes of the loop lie further apart than these frames. The timer is due in each frame, yet
    // 31 frames bring ten firings, as a pass does not make up for the time since the one before.
    Frames::Step(31, 0.01);
    EXPECT_EQ(counter->count, 10);
}

TEST_F(Timers, BelongToTheirCallbackUntilDropped) {
    const auto timer = TimerOf(counter, 7, 9);
    // The second request replaces interval 7 and nine runs by interval 0 and one run, which is why
    // a single pass is enough below.
    EXPECT_EQ(TimerOf(counter, 0, 1), timer);
    EXPECT_EQ(FiringsInAPass(), 0);
    manager->AddTimer(timer);
    // Adding a timer twice must not make it fire twice in a pass.
    manager->AddTimer(timer);
    EXPECT_EQ(FiringsInAPass(), 1);
    // Its one run is over and the manager has dropped it, so the same callback now gets a new
    // timer.
    EXPECT_NE(TimerOf(counter), timer);
    EXPECT_THROW(manager->CreateTimer(Action()), Error);
}

TEST_F(Timers, OfDifferentCallbacksStayApartWhenTheirIdsCollide) {
    const auto other = Make<Counter>();
    const auto mine = TimerOf(counter), theirs = TimerOf(other);
    // Without equal ids the checks below would prove nothing about collisions.
    ASSERT_EQ(mine->id, theirs->id);
    EXPECT_NE(mine, theirs);
    // Must take out this timer alone, although the other one shares its id.
    manager->DestroyTimer(mine);
    EXPECT_EQ(TimerOf(other), theirs);
}

TEST_F(Timers, OfAScriptFunctionAreOnePerFunctionAndGiveItBothTimes) {
    const auto lua = Make<Engine::LuaState>();
    lua->Run("function Tick(now, last) waited = now - last end  function Other() end");
    const auto timer = manager->CreateTimer(lua->FindFunction("Tick"));
    // Finding the function a second time still leads to the same timer, which now runs once after
    // 0.3 seconds.
    EXPECT_EQ(manager->CreateTimer(lua->FindFunction("Tick"), 1, 1, 0.3f), timer);
    EXPECT_NE(manager->CreateTimer(lua->FindFunction("Other")), timer);
    manager->AddTimer(timer);
    Frames::RunFor(1);
    // The firing waits for the first pass after the delay, so the script sees a little more than
    // 0.3 seconds between the two times.
    EXPECT_NEAR(lua->Run("return waited").To<double>(), 0.32, 0.03);
}

TEST_F(Timers, FireInTheOrderAddedWhileOthersEndAroundThem) {
    std::string fired;
    const auto add = [&](char name, int runTimes) {
        // The name is captured by value, so each callback differs and gets a timer of its own.
        manager->AddTimer(manager->CreateTimer([&fired, name] { fired += name; }, 0, runTimes));
    };
    // Here a and c run once, while b and d have no limit.
    for (const char name : {'a', 'b', 'c', 'd'}) add(name, name == 'a' || name == 'c' ? 1 : 0);
    std::vector<std::string> passes;
    for (int pass = 0; pass < 5; ++pass) {
        // Joins behind the others before the third pass and fires in that pass and the fourth.
        if (pass == 2) add('e', 2);
        manager->Run();
        passes.push_back(std::exchange(fired, ""));
    }
    EXPECT_THAT(passes, testing::ElementsAre("abcd", "bd", "bde", "bde", "bd"));
}

TEST_F(Timers, PauseUntilAddedAndCanBeSavedFromRemoval) {
    const auto timer = TimerOf(counter);
    manager->AddTimer(timer);
    manager->StopTimerEvent(timer);
    // Resuming does not undo a stop; it takes another AddTimer.
    manager->ResumeTimerEvent(timer);
    EXPECT_EQ(FiringsInAPass(), 0);

    manager->AddTimer(timer);
    manager->RemoveTimer(timer);
    // Takes the removal back before the next pass carries it out. The DestroyTimer that follows
    // does not keep an added timer from firing either.
    manager->ResumeTimerEvent(timer);
    manager->DestroyTimer(timer);
    EXPECT_EQ(FiringsInAPass(), 1);

    manager->Clear();
    EXPECT_EQ(FiringsInAPass(), 0);
    EXPECT_FALSE(manager->HasTimer(timer));
}

TEST_F(Timers, AddedInAPassOrAfterAFailureWaitForTheNext) {
    bool fails = false;
    const auto adder =
        manager->CreateTimer([&] { fails ? throw Error("broken") : manager->AddTimer(TimerOf(counter)); }, 0);
    manager->AddTimer(adder);
    // The adder has run, but the timer it added during the pass has to wait for the next one.
    EXPECT_EQ(FiringsInAPass(), 0);
    EXPECT_EQ(FiringsInAPass(), 1);

    fails = true;
    EXPECT_THROW(manager->Run(), Error);
    // The failed call is not counted, so the tick stays at the two good passes.
    EXPECT_EQ(adder->tick, 2);
    // The adder comes first in order, so its exception ends the pass before the counter's turn.
    EXPECT_EQ(counter->count, 0);
}

TEST_F(Timers, ASecondStartAddsARepetitionOfThePass) {
    Frames::Step();
    manager->AddTimer(TimerOf(counter));
    Frames::Step(30, 0.01);
    const int alone = std::exchange(counter->count, 0);
    // With too few firings the tolerance of one below could hide a missing second repetition.
    ASSERT_GT(alone, 5);

    // The manager already repeats its pass; this adds another repetition beside it, so ten firings
    // would become about twenty.
    manager->StartTimer(manager->timerInterval);
    Frames::Step(30, 0.01);
    EXPECT_NEAR(counter->count, 2 * alone, 1);
}

TEST(DelayedCalls, RunOnceAfterTheirDelayUnlessCancelled) {
    const auto provider = CoroutineProvider::Instance();
    std::string ran;
    const int kept = provider->CallLater([&] { ran += 'k'; }, 0.1f);
    const int cancelled = provider->CallLater([&] { ran += 'c'; }, 0.1f);
    // Even a delay of zero does not run the action inside CallLater. It is registered last but
    // runs first, as it is due first.
    provider->CallLater([&] { ran += '0'; }, 0);
    provider->CancelCallLater(cancelled);
    EXPECT_FALSE(provider->CallLaterIsRegistered(cancelled));
    EXPECT_EQ(ran, "");

    // Still short of the 0.1 seconds, so the call has to be waiting.
    Frames::RunFor(0.08);
    EXPECT_TRUE(provider->CallLaterIsRegistered(kept));
    Frames::RunFor(1);
    EXPECT_EQ(ran, "0k");
    EXPECT_FALSE(provider->CallLaterIsRegistered(kept));
}

TEST(DelayedCalls, HaveHandlesOfEitherSignThatAreNeverZeroOrMinusOneAndDifferWhilePending) {
    const auto provider = CoroutineProvider::Instance();
    std::set<int> handles;
    // The long delay keeps all the calls pending, so a handle given out twice would make the set
    // smaller than 200.
    for (int i = 0; i < 200; ++i) handles.insert(provider->CallLater([] {}, 10));
    EXPECT_EQ(handles.size(), 200u);
    EXPECT_FALSE(handles.contains(0) || handles.contains(-1));
    EXPECT_LT(*handles.begin(), 0);
    EXPECT_GT(*handles.rbegin(), 0);

    // The same seed draws the same handle first, which is taken while its call waits.
    Engine::Random::Seed(7);
    const int first = provider->CallLater([] {}, 10);
    Engine::Random::Seed(7);
    EXPECT_NE(provider->CallLater([] {}, 10), first);
}

TEST(DelayedCalls, OfAHandleDrawnAgainAfterACancellationRunOnlyTheNewAction) {
    const auto provider = CoroutineProvider::Instance();
    std::string ran;
    Engine::Random::Seed(7);
    const int handle = provider->CallLater([&] { ran += "cancelled "; }, 0.1f);
    provider->CancelCallLater(handle);
    Engine::Random::Seed(7);
    // The cancellation freed the handle, so the same seed can draw it again for a call with a
    // longer delay.
    ASSERT_EQ(provider->CallLater([&] { ran += "new "; }, 0.3f), handle);

    // By now the delay of the cancelled call is over. Its end must neither run the new action
    // early nor remove the registration under the shared handle.
    Frames::RunFor(0.2);
    EXPECT_EQ(ran, "");
    EXPECT_TRUE(provider->CallLaterIsRegistered(handle));
    Frames::RunFor(0.2);
    EXPECT_EQ(ran, "new ");
}

}  // namespace
}  // namespace Halvane
