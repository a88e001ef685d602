/*
 * Checks how tweens run over time: easing, delays, loops, callbacks, sequences and the calls that
 * steer one tween, a target's tweens or all of them. The `Tweening` fixture moves one object:
 * `Slide` makes a linear tween of its x, `XAfter` runs frames and reads x, and `Note` makes
 * callbacks that add a letter to `trace`. As the slides are linear, x tells how much time a tween
 * has played, while the trace tells which callbacks ran and in what order. Time scales and tween
 * defaults are shared state, which some tests set.
 */
#include <gmock/gmock.h>

#include "engine/animation/tweens/Tweens.h"
#include "engine/core/Error.h"
#include "engine/core/Time.h"
#include "engine/scene/Transform.h"
#include "support/Frames.h"
#include "support/LogCapture.h"
#include "support/Near.h"

namespace Engine {
namespace {

using Testing::Frames;
using Testing::Near;

TEST(Easing, EveryCurveRunsWithoutAJumpFromZeroToOne) {
    constexpr int Steps = 2000;
    for (const EnumEntry& entry : EnumEntries(Easing{})) {
        const auto easing = static_cast<Easing>(entry.value);
        // `step` is a double, so the divisions keep their fractions. A straight line moves 0.0005
        // a step; 0.04 leaves room for steep curves but not for a jump.
        for (double step = 0; step < Steps; ++step)
            ASSERT_NEAR(Ease(easing, step / Steps), Ease(easing, (step + 1) / Steps), 0.04) << entry.name << step;
    }
}

TEST(Easing, HasTheCustomaryShapes) {
    using enum Easing;
    // OutQuad gives 1 - 0.5 * 0.5 = 0.75, and InOutCubic 1 - 0.5 * 0.5 * 0.5 / 2 = 0.9375. OutBack
    // is near the top of its overshoot at 0.58; OutBounce touches 1 at 4/11 and dips to 0.75 at
    // 6/11. A value that names no easing acts as linear.
    const std::tuple<Easing, double, double> cases[] = {
        {OutQuad, 0.5, 0.75},     {InOutQuad, 0.25, 0.125},    {InOutCubic, 0.75, 0.9375}, {OutBack, 0.58, 1.1},
        {OutBounce, 4 / 11.0, 1}, {OutBounce, 6 / 11.0, 0.75}, {Easing{99}, 0.3, 0.3},
    };
    for (const auto& [easing, t, share] : cases) EXPECT_NEAR(Ease(easing, t), share, 1e-3) << EnumName(easing);
}

class Tweening : public testing::Test {
protected:
    // No start is given: the tween takes the x it finds when it starts, so slides in a row go on
    // from one another.
    Ref<Tweener> Slide(float end, float duration) {
        auto tween = Tweens::MoveLocal(transform, Tweens::X, end, duration);
        tween->SetEasing(Easing::Linear);
        return tween;
    }

    // Rounds to a thousandth, so that tests can compare exactly although frame times add up with
    // small errors.
    float XAfter(double seconds) {
        Frames::RunFor(seconds);
        return std::round(transform.GetLocalPosition().x * 1000) / 1000;
    }

    Action Note(char letter) {
        return [this, letter] { trace += letter; };
    }

