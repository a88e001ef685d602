#include "engine/scene/FrameLoop.h"

#include <gmock/gmock.h>

#include "Probe.h"
#include "engine/core/Error.h"
#include "engine/core/ScopeExit.h"
#include "engine/scene/MethodList.h"
#include "support/Frames.h"
#include "support/LogCapture.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using Testing::Frames;

Action Note(const std::string& entry) {
    return [entry] { Probe::Note(entry); };
}

Routine NoteAfter(Wait wait, std::string entry) {
    co_await wait;
    Probe::Note(entry);
}

Ref<BusyProbe> Busy(std::string name) {
    return SceneObject::Create(std::move(name))->AddComponent<BusyProbe>();
}

TEST(FrameLoop, RunsItsPhasesInOrder) {
    const auto probe = Busy("p");
    FrameLoop::Add(FramePhase::Drawing, Note("drawing"));
    FrameLoop::Add(FramePhase::Layout, Note("layout"));
    FrameLoop::Add(FramePhase::Animation, Note("animation"));
    FrameLoop::Add(FramePhase::Tweens, Note("tweens"));
    FrameLoop::Add(FramePhase::Downloads, Note("downloads"));
    FrameLoop::Add(FramePhase::Input, Note("input"));
    probe->StartRoutine(NoteAfter(EndOfFrame(), "end"));
    probe->StartRoutine(NoteAfter(NextFrame(), "routine"));
    probe->CallAfter(0, Note("call"));
    probe->Destroy();
    Probe::TakeTrace();

    Frames::Step(1, 0.05);
    EXPECT_EQ(Probe::TakeTrace(),
              "input downloads p.start p.fixed p.fixed p.frame call routine tweens animation p.late layout drawing end "
              "p.disable p.destroy");
}

TEST(FrameLoop, LogsWhatACallbackThrowsAndGoesOn) {
    const Testing::LogCapture log;
    const auto a = Busy("a"), b = Busy("b");
    for (const std::string callback : {"start", "frame", "destroy"})
        a->reactions[callback] = [callback] { throw Error(callback); };
    a->CallAfter(0, [] { throw Error("call"); });
    a->Owner()->Destroy();
    Probe::TakeTrace();

    Frames::Step(1, 0.001);
    EXPECT_EQ(Probe::TakeTrace(), "a.start b.start a.frame b.frame a.late b.late a.disable a.destroy");
    EXPECT_THAT(log.Errors(), ElementsAre("start", "frame", "call", "destroy"));
    EXPECT_FALSE(Alive(a));
}

TEST(FrameLoop, WalksASnapshotOfItsComponents) {
    const auto a = Busy("a"), b = Busy("b"), c = Busy("c");
    a->reactions["frame"] = [&] {
        b->Owner()->DestroyNow();
        a->SetEnabled(false);
        a->SetEnabled(true);
        Busy("d");
        Probe::TakeTrace();
    };
    Frames::Step(1, 0.001);
    EXPECT_EQ(Probe::TakeTrace(), "c.frame c.late a.late");
    Frames::Step(1, 0.001);
    EXPECT_EQ(Probe::TakeTrace(), "d.start c.frame a.frame d.frame c.late a.late d.late");
}

TEST(FrameLoop, CreatesOnlyPreviewComponentsWhileNotPlaying) {
    struct Previewed : Probe {
        bool RunsInPreview() const override { return true; }
    };
    FrameLoop::SetPlaying(false);
    Probe::On("plain");
    SceneObject::Create("shown")->AddComponent<Previewed>();
    Frames::Step();
    EXPECT_EQ(Probe::TakeTrace(), "shown.create shown.enable shown.start");
}

TEST(Time, ScalesGameTimeAndCapsAHitch) {
    Time::SetScale(2);
    Frames::Step(1, 0.1);
    EXPECT_FLOAT_EQ(Time::GetDelta(), 0.2f);
    EXPECT_FLOAT_EQ(Time::GetUnscaledDelta(), 0.1f);

    Time::SetScale(1);
    Frames::Step(1, 60);
    EXPECT_FLOAT_EQ(Time::GetDelta(), Time::GetMaximumDelta());
    EXPECT_DOUBLE_EQ(Time::GetUnscaledTime(), 60.1);

    const double before = Time::GetTime();
    Time::SetScale(std::nanf(""));
    Frames::Step();
    EXPECT_EQ(Time::GetTime(), before);
}

class Ticker : public ScriptComponent {
public:
    void ListMethods(MethodList& methods) override {
        methods.Add("Tick", this, &Ticker::Tick).Add("Add", this, &Ticker::Add);
    }

    void Tick() { ++count; }
    void Add(int amount) { count += amount; }

