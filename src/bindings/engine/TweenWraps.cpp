#include "bindings/Unit.h"
#include "engine/animation/tweens/TextTyping.h"
#include "engine/animation/tweens/Tweens.h"
#include "engine/core/EngineObject.h"
#include "engine/script/ScriptDelegate.h"

namespace Bindings {
namespace {

using Functions = const Ref<ScriptFunction>&;

template <class T>
Ref<Tweener> OfDelegates(const Delegate<T()>& get, const Delegate<void(T)>& set, T end, float duration) {
    if (!get || !set) ThrowMissing("the getter or the setter");
    return Tweens::Of<T>(get, set, end, duration);
}

template <class T>
Ref<Tweener> OfFunctions(Functions get, Functions set, T end, float duration) {
    if (!get || !set) ThrowMissing("the getter or the setter");
    return Tweens::Of<T>(ScriptDelegate<Delegate<T()>>::Around(get), ScriptDelegate<Delegate<void(T)>>::Around(set),
                         end, duration);
}

/// With plain functions the end value tells the type, and with delegates they do.
template <class... T>
void AddTweensOfFunctions(ClassTable<Object>& table) {
    (table.Function("Of", OfFunctions<T>), ...);
}

template <class... T>
void AddTweensOfDelegates(ClassTable<Object>& table) {
    (table.Function("Of", OfDelegates<T>), ...);
}

template <auto Set, class... T>
void AddValueSetter(ClassTable<Tweener>& table, const char* name) {
    (table.Method(
         name, +[](Tweener& self, T value) -> Tweener& { return (self.*Set)(value); }),
     ...);
}

}  // namespace

BRASCA_UNIT(Tweening_Motion_TweensWrap) {
    auto table = lua.Library("Tweens");
    AddTweensOfFunctions<double, Vector2, Vector3, Vector4, Color, Rect>(table);
    AddTweensOfDelegates<float, double, std::int32_t, std::uint32_t, std::int64_t, std::uint64_t, Vector2, Vector3,
                         Vector4, Color, Rect>(table);
    table.Function("NewSequence", &Tweens::NewSequence)
        .Function("GetAll", [] { return Tweens::GetAll(); })
        .Function("GetAll", [](const Object& target) { return Tweens::GetAll(target); })
        .Function("Kill", &Tweens::Kill, Defaults(false));

    // Any engine object can be the target of tweens.
    lua.Class<EngineObject>("EngineObject")
        .Method("TogglePauseTweens", &Tweens::TogglePause)
        .Method("SmoothRewindTweens", &Tweens::SmoothRewind)
        .Method("RewindTweens", &Tweens::Rewind, Defaults(true))
        .Method("RestartTweens", &Tweens::Restart, Defaults(true))
        .Method("PlayTweensForward", &Tweens::PlayForward)
        .Method("PlayTweensBackwards", &Tweens::PlayBackwards)
        .Method("PlayTweens", &Tweens::Play)
        .Method("PauseTweens", &Tweens::Pause)
        .Method("GoToTweens", &Tweens::GoTo, Defaults(false))
        .Method("FlipTweens", &Tweens::Flip)
        .Method("KillTweens", &Tweens::Kill, Defaults(false))
        .Method("CompleteTweens", &Tweens::Complete, Defaults(false));
}

BRASCA_UNIT(Tweening_Motion_TweenWrap) {
    lua.Class<Tween>("Tween")
        .Constant("Forever", Tween::Forever)
        .Method("SetEasing", &Tween::SetEasing)
        .Method("SetDelay", &Tween::SetDelay)
        .Method("SetLoops", &Tween::SetLoops, Defaults(LoopType::Restart))
        .Method("SetTarget", &Tween::SetTarget)
        .Method("SetSpeed", &Tween::SetSpeed)
        .Method("SetUnscaled", &Tween::SetUnscaled, Defaults(true))
        .Method("SetKeptWhenComplete", &Tween::SetKeptWhenComplete, Defaults(true))
        .Method("OnStart", &Tween::OnStart)
        .Method("OnStep", &Tween::OnStep)
        .Method("OnLoop", &Tween::OnLoop)
        .Method("OnComplete", &Tween::OnComplete)
        .Method("OnKill", &Tween::OnKill)
        .Method("Play", &Tween::Play)
        .Method("Pause", &Tween::Pause)
        .Method("Rewind", &Tween::Rewind, Defaults(true))
        .Method("Restart", &Tween::Restart, Defaults(true))
        .Method("GoTo", &Tween::GoTo, Defaults(false))
        .Method("Complete", &Tween::Complete, Defaults(true))
        .Method("Kill", &Tween::Kill, Defaults(false))
        .Property("target", &Tween::GetTarget)
        .Property("easing", &Tween::GetEasing)
        .Property("delay", &Tween::GetDelay)
        .Property("speed", &Tween::GetSpeed)
        .Property("loopCount", &Tween::GetLoopCount)
        .Property("completedLoops", &Tween::GetCompletedLoops)
        .Property("duration", &Tween::GetDuration)
        .Property("totalDuration", &Tween::GetTotalDuration)
        .Property("position", &Tween::GetPosition)
        .Property("isPlaying", &Tween::IsPlaying)
        .Property("isComplete", &Tween::IsComplete)
        .Property("isKilled", &Tween::IsKilled);
}

BRASCA_UNIT(Tweening_Motion_SequenceWrap) {
    lua.Class<Sequence, Tween>("Sequence")
        .Method("Append", &Sequence::Append)
        .Method("AppendInterval", &Sequence::AppendInterval)
        .Method("AppendCallback", &Sequence::AppendCallback)
        .Method("Join", &Sequence::Join)
        .Method("Prepend", &Sequence::Prepend)
        .Method("PrependInterval", &Sequence::PrependInterval)
        .Method("PrependCallback", &Sequence::PrependCallback)
        .Method("Insert", &Sequence::Insert)
        .Method("InsertCallback", &Sequence::InsertCallback);
}

BRASCA_UNIT(Tweening_Motion_TweenerWrap) {
    auto table = lua.Class<Tweener, Tween>("Tweener");
    table.Method("SetRelative", &Tweener::SetRelative, Defaults(true))
        .Method("SetSnapping", &Tweener::SetSnapping, Defaults(true))
        .Method("SetShortestTurn", &Tweener::SetShortestTurn, Defaults(true))
        .Method("Reverse", &Tweener::Reverse);
    AddValueSetter<&Tweener::SetStartValue, double, Vector2, Vector3, Vector4, Color, Rect>(table, "SetStartValue");
    AddValueSetter<&Tweener::SetEndValue, double, Vector2, Vector3, Vector4, Color, Rect>(table, "SetEndValue");
}

BRASCA_UNIT(Tweening_Motion_EasingWrap) {
    lua.Enumeration<Easing>("Easing");
}

BRASCA_UNIT(Tweening_Motion_RotateModeWrap) {
    lua.Enumeration<RotateMode>("RotateMode");
}

BRASCA_UNIT(Tweening_Motion_LoopTypeWrap) {
    lua.Enumeration<LoopType>("LoopType");
}

BRASCA_UNIT(Tweening_Motion_PathModeWrap) {
    lua.Enumeration<PathMode>("PathMode");
}

BRASCA_UNIT(Tweening_Motion_PathTypeWrap) {
    lua.Enumeration<PathType>("PathType");
}

BRASCA_UNIT(Tweening_Motion_ScrambleModeWrap) {
    lua.Enumeration<ScrambleMode>("ScrambleMode");
}

}  // namespace Bindings
