/*
 * Runs tweens, sequences, sounds and animation controllers through their Lua names and compares
 * the results as text. The rows of a test share one Lua state and run in order, so a global or a
 * tween made in one row is still there in the next. Where exact numbers are wanted, a tween is put
 * at a chosen time with GoTo; where the clock itself matters, frames are run for a little longer
 * than needed.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "support/BoundLuaTest.h"
#include "support/Frames.h"

namespace Bindings {
namespace {

struct MotionSurface : Testing::BoundLuaTest {
    // The tests share the globals object and transform; a new object starts at the origin with a
    // scale of 1, and the expected numbers count on that.
    MotionSurface() {
        Import({"Engine", "Tweening.Motion"});
        lua->Run("object = SceneObject.New('ball'); transform = object.transform");
    }
};

TEST_F(MotionSurface, PlaysASequenceOfShortcutsAndCallsBack) {
    lua->Run(R"(
        group = SceneObject.New():AddComponent(CanvasGroup)
        sequence = Tweens.NewSequence()
            :Append(transform:TweenMoveLocalX(8, 1):SetEasing(Easing.Linear))
            :Join(group:TweenFade(0, 1))
            :Append(transform:TweenScale(2, 1))
            :OnComplete(function() done = true end))");
    // Half way through the first second the linear move is at 8 * 0.5 = 4. The fade has the
    // default OutQuad easing, which is at 1 - 0.5 * 0.5 = 0.75 by then, so alpha has gone from 1
    // down to 0.25.
    ExpectResults({{"sequence:GoTo(0.5); return transform.localPosition.x, group.alpha, done", "4, 0.25, nil"}});
    // The sequence lasts 2 seconds, as the fade joins the move and the scale follows them. From
    // 0.5 this run reaches 2.1, past the end, where the finished sequence is also dropped from the
    // active ones.
    Testing::Frames::RunFor(1.6);
    ExpectResults({{"transform.localScale.y, done, Tweens.IsActive(sequence)", "2, true, false"}});
}

TEST_F(MotionSurface, TweensAnyValueAndKillsByTarget) {
    lua->Run("function Zero() return 0 end; function Keep(value) kept = value end");
    // With OutQuad half the time gives 3 * 0.75 = 2.25, and the int accessors turn the same value
    // into 2. In the last row KillTweens(true) counts one tween and finishes it first, so z lands
    // on the replaced end value 9, not on 3.
    ExpectResults({
        {"Tweens.Of(Zero, Keep, 3, 1):GoTo(0.5); return kept", "2.25"},
        {"Tweens.Of(Core.Getter_int(Zero), Core.Setter_int(Keep), 3, 1):GoTo(0.5); return kept", "2"},
        {"Tweens.Of(function() return Vector2.New(0, 0) end, Keep, Vector2.New(1, 6), 1):Complete(); return kept.y",
         "6"},
        {"transform:TweenMove(Vector3.New(1, 2, 3), 1):SetEndValue(Vector3.New(0, 0, 9)); "
         "return transform:KillTweens(true), transform.position.z",
         "1, 9"},
    });
    ExpectErrors({{"Tweens.Of(nil, Keep, 1, 1)", "the getter"}});
}

TEST_F(MotionSurface, ShapedShortcutsTakeTheirDefaultsAndComeBackToRest) {
    lua->Run("transform.localPosition = Vector3.New(1, 1, 1)");
    // Rows that leave a tween unfinished are followed by KillTweens, or the old tween would go on
    // writing to the same transform. The jump starts at (1, 1, 1): half way x is 1 + 4 / 2 = 3 and
    // y is at its peak, 1 + 3 = 4. The path has legs of 4 and 2 units over 6 seconds, so after 2
    // seconds z is 1 + 2 = 3. The turn of 270 degrees is at 90 after a third, which shows that it
    // doesn't take the short way round.
    ExpectResults({
        {"t = transform:TweenPunchPosition(Vector3.New(0, 2, 0), 2):SetEasing(Easing.Linear); t:GoTo(0.1); "
         "return transform.localPosition.y > 1, t:Complete(), transform.localPosition.y",
         "true, nil, 1"},
        {"transform:TweenShakeScale(1, Vector3.New(1, 1, 1), 4, 0):GoTo(0.5); return transform.localScale.x ~= 1",
         "true"},
        {"transform:KillTweens(); transform:TweenJumpLocal(Vector3.New(5, 1, 1), 3, 1, 1):SetEasing(Easing.Linear)"
         ":GoTo(0.5); return transform.localPosition.x, transform.localPosition.y",
         "3, 4"},
        {"transform:KillTweens(); transform.localPosition = Vector3.New(1, 1, 1); "
         "transform:TweenPathLocal({Vector3.New(1, 1, 5), Vector3.New(1, 3, 5)}, 6, "
         "PathType.Linear, PathMode.Full3D):SetEasing(Easing.Linear):GoTo(2); "
         "return transform.localPosition.z, transform.forward.z",
         "3, 1"},
        {"transform:TweenPathLocal({Vector3.New(0, 0, 0)}, 1):Complete(); return transform.localPosition.x", "0"},
        {"transform.angles = Vector3.New(0, 0, 0); transform:TweenRotate(Vector3.New(0, 270, 0), 1, "
         "RotateMode.FastBeyond360):SetEasing(Easing.Linear)"
         ":GoTo(1 / 3); return math.floor(transform.angles.y + 0.5)",
         "90"},
        {"return RotateMode.LocalAxisAdd, PathMode.IntToEnum(3), PathType.CatmullRom",
         "LocalAxisAdd, Sideways2D, CatmullRom"},
    });
    ExpectErrors({{"transform:TweenPunchScale(2, 1)", "Engine.Vector3 expected"},
                  {"transform:TweenPath(Vector3.New(0, 0, 0), 1)", "expected"}});
}

// However many points a shake is asked for, it costs what a few do.
TEST_F(MotionSurface, ShakesToAnyNumberOfPointsAndComeBackToRest) {
    // The angle is compared with a small tolerance, as a rotation that has come back to rest may
    // differ from the identity by rounding.
    lua->Run(R"(
        function Moved()
            return transform.localPosition ~= Vector3.Zero or Rotation.Angle(transform.localRotation, Rotation.New()) > 0.01
        end)");
    // The counts reach the largest 32-bit integer, so a shake that stored or walked through every
    // point would run out of memory or time here.
    for (const char* shake : {"transform:TweenShakePosition(1, Vector3.New(1, 1, 1), 2 ^ 31 - 1, 1)",
                              "transform:TweenShakePosition(0.1, Vector3.New(1, 1, 1), 1e8, 0.1)",
                              "transform:TweenShakeRotation(1, Vector3.New(30, 30, 30), 2 ^ 31 - 1, 1)"}) {
        // Half of the tween's own duration is used because the shakes last 1 or 0.1 seconds. The
        // second row completes the same global t, which also puts the transform back to rest for
        // the next shake.
        ExpectResults(
            {{fmt::format("t = {}:SetEasing(Easing.Linear); t:GoTo(Tweens.Duration(t) / 2); return Moved()", shake),
              "true"},
             {"t:Complete(); return Moved()", "false"}});
    }
}

TEST_F(MotionSurface, ATweensVariablesAreWritableAndItsChainedFormsKeepItsKind) {
    lua->Run("t = transform:TweenMoveLocalX(10, 1)");
    // Once the target is object, KillTweens on the transform finds 0 tweens, and t lives on for
    // the rows below. A negative delay is stored as 0. The position counts in the tween's own
    // time, so 0.5 gives x = 5 in spite of the speed of 2. Setting isBackwards twice leaves it
    // true, so it sets and doesn't toggle. The sequence's duration is 3 loops of 1 second, or 1
    // without loops, and leaves out the delay.
    ExpectResults({
        {"t.easing = Easing.Linear; t.delay = -1; t.speed = 2; t.target = object; "
         "return t.easing, t.delay, t.speed, t.target == object, transform:KillTweens()",
         "Linear, 0, 2, true, 0"},
        {"t.position = 0.5; return transform.localPosition.x, t.position, t.isPaused", "5, 0.5, false"},
        {"t.isPaused = true; t.isBackwards = true; t.isBackwards = true; return t.isPaused, t.isBackwards",
         "true, true"},
        {"t.isBackwards = false; t.isPaused = false; return Tweens.IsPlaying(t), Tweens.Elapsed(t)", "true, 0.5"},
        {"s = Tweens.NewSequence():SetDelay(1):Append(transform:TweenScale(2, 1)):SetLoops(3):OnKill(function() "
         "killed = true end); return s.delay, Tweens.Loops(s), Tweens.Duration(s), Tweens.Duration(s, false)",
         "1, 3, 3, 1"},
        {"s:Kill(); return killed, Tweens.IsActive(s), Tweens.IsComplete(s)", "true, false, false"},
    });
    ExpectErrors({{"t.position = 'x'", "number expected"},
                  {"t:SetTarget(1)", "System.Object expected"},
                  {"t.duration = 1", "duration"}});
}

// Each row: the call, then what shows that its defaults or its overload were taken.
TEST_F(MotionSurface, TweenSettingsTakeTheirDefaultsAndOverloadsInOrder) {
    // Slide starts each row afresh with a linear move from 0 to 10 in one second, so x is ten
    // times the progress.
    lua->Run(
        "function Slide() transform:KillTweens(); transform.localPosition = Vector3.New(0, 0, 0); "
        "return transform:TweenMoveLocalX(10, 1):SetEasing(Easing.Linear) end");
    // At 1.25 the second loop is a quarter done: Restart gives 2.5, BackAndForth 10 - 2.5 = 7.5
    // and Incremental 10 + 2.5 = 12.5. The changed default stays in force for the rows after it,
    // so a new row with loops should name its loop type. Complete(false) skips the callbacks
    // inside a sequence but still calls OnComplete, which is why passed is cleared first. With a
    // start value of 4 the middle of the move is (4 + 10) / 2 = 7.
    ExpectResults({
        {"local t = Slide():SetLoops(2); t:GoTo(1.25); return Tweens.Loops(t), transform.localPosition.x", "2, 2.5"},
        {"Tweens.defaultLoopType = LoopType.BackAndForth; local t = Slide():SetLoops(2); t:GoTo(1.25); "
         "return transform.localPosition.x",
         "7.5"},
        {"local t = Slide():SetLoops(2, LoopType.Incremental); t:GoTo(1.25); return transform.localPosition.x", "12.5"},
        {"local t = Slide():SetLoops(-1); return Tweens.Loops(t), Tweens.Duration(t) == math.huge", "-1, true"},
        {"local t = Slide(); t.isPaused = true; t:GoTo(0.5); local kept = t.isPaused; t:GoTo(0.6, true); "
         "return kept, t.isPaused",
         "true, false"},
        {"local s = Tweens.NewSequence():AppendCallback(function() passed = true end):AppendInterval(1); "
         "s:Complete(); return passed",
         "true"},
        {"passed = nil; local s = Tweens.NewSequence():AppendCallback(function() passed = true end)"
         ":AppendInterval(1):OnComplete(function() done = true end); s:Complete(false); return passed, done",
         "nil, true"},
        {"local t = Slide():OnKill(function() k = 1 end); t:Kill(); "
         "return k, transform.localPosition.x",
         "1, 0"},
        {"local t = Slide(); t:Kill(true); return transform.localPosition.x", "10"},
        {"local t = Slide():SetUnscaled():SetKeptWhenComplete(); t:Complete(); return Tweens.IsActive(t)", "true"},
        {"local t = Slide():SetKeptWhenComplete(false); t:Complete(); return Tweens.IsActive(t)", "false"},
        {"local t = Slide(); t:GoTo(0.5); t:Rewind(false); return transform.localPosition.x, t.isPaused", "0, true"},
        {"local t = Slide():SetDelay(1); t:Restart(false); return t.isPaused, Tweens.Elapsed(t)", "false, 0"},
        {"local t = Slide():SetStartValue(4):SetRelative(false); t:GoTo(0.5); return transform.localPosition.x", "7"},
    });
}

TEST_F(MotionSurface, GlobalSettingsReachNewTweensAndTheTweensClock) {
    // The first row needs untouched settings and no live tween, so it has to stay ahead of the row
    // that changes them.
    ExpectResults({
        {"return Tweens.timeScale, Tweens.defaultEasing, Tweens.defaultLoopType, Tweens.defaultUnscaled, "
         "Tweens.defaultKeptWhenComplete, Tweens.activeCount",
         "1, OutQuad, Restart, false, false, 0"},
        {"Tweens.defaultEasing = Easing.Linear; Tweens.timeScale = 2; t = transform:TweenMoveLocalX(10, 1); "
         "return t.easing, Tweens.activeCount",
         "Linear, 1"},
    });
    // At a time scale of 2 a quarter of a second moves the tween by half a second, so x is near 5.
    // The range below leaves room for whole frames.
    Testing::Frames::RunFor(0.25);
    // Each call returns how many tweens it reached. KillAll(true) finishes the move at 10, and
    // activeCount is read after it, so it is 0.
    ExpectResults({
        {"local x = transform.localPosition.x; return x > 4.7 and x < 5.3", "true"},
        {"Tweens.PauseAll(), Tweens.PlayAll(), Tweens.KillAll(true), transform.localPosition.x, Tweens.activeCount",
         "1, 1, 1, 10, 0"},
    });
    lua->Run(
        "Tweens.timeScale = 1; Tweens.DelayedCall(0.1, function() called = true end); "
        "t = transform:TweenMoveLocalX(1, 1); t.isPaused = true");
    // Two tweens are alive: the delayed call, which plays, and t, which is paused. The second
    // argument of IsTweening asks for playing ones only, hence false.
    ExpectResults(
        {{"Tweens.IsTweening(transform), Tweens.IsTweening(transform, true), Tweens.GetPlaying().Length, "
          "Tweens.GetPlaying()[0] ~= t, Tweens.GetPaused()[0] == t",
          "true, false, 1, true, true"}});
    Testing::Frames::RunFor(0.2);
    // The delayed call has fired and is gone after 0.2 seconds, so the counts are for t alone.
    // RewindAll(false) comes right after another rewind and counts 0.
    ExpectResults({{"called, Tweens.RestartAll(), Tweens.RewindAll(), Tweens.RewindAll(false), Tweens.CompleteAll()",
                    "true, 1, 1, 0, 1"}});
    ExpectErrors({{"Tweens.activeCount = 1", "activeCount cannot be assigned"},
                  {"Tweens.IsPlaying(1)", "Tweening.Motion.Tween expected"}});
}

TEST_F(MotionSurface, AUiRectPunchesShakesAndHopsItsAnchoredPosition) {
    lua->Run("rect = UiRect.Create('badge', SceneObject.New('root')); rect.anchoredPosition = Vector2.New(3, 4)");
    // The punch and the shake must end at the resting point (3, 4) they started from. The jump
    // makes two hops in a second, so 0.25 is the top of the first: x is 3 + 4 / 4 = 4 and y is 4 +
    // 3 = 7.
    ExpectResults({
        {"local t = rect:TweenPunchAnchored(Vector2.New(0, 5), 1):SetEasing(Easing.Linear); t:GoTo(0.05); "
         "local y = rect.anchoredPosition.y; t:Complete(); return y > 4, rect.anchoredPosition.y",
         "true, 4"},
        {"local t = rect:TweenShakeAnchored(1, Vector2.New(2, 0), 4, 0):SetEasing(Easing.Linear); t:GoTo(0.2); "
         "local x = rect.anchoredPosition.x; t:Complete(); return math.floor(x * 10 + 0.5), rect.anchoredPosition.x",
         "46, 3"},
        {"rect:TweenJumpAnchored(Vector2.New(7, 4), 3, 2, 1):SetEasing(Easing.Linear):GoTo(0.25); "
         "return rect.anchoredPosition.x, rect.anchoredPosition.y",
         "4, 7"},
    });
    ExpectErrors({{"rect:TweenPunchAnchored(5, 1)", "Vector2"},
                  {"rect:TweenJumpAnchored(Vector2.New(0, 0), 1)", "takes '3' arguments"}});
}

TEST_F(MotionSurface, PlaysAClipMadeOfSamples) {
    // Four samples at 8 per second last 0.5 seconds. Writing at offset 2 makes them 0, 0, 0.5,
    // 0.25, so reading from 1 gives three samples and reading from 3 starts with 0.25.
    ExpectResults({
        {"clip = AudioClip.New('beep', 4, 1, 8); clip:WriteSamples({0.5, 0.25}, 2); "
         "return clip.length, #clip:ReadSamples(1), clip:ReadSamples(3)[0]",
         "0.5, 3, 0.25"},
        {"source = AudioSource.New(object); source.clip = clip; source:Play(); return source.isPlaying", "true"},
    });
    Testing::Frames::RunFor(0.7);
    ExpectResults({{"source.isPlaying", "false"}});
    ExpectErrors({{"AnimationController.New(object):Play('Run')", "Run"}});
}

TEST_F(MotionSurface, AnAnimationControllerReachesWithALimbAndNamesItsLayers) {
    // Each bone is 1 unit long and points up, so the hand rests at (0, 2, 0). The goal (1, 1, 0)
    // is about 1.41 away from the root, within the limb's reach of 2.
    lua->Run(R"(
        fore = SceneObject.New('fore', object); hand = SceneObject.New('hand', fore)
        fore.transform.localPosition = Vector3.New(0, 1, 0); hand.transform.localPosition = Vector3.New(0, 1, 0)
        animator = AnimationController.New(object))");
    // Advance(0) applies the reach without letting time pass. Positions are rounded to hundredths,
    // and clearing the reach brings the hand back to its resting height of 2. GetLayerIndex gives
    // -1 until the layer exists; the added one gets index 1 and, with nothing to play, an empty
    // state name.
    ExpectResults({
        {"animator:SetReach('fore/hand', Vector3.New(1, 1, 0)); animator:Advance(0); "
         "local at = hand.transform.position; return math.floor(at.x * 100 + 0.5), math.floor(at.y * 100 + 0.5)",
         "100, 100"},
        {"animator:ClearReach('fore/hand'); return hand.transform.position.y", "2"},
        {"return animator.layerCount, animator:GetLayerName(0), animator:GetLayerIndex('Upper'), "
         "animator:GetLayerWeight(0)",
         "1, Base Layer, -1, 1"},
        {"return animator:AddLayer('Upper', nil, 0.5), animator:GetLayerWeight(1), animator:GetLayerStateName(1)",
         "1, 0.5, "},
    });
    ExpectErrors(
        {{"animator:SetReach('fore', Vector3.New(1, 1, 0))", "no limb"}, {"animator:GetLayerWeight(3)", "no layer 3"}});
}

TEST_F(MotionSurface, AnAudioSourceSchedulesAndReadsTheMixersLastSound) {
    lua->Run("clip = AudioClip.New('hum', 8000, 1, 8000); source = AudioSource.New(object); source.clip = clip");
    // A source counts as playing from the moment it is scheduled, even 10 seconds ahead, and stops
    // counting when its end time is set to now. The spectrum needs a power of two as its size,
    // while output data takes any length such as 100.
    ExpectResults({
        {"source:PlayScheduled(AudioSource.mixerTime + 10); return source.isPlaying", "true"},
        {"source:SetScheduledEndTime(AudioSource.mixerTime); return source.isPlaying", "false"},
        {"return #source:GetSpectrumData(64, 0), #source:GetOutputData(100, 1), source:GetOutputData(1, 0)[0]",
         "64, 100, 0"},
    });
    ExpectErrors({{"source:GetSpectrumData(100, 0)", "power of 2"}, {"source:GetOutputData(8, 2)", "channel 2"}});
}

}  // namespace
}  // namespace Bindings