    int count = 0;
};

class Scheduling : public testing::Test {
protected:
    Ref<SceneObject> object = SceneObject::Create("ticker");
    Ref<Ticker> ticker = object->AddComponent<Ticker>();
    Action tick{ticker.get(), &Ticker::Tick};
};

TEST_F(Scheduling, DelayedCallsComeInTheOrderOfTheirTimesAlsoWhileInactive) {
    ticker->CallAfter(0.2f, Note("second"));
    ticker->CallAfter(0.1f, Note("first"));
    ticker->CallAfter(0.4f, Note("third"));
    object->SetActive(false);
    Frames::Step(1, 0.3);
    EXPECT_EQ(Probe::TakeTrace(), "first second");
    Frames::Step(1, 0.1);
    EXPECT_EQ(Probe::TakeTrace(), "third");
    EXPECT_FALSE(ticker->HasPendingCalls());
}

TEST_F(Scheduling, ARepeatedCallKeepsItsPaceAndDoesNotCatchUp) {
    ticker->CallEvery(0.03f, 0.03f, tick);
    Frames::RunFor(0.9);
    EXPECT_EQ(ticker->count, 30);
    Frames::Step(1, 0.3);
    Frames::Step(5, 0);
    EXPECT_LE(ticker->count, 32);
}

TEST_F(Scheduling, ACallIsCancelledByItsMethodOrItsName) {
    ticker->CallAfter(0.1f, [&] { ticker->CancelCall(ticker->FindMethod("Tick")); });
    ticker->CallEvery(0.1f, 1, tick);
    ticker->CallAfter(0.1f, Note("kept"));
    EXPECT_TRUE(ticker->IsCallPending(tick));
    Frames::RunFor(2);
    EXPECT_EQ(ticker->count, 0);
    EXPECT_EQ(Probe::TakeTrace(), "kept");
}

TEST_F(Scheduling, MethodsAreCalledByName) {
    EXPECT_TRUE(object->CallMethod("Tick", "ignored"));
    EXPECT_TRUE(object->CallMethod("Add", 4.0));
    EXPECT_FALSE(object->CallMethod("Missing"));
    EXPECT_THROW(object->CallMethod("Add", "four"), Error);
    EXPECT_EQ(ticker->count, 5);
}

Routine Fail() {
    co_await Seconds(0.1f);
    throw Error("inner");
}

Routine Outer(Ref<RunningRoutine> other) {
    co_await NoteAfter(Seconds(0.1f), "nested");
    try {
        co_await Fail();
    } catch (const Error& error) {
        Probe::Note(error.what());
    }
    co_await other;
    Probe::Note("outer");
    co_await Fail();
}

TEST_F(Scheduling, RoutinesAwaitRoutinesAndTheirErrors) {
    const Testing::LogCapture log;
    const auto outer = ticker->StartRoutine(Outer(ticker->StartRoutine(NoteAfter(Seconds(0.5f), "other"))));
    Frames::RunFor(0.48);
    EXPECT_EQ(Probe::TakeTrace(), "nested inner");
    Frames::Step();
    EXPECT_EQ(Probe::TakeTrace(), "other outer");
    Frames::RunFor(0.1);
    EXPECT_TRUE(outer->IsDone());
    EXPECT_THAT(log.Errors(), ElementsAre("inner"));
}

Routine DestroyOwner(Ref<SceneObject> object) {
    const ScopeExit leave(Note("unwound"));
    co_await NextFrame();
    object->DestroyNow();
    Probe::Note("ran on");
    co_await NextFrame();
    Probe::Note("resumed");
}

TEST_F(Scheduling, ARoutineEndsWithItsObjectsActivity) {
    ticker->StartRoutine(DestroyOwner(object));
    object->SetActive(false);
    EXPECT_EQ(Probe::TakeTrace(), "unwound");
    EXPECT_THROW(ticker->StartRoutine(Fail()), Error);

    object->SetActive(true);
    ticker->SetEnabled(false);
    ticker->StartRoutine(DestroyOwner(object));
    Frames::Step(3);
    EXPECT_EQ(Probe::TakeTrace(), "ran on unwound");
}

TEST_F(Scheduling, OnlyUnscaledWaitsPassWhileTimeStands) {
    Time::SetScale(0);
    ticker->StartRoutine(NoteAfter(Seconds(0.1f), "scaled"));
    ticker->StartRoutine(NoteAfter(UnscaledSeconds(0.1f), "unscaled"));
    object->Destroy(0.1f);
    Frames::RunFor(1);
    EXPECT_EQ(Probe::TakeTrace(), "unscaled");
    EXPECT_TRUE(Alive(object));
}

}  // namespace
}  // namespace Engine