    Ref<SceneObject> object = SceneObject::Create("moved");
    Transform& transform = object->GetTransform();
    std::string trace;
};

TEST_F(Tweening, EasesOutFromTheValueItFindsAfterItsDelay) {
    const auto tween = Tweens::Scale(transform, Vector3(10), 0.08f);
    tween->SetDelay(0.1f).OnStart(Note('<')).OnStep(Note('.')).OnComplete(Note('>')).OnKill(Note('x'));
    Frames::RunFor(0.08);
    EXPECT_EQ(trace, "");
    // Set during the delay, so the tween has to start from 2. At 0.14 s it is half through its
    // 0.08 s, and the default easing, OutQuad, gives 2 + 8 * 0.75 = 8.
    transform.SetLocalScale(Vector3(2));
    Frames::RunFor(0.06);
    EXPECT_THAT(transform.GetLocalScale(), Near(Vector3(8)));
    Frames::RunFor(1);
    EXPECT_EQ(transform.GetLocalScale(), Vector3(10));
    EXPECT_EQ(trace, "<.....>x");
}

TEST_F(Tweening, Loops) {
    // The second loop is 0.2 s old at 1.2 s: starting over gives 2, going back 10 - 2 = 8, adding
    // on 10 + 2 = 12.
    const std::tuple<LoopType, float, float> cases[] = {
        {LoopType::Restart, 2, 10}, {LoopType::BackAndForth, 8, 0}, {LoopType::Incremental, 12, 20}};
    for (const auto& [type, inSecondLoop, atEnd] : cases) {
        transform.SetLocalPosition({});
        Slide(10, 1)->SetLoops(2, type).OnLoop(Note('o'));
        EXPECT_EQ(XAfter(1.2), inSecondLoop) << EnumName(type);
        EXPECT_EQ(XAfter(5), atEnd) << EnumName(type);
    }
    // Two in each of three cases, so the end of the last loop counts too.
    EXPECT_EQ(trace, "oooooo");
}

TEST_F(Tweening, TurnsTheShortWayAndSharesAVectorByAxis) {
    transform.SetLocalAngles({0, 350, 0});
    // From 350 to 30 degrees the short way is 40, through 360; half of it ends at 370, which is
    // 10.
    Tweens::RotateLocal(transform, {0, 30, 0}, 1)->SetEasing(Easing::Linear);
    Slide(4, 1);
    // Reversed, it runs from 0 + 6 back to 0 and shows the 6 at once. The tween of x beside it
    // must leave y alone.
    Tweens::MoveLocal(transform, Tweens::Y, 6, 1)->SetRelative().Reverse().SetEasing(Easing::Linear);
    EXPECT_EQ(transform.GetLocalPosition().y, 6);
    Frames::RunFor(0.5);
    EXPECT_THAT(transform.GetLocalAngles(), Near(Vector3(0, 10, 0)));
    EXPECT_THAT(transform.GetLocalPosition(), Near(Vector3(2, 3, 0)));
}

TEST_F(Tweening, IsKilledByItsTargetWithOrWithoutCompleting) {
    const auto other = SceneObject::Create("other");
    const auto spared = Tweens::Move(other->GetTransform(), {1, 1, 1}, 9);
    Slide(10, 1)->OnComplete(Note('>')).OnKill(Note('x'));
    Frames::RunFor(0.5);
    EXPECT_EQ(Tweens::Kill(transform), 1);
    EXPECT_EQ(XAfter(1), 5);

    Slide(20, 1)->OnComplete(Note('>')).OnKill(Note('x'));
    // Completing jumps to the end and notes `>` before the kill notes `x`; the plain kill above
    // left x at 5 and noted just `x`.
    Tweens::Kill(transform, true);
    EXPECT_EQ(XAfter(0), 20);
    EXPECT_EQ(trace, "x>x");
    EXPECT_TRUE(spared->IsPlaying());
}

TEST_F(Tweening, EndsWithItsTargetAndLetsGoOfIt) {
    auto doomed = SceneObject::Create("doomed");
    const auto tween = Tweens::Move(doomed->GetTransform(), {1, 1, 1}, 1);
    // The callback holds a reference to the object it destroys. Once `doomed` is emptied below,
    // `watched` can expire only if the ended tween drops its callbacks, since `tween` itself is
    // still held.
    tween->OnStep([doomed] { doomed->DestroyNow(); }).OnComplete(Note('>')).OnKill(Note('x'));
    const Weak<Object> watched = std::exchange(doomed, nullptr);
    Frames::RunFor(2);
    EXPECT_EQ(trace, "x");
    EXPECT_TRUE(watched.expired());
}

TEST_F(Tweening, AFailingSetterEndsOnlyItsOwnTween) {
    const Testing::LogCapture log;
    // A setter that throws ends its tween after one message. A callback that throws is logged, but
    // its tween goes on to 10.
    Tweens::Of<int>([] { return 0; }, [](int) { throw Error("setter"); }, 5, 1);
    Slide(10, 1)->OnStart([] { throw Error("callback"); });
    EXPECT_EQ(XAfter(1), 10);
    EXPECT_THAT(log.Errors(), testing::ElementsAre("setter", "callback"));
}

TEST_F(Tweening, AKeptTweenPlaysAgainAndAnUnscaledOneWhileTimeStands) {
    Time::SetScale(0);
    const auto tween = Slide(10, 1);
    // Unscaled, it runs while the time scale is 0. Kept, it is not killed on completion and can be
    // played again.
    tween->SetUnscaled(true).SetKeptWhenComplete(true).OnComplete(Note('>'));
    EXPECT_EQ(XAfter(2), 10);
    // Rewinding also stops the tween, so x stays at 0 until `Play`.
    tween->Rewind();
    EXPECT_EQ(XAfter(1), 0);
    tween->Play();
    EXPECT_EQ(XAfter(1), 10);
    EXPECT_EQ(trace, ">>");
}

TEST_F(Tweening, ASequenceHandsAValueOnAndRepeatsItsCallbacksEachLoop) {
    const auto sequence = Tweens::NewSequence();
    // One loop lasts 3 s: a at 0, x to 10 until 1, b, a wait until 2, x to 30 until 3, then c.
    // `Join` starts its tween together with the last appended one, at 2.
    sequence->Append(Slide(10, 1)).AppendCallback(Note('b')).AppendInterval(1).Append(Slide(30, 1));
    sequence->Join(Tweens::Scale(transform, Vector3(2), 0)).AppendCallback(Note('c')).PrependCallback(Note('a'));
    sequence->SetLoops(2).OnComplete(Note('>'));

    EXPECT_EQ(XAfter(1.5), 10);
    EXPECT_EQ(XAfter(1), 20);
    EXPECT_EQ(transform.GetLocalScale(), Vector3(2));
    // 3.5 s is 0.5 s into the second loop, where the first slide starts from 0 again.
    EXPECT_EQ(XAfter(1), 5);
    EXPECT_EQ(trace, "abca");
    sequence->Complete();
    EXPECT_EQ(XAfter(0), 30);
    EXPECT_EQ(trace, "abcabc>");
    EXPECT_THAT(Tweens::GetAll(), testing::IsEmpty());
}

TEST_F(Tweening, ASequenceRunsBackAndStopsWhereItIsKilled) {
    const auto sequence = Tweens::NewSequence();
    sequence->Append(Slide(10, 1)).Append(Slide(30, 1)).SetLoops(2, LoopType::BackAndForth);
    // Each way takes 2 s. At 2.5 s it is 0.5 s back from 30, at 20; at 3.5 s it is 0.5 s from the
    // start, at 5.
    EXPECT_EQ(XAfter(2.5), 20);
    EXPECT_EQ(XAfter(1), 5);
    EXPECT_EQ(XAfter(1), 0);

    const auto cut = Tweens::NewSequence();
    // The tweens take no time, so the kill has to stop the sequence before the next step sets x to
    // 2.
    cut->Append(Slide(1, 0)).AppendCallback([&] { cut->Kill(); }).Append(Slide(2, 0));
    EXPECT_EQ(XAfter(1), 1);
}

// The target's tween of x waited 0.2 s and is half way; its tween of y was paused at 0.2. One frame of 0.1 s follows.
TEST_F(Tweening, ControlsATargetsTweensAndCountsThoseItChanged) {
    using Control = std::function<int()>;
    struct Case {
        const char* name;
        Control control;
        int changed;
        Vector2 shown;
        bool isBackwards;
    };
    const Object& target = transform;
    // Rewinding leaves tweens paused, so these cases play them to show whether the delay is kept.
    // `control` is captured by copy, because the parameter is gone once the outer lambda returns.
    const auto andPlay = [&](const Control& control) {
        return [&, control] {
            const int changed = control();
            Tweens::Play(target);
            return changed;
        };
    };
    // Before each control x is 5 and y is 2; a playing tween moves by 1 in the frame. Going to 0.8
    // puts both at 8, and x, still playing, reaches 9. The count leaves out tweens already in the
    // wanted state: `Play` changes y alone.
    const Case cases[] = {
        {"toggle pause", [&] { return Tweens::TogglePause(target); }, 2, {5, 3}, false},
        {"smooth rewind", [&] { return Tweens::SmoothRewind(target); }, 2, {4, 1}, true},
        {"rewind", andPlay([&] { return Tweens::Rewind(target); }), 2, {0, 1}, false},
        {"rewind without delay", andPlay([&] { return Tweens::Rewind(target, false); }), 2, {1, 1}, false},
        {"restart", [&] { return Tweens::Restart(target); }, 2, {0, 1}, false},
        {"restart without delay", [&] { return Tweens::Restart(target, false); }, 2, {1, 1}, false},
        {"play forward", [&] { return Tweens::PlayForward(target); }, 1, {6, 3}, false},
        {"play backwards", [&] { return Tweens::PlayBackwards(target); }, 2, {4, 1}, true},
        {"play", [&] { return Tweens::Play(target); }, 1, {6, 3}, false},
        {"pause", [&] { return Tweens::Pause(target); }, 1, {5, 2}, false},
        {"go to", [&] { return Tweens::GoTo(target, 0.8f); }, 2, {9, 8}, false},
        {"go to and play", [&] { return Tweens::GoTo(target, 0.8f, true); }, 2, {9, 9}, false},
        {"flip", [&] { return Tweens::Flip(target); }, 2, {4, 2}, true},
        {"kill", [&] { return Tweens::Kill(target); }, 2, {5, 2}, false},
        {"kill and complete", [&] { return Tweens::Kill(target, true); }, 2, {10, 10}, false},
        {"complete", [&] { return Tweens::Complete(target); }, 2, {10, 10}, false},
    };
    const auto other = SceneObject::Create("other");
    // Has another target, so the controls must neither change nor count it.
    const auto elsewhere = Tweens::Move(other->GetTransform(), {1, 1, 1}, 99);
    for (const auto& [name, control, changed, shown, isBackwards] : cases) {
        transform.SetLocalPosition({});
        const auto x = Slide(10, 1);
        x->SetDelay(0.2f);
        const auto y = Tweens::MoveLocal(transform, Tweens::Y, 10, 1);
        y->SetEasing(Easing::Linear);
        Frames::RunFor(0.2);
        y->Pause();
        Frames::RunFor(0.5);

        EXPECT_EQ(control(), changed) << name;
        Frames::Step(1, 0.1);
        EXPECT_THAT(Vector2(transform.GetLocalPosition()), Near(shown)) << name;
        EXPECT_EQ(x->IsBackwards(), isBackwards) << name;
        EXPECT_EQ(y->IsBackwards(), isBackwards) << name;
        Tweens::Kill(transform);
    }
    EXPECT_TRUE(elsewhere->IsPlaying());
    EXPECT_EQ(Tweens::Pause(other->GetTransform()), 1);
}

TEST_F(Tweening, NewTweensTakeTheDefaultsAndAllRunAtTheTweensTimeScale) {
    Tweens::SetDefaultEasing(Easing::Linear);
    Tweens::SetUnscaledByDefault(true);
    Tweens::SetKeptWhenCompleteByDefault(true);
    // Apart from `Time`'s scale, so it also drives unscaled tweens while that one is 0.
    Tweens::SetTimeScale(2);
    Time::SetScale(0);
    const auto tween = Tweens::MoveLocal(transform, Tweens::X, 10, 1);
    const auto sequence = Tweens::NewSequence();
    EXPECT_EQ(tween->GetEasing(), Easing::Linear);
    EXPECT_EQ(sequence->GetEasing(), Easing::Linear);
    // Twice as far as the frames' own time takes it, give or take the frame it starts in.
    EXPECT_NEAR(XAfter(0.25), 5, 0.3);
    EXPECT_EQ(Tweens::GetActiveCount(), 2);

    EXPECT_EQ(XAfter(1), 10);
    EXPECT_TRUE(tween->IsComplete());
    EXPECT_FALSE(tween->IsKilled());
    tween->Restart();
    // A negative scale is taken as 0, so the restarted tween stays at its start.
    Tweens::SetTimeScale(-1);
    EXPECT_EQ(Tweens::GetTimeScale(), 0);
    EXPECT_EQ(XAfter(0.5), 0);

    Tweens::SetDefaultEasing(Easing::OutQuad);
    Tweens::SetUnscaledByDefault(false);
    Tweens::SetKeptWhenCompleteByDefault(false);
    const auto plain = Tweens::MoveLocal(transform, Tweens::Y, 1, 1);
    EXPECT_EQ(plain->GetEasing(), Easing::OutQuad);
    // The first tween, the empty sequence and `plain`. The first is complete but kept, so it still
    // counts.
    EXPECT_EQ(Tweens::PauseAll(), 3);
    EXPECT_EQ(Tweens::PlayAll(), 3);
    EXPECT_EQ(Tweens::KillAll(), 3);
    EXPECT_EQ(Tweens::GetActiveCount(), 0);
    EXPECT_TRUE(tween->IsKilled());
}

TEST_F(Tweening, CallsBackLaterAndControlsAndFindsEveryTween) {
    const auto call = Tweens::DelayedCall(0.2f, Note('!'));
    const auto slide = Slide(10, 1);
    EXPECT_TRUE(Tweens::IsTweening(transform));
    EXPECT_EQ(XAfter(0.1), 1);
    EXPECT_EQ(trace, "");
    slide->Pause();
    EXPECT_TRUE(Tweens::IsTweening(transform));
    // With `true`, a paused tween does not count.
    EXPECT_FALSE(Tweens::IsTweening(transform, true));
    EXPECT_EQ(Tweens::GetPlaying(), std::vector<Ref<Tween>>{call});
    EXPECT_EQ(Tweens::GetPaused(), std::vector<Ref<Tween>>{slide});

    EXPECT_EQ(XAfter(0.15), 1);
    EXPECT_EQ(trace, "!");
    EXPECT_TRUE(call->IsKilled());
    // One, because the delayed call was killed once it had run.
    EXPECT_EQ(Tweens::RestartAll(), 1);
    EXPECT_EQ(XAfter(0.2), 2);
    EXPECT_EQ(Tweens::RewindAll(), 1);
    EXPECT_TRUE(slide->IsPaused());
    // Completes a paused tween too, which is then gone because it is not kept.
    EXPECT_EQ(Tweens::CompleteAll(), 1);
    EXPECT_EQ(transform.GetLocalPosition().x, 10);
    EXPECT_FALSE(Tweens::IsTweening(transform));
}

TEST_F(Tweening, PlaysBackwardsThroughItsLoopsAndStopsAtTheStart) {
    const auto tween = Slide(10, 1);
    tween->SetLoops(2).OnLoop(Note('o'));
    EXPECT_EQ(XAfter(1.5), 5);
    // 1.5 s less 0.8 s is 0.7 s, in the first loop. Crossing between loops backwards does not call
    // `OnLoop`, so the trace keeps its one `o`.
    tween->PlayBackwards();
    EXPECT_EQ(XAfter(0.8), 7);
    EXPECT_EQ(XAfter(2), 0);
    EXPECT_FALSE(tween->IsPlaying());
    EXPECT_FALSE(tween->IsKilled());
    // Reaching the start stops the tween without killing it, and turning it round is enough to set
    // it going again.
    tween->Flip();
    EXPECT_EQ(XAfter(0.5), 5);
    EXPECT_EQ(trace, "o");
    tween->Kill();
    transform.SetLocalPosition({});

    // Back in its first loop, the sequence stands after its callback without having run it again.
    const auto sequence = Tweens::NewSequence();
    sequence->Append(Slide(10, 1)).AppendCallback(Note('b')).Append(Slide(30, 1)).SetLoops(2);
    EXPECT_EQ(XAfter(2.5), 5);
    sequence->PlayBackwards();
    EXPECT_EQ(XAfter(1), 20);
    EXPECT_EQ(XAfter(2), 0);
    EXPECT_EQ(trace, "ob");
    // Passing the callback forwards runs it again, hence the second `b`.
    sequence->PlayForward();
    EXPECT_EQ(XAfter(1.5), 20);
    EXPECT_EQ(trace, "obb");
}

TEST_F(Tweening, CompletesWithOrWithoutTheCallbacksOnTheWay) {
    for (const bool withCallbacks : {true, false}) {
        trace.clear();
        transform.SetLocalPosition({});
        const auto inner = Slide(10, 1);
        inner->OnComplete(Note('i'));
        const auto sequence = Tweens::NewSequence();
        sequence->Append(inner).AppendCallback(Note('b')).Append(Slide(30, 1)).OnComplete(Note('>'));
        // With callbacks, those inside the sequence run on the way; without, just the sequence's
        // own completion is noted.
        sequence->Complete(withCallbacks);
        EXPECT_EQ(XAfter(0), 30);
        EXPECT_EQ(trace, withCallbacks ? "ib>" : ">");
        EXPECT_TRUE(sequence->IsKilled());
    }
}

TEST_F(Tweening, RewindsSmoothlyFromWhereItLooksTheSameInItsFirstLoop) {
    const auto tween = Slide(10, 1);
    tween->SetLoops(3, LoopType::BackAndForth);
    EXPECT_EQ(XAfter(1.3), 7);
    // At 1.3 s the second loop is on its way back at 7, which looks like 0.7 s in the first loop.
    // Going back from there takes 0.7 s, not 1.3.
    tween->SmoothRewind();
    EXPECT_NEAR(tween->GetPosition(), 0.7, 1e-4);
    EXPECT_EQ(XAfter(0.2), 5);
    EXPECT_EQ(XAfter(1), 0);

    const auto waiting = Slide(20, 1);
    waiting->SetDelay(1);
    Frames::RunFor(0.5);
    // Still in its delay, it has nothing to run back and just stops. The delay does not return:
    // 0.5 s of play brings x half way to 20.
    waiting->SmoothRewind();
    EXPECT_FALSE(waiting->IsPlaying());
    waiting->Play();
    EXPECT_EQ(XAfter(0.5), 10);
}

TEST_F(Tweening, ASequenceRefusesWhatItCannotPlay) {
    const auto outer = Tweens::NewSequence(), inner = Tweens::NewSequence();
    // With `inner` inside `outer`, adding `outer` to `inner` would close a ring, as adding a
    // sequence to itself would.
    outer->Append(inner);
    EXPECT_THROW(inner->Append(outer), Error);
    EXPECT_THROW(outer->Append(outer), Error);
    EXPECT_THROW(outer->Append(nullptr), Error);
    // An endless tween would leave the sequence without an end. `SetLoops` returns a reference,
    // which `Share` turns back into what `Append` takes.
    EXPECT_THROW(outer->Append(Share(&Slide(1, 1)->SetLoops(Tween::Forever))), Error);
}

}  // namespace
}  // namespace Engine
