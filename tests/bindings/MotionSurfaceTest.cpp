#include "support/BoundLuaTest.h"
#include "support/Frames.h"

namespace Bindings {
namespace {

struct MotionSurface : Testing::BoundLuaTest {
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
    ExpectResults({{"sequence:GoTo(0.5); return transform.localPosition.x, group.alpha, done", "4, 0.25, nil"}});
    Testing::Frames::RunFor(1.6);
    ExpectResults({{"transform.localScale.y, done, sequence.isKilled", "2, true, true"}});
}

TEST_F(MotionSurface, TweensAnyValueAndKillsByTarget) {
    lua->Run("function Zero() return 0 end; function Keep(value) kept = value end");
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

TEST_F(MotionSurface, PlaysAClipMadeOfSamples) {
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
    lua->Run(R"(
        fore = SceneObject.New('fore', object); hand = SceneObject.New('hand', fore)
        fore.transform.localPosition = Vector3.New(0, 1, 0); hand.transform.localPosition = Vector3.New(0, 1, 0)
        animator = AnimationController.New(object))");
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
