/*
 * Binds the tween system to scripts: the Tweens library that creates and controls tweens, the
 * Tween, Sequence and Tweener classes, and the enumerations they take. A script starts a tween
 * with Of, from plain functions or from delegates, and both end in Tweens::Of. Settings are then
 * chained on the returned object. Those common to Sequence and Tweener come from one template,
 * AddTweenMembers, which is applied to each class so that a chain keeps its type. Control of many
 * tweens at once goes through the library, or through an engine object as their target.
 */
#include "bindings/DelegateFactory.h"
#include "bindings/Unit.h"
#include "engine/animation/tweens/TextTyping.h"
#include "engine/animation/tweens/Tweens.h"
#include "engine/core/EngineObject.h"
#include "engine/script/ScriptDelegate.h"

namespace Bindings {
namespace {

using Functions = const Ref<ScriptFunction>&;
using Callback = const TweenDelegate<void()>&;

// Kind is part of the delegate types, so for Vector3 the ordinary kind and Kinds::TweenPosition
// accept different delegates and can both be bound under the name Of.
template <class T, class Kind = Kinds::Tween>
Ref<Tweener> OfDelegates(const TaggedDelegate<Kind, T()>& get, const TaggedDelegate<Kind, void(T)>& set, T end,
                         float duration) {
    // The tween calls both of them later, as it runs, so a missing one is reported here, during
    // the script's own call, where the mistake is easy to trace.
    if (!get || !set) ThrowMissing("the getter or the setter");
    return Tweens::Of<T>(get, set, end, duration);
}

template <class T>
Ref<Tweener> OfFunctions(Functions get, Functions set, T end, float duration) {
    // Has to come before the wrapping below: once inside a delegate, an empty function would no
    // longer show up as missing here.
    if (!get || !set) ThrowMissing("the getter or the setter");
    // Around turns each script function into a delegate of the shape the tween needs, T() for
    // reading and void(T) for writing. From there on the tween runs as it does for OfDelegates. T
    // is named outright, since it settles the types of both delegates.
    return Tweens::Of<T>(ScriptDelegate<Delegate<T()>>::Around(get), ScriptDelegate<Delegate<void(T)>>::Around(set),
                         end, duration);
}

/// With plain functions the end value tells the type, and with delegates they do.
template <class... T>
void AddTweensOfFunctions(ClassTable<Object>& table) {
    (table.Function("Of", OfFunctions<T>, Names("get", "set", "end", "duration")), ...);
}

// The fold binds one overload of Of for each type in the list. Number types are listed one by one
// for delegates, because a delegate for a float and one for an integer are different types, while
// plain functions get by with double.
template <class... T>
void AddTweensOfDelegates(ClassTable<Object>& table) {
    (table.Function("Of", OfDelegates<T>, Names("get", "set", "end", "duration")), ...);
}

/// Changes a setting through the tween's own setter and hands back the tween as its kind.
template <class T, class Setter, class... Args>
T& Chain(T& self, Setter setter, Args&&... args) {
    (self.*setter)(std::forward<Args>(args)...);
    // Returns self and not the setter's result, because self still has the type T. After SetDelay
    // on a Sequence the script holds a Sequence, so Append can follow in the same chain.
    return self;
}

// Binds the setter once for each type in T, all under one name, and the type of the script's value
// picks the overload. Set is a single member function, so it must accept a value of each listed
// type. The unary plus turns the lambda into a plain function pointer.
template <auto Set, class... T>
void AddValueSetter(ClassTable<Tweener>& table, const char* name) {
    (table.Method(
         name, +[](Tweener& self, T value) -> Tweener& { return (self.*Set)(value); }, Names("value")),
     ...);
}

/// The chained settings, events and controls of a tween, bound on each kind of tween so that a chain keeps its kind.
template <class T>
void AddTweenMembers(ClassTable<T>& table) {
    // The setters and events go through Chain and return T&, while the controls from GoTo to Kill
    // are bound as Tween's own members. A flag left out of SetUnscaled or SetKeptWhenComplete
    // means true, so calling either without an argument turns the setting on. Complete runs with
    // callbacks by default here, unlike CompleteAll and CompleteTweens, which default to false.
    table
        .Method(
            "SetEasing", +[](T& self, Easing easing) -> T& { return Chain(self, &Tween::SetEasing, easing); },
            Names("easing"))
        .Method(
            "SetDelay", +[](T& self, float seconds) -> T& { return Chain(self, &Tween::SetDelay, seconds); },
            Names("seconds"))
        .Method(
            "SetLoops",
            +[](T& self, int count) -> T& {
                // The default loop type is read at the moment of the call, so a later change of
                // defaultLoopType doesn't reach this tween. The short form also replaces a type
                // set earlier: SetLoops(3, type) followed by SetLoops(5) leaves the default type.
                return Chain(self, &Tween::SetLoops, count, Tweens::GetDefaultLoopType());
            },
            Names("count"))
        .Method(
            "SetLoops",
            +[](T& self, int count, LoopType type) -> T& { return Chain(self, &Tween::SetLoops, count, type); },
            Names("count", "type"))
        .Method(
            "SetTarget",
            +[](T& self, const Ref<Object>& target) -> T& { return Chain(self, &Tween::SetTarget, target); },
            Names("target"))
        .Method(
            "SetSpeed", +[](T& self, float speed) -> T& { return Chain(self, &Tween::SetSpeed, speed); },
            Names("speed"))
        .Method(
            "SetUnscaled", +[](T& self, bool isUnscaled) -> T& { return Chain(self, &Tween::SetUnscaled, isUnscaled); },
            Names("isUnscaled"), Defaults(true))
        .Method(
            "SetKeptWhenComplete",
            +[](T& self, bool isKept) -> T& { return Chain(self, &Tween::SetKeptWhenComplete, isKept); },
            Names("isKept"), Defaults(true))
        .Method(
            "OnStart", +[](T& self, Callback callback) -> T& { return Chain(self, &Tween::OnStart, callback); },
            Names("callback"))
        .Method(
            "OnStep", +[](T& self, Callback callback) -> T& { return Chain(self, &Tween::OnStep, callback); },
            Names("callback"))
        .Method(
            "OnLoop", +[](T& self, Callback callback) -> T& { return Chain(self, &Tween::OnLoop, callback); },
            Names("callback"))
        .Method(
            "OnComplete", +[](T& self, Callback callback) -> T& { return Chain(self, &Tween::OnComplete, callback); },
            Names("callback"))
        .Method(
            "OnKill", +[](T& self, Callback callback) -> T& { return Chain(self, &Tween::OnKill, callback); },
            Names("callback"))
        .Method("GoTo", &Tween::GoTo, Names("position", "andPlay"), Defaults(false))
        .Method("Rewind", &Tween::Rewind, Names("includeDelay"), Defaults(true))
        .Method("SmoothRewind", &Tween::SmoothRewind)
        .Method("Restart", &Tween::Restart, Names("includeDelay"), Defaults(true))
        .Method("Complete", &Tween::Complete, Names("withCallbacks"), Defaults(true))
        .Method("Kill", &Tween::Kill, Names("complete"), Defaults(false));
}

}  // namespace

// Tweens::Kill is bound twice from the same function. In the library the target is a named
// argument, and as KillTweens on EngineObject the object itself fills that place, so only complete
// is named. The other methods on EngineObject take their target in the same way.
BRASCA_UNIT(Tweening_Motion_TweensWrap) {
    auto table = lua.Library("Tweens");
    // For plain functions double is the only number type, so a script's number as the end value
    // matches one overload and not several.
    AddTweensOfFunctions<double, Vector2, Vector3, Vector4, Color, Rect>(table);
    AddTweensOfDelegates<float, double, std::int32_t, std::uint32_t, std::int64_t, std::uint64_t, Vector2, Vector3,
                         Vector4, Color, Rect>(table);
    // Added apart from the list above because its delegates carry a kind of their own; the values
    // are still Vector3.
    table.Function("Of", OfDelegates<Vector3, Kinds::TweenPosition>, Names("get", "set", "end", "duration"));
    // GetAll without an argument gives all tweens, and with a target only those of that target.
    // IsActive tests nothing but whether the tween has been killed, so a paused tween still counts
    // as active. The default settings near the end are properties of the library as a whole, not
    // of one tween.
    table.Function("NewSequence", &Tweens::NewSequence)
        .Function("GetAll", [] { return Tweens::GetAll(); })
        .Function(
            "GetAll", [](const Object& target) { return Tweens::GetAll(target); }, Names("target"))
        .Function("Kill", &Tweens::Kill, Names("target", "complete"), Defaults(false))
        .Function(
            "DelayedCall", [](float seconds, Callback callback) { return Tweens::DelayedCall(seconds, callback); },
            Names("seconds", "callback"))
        .Function("GetPlaying", &Tweens::GetPlaying)
        .Function("GetPaused", &Tweens::GetPaused)
        .Function("IsTweening", &Tweens::IsTweening, Names("target", "onlyPlaying"), Defaults(false))
        .Function("KillAll", &Tweens::KillAll, Names("complete"), Defaults(false))
        .Function("CompleteAll", &Tweens::CompleteAll, Names("withCallbacks"), Defaults(false))
        .Function("RestartAll", &Tweens::RestartAll, Names("includeDelay"), Defaults(true))
        .Function("RewindAll", &Tweens::RewindAll, Names("includeDelay"), Defaults(true))
        .Function("PauseAll", &Tweens::PauseAll)
        .Function("PlayAll", &Tweens::PlayAll)
        .Function(
            "IsPlaying", [](const Tween& tween) { return tween.IsPlaying(); }, Names("tween"))
        .Function(
            "IsComplete", [](const Tween& tween) { return tween.IsComplete(); }, Names("tween"))
        .Function(
            "IsActive", [](const Tween& tween) { return !tween.IsKilled(); }, Names("tween"))
        .Function(
            "Duration",
            [](const Tween& tween, bool includeLoops) {
                // Gives the total over the loops unless the script passes false, which leaves the
                // duration without them.
                return includeLoops ? tween.GetTotalDuration() : tween.GetDuration();
            },
            Names("tween", "includeLoops"), Defaults(true))
        .Function(
            "Elapsed", [](const Tween& tween) { return tween.GetPosition(); }, Names("tween"))
        .Function(
            "CompletedLoops", [](const Tween& tween) { return tween.GetCompletedLoops(); }, Names("tween"))
        .Function(
            "Loops", [](const Tween& tween) { return tween.GetLoopCount(); }, Names("tween"))
        .StaticProperty("timeScale", &Tweens::GetTimeScale, &Tweens::SetTimeScale)
        .StaticProperty("defaultEasing", &Tweens::GetDefaultEasing, &Tweens::SetDefaultEasing)
        .StaticProperty("defaultLoopType", &Tweens::GetDefaultLoopType, &Tweens::SetDefaultLoopType)
        .StaticProperty("defaultUnscaled", &Tweens::IsUnscaledByDefault, &Tweens::SetUnscaledByDefault)
        .StaticProperty("defaultKeptWhenComplete", &Tweens::IsKeptWhenCompleteByDefault,
                        &Tweens::SetKeptWhenCompleteByDefault)
        .StaticProperty("activeCount", &Tweens::GetActiveCount);

    // Any engine object can be the target of tweens.
    lua.Class<EngineObject>("EngineObject")
        .Method("TogglePauseTweens", &Tweens::TogglePause)
        .Method("SmoothRewindTweens", &Tweens::SmoothRewind)
        .Method("RewindTweens", &Tweens::Rewind, Names("includeDelay"), Defaults(true))
        .Method("RestartTweens", &Tweens::Restart, Names("includeDelay"), Defaults(true))
        .Method("PlayTweensForward", &Tweens::PlayForward)
        .Method("PlayTweensBackwards", &Tweens::PlayBackwards)
        .Method("PlayTweens", &Tweens::Play)
        .Method("PauseTweens", &Tweens::Pause)
        .Method("GoToTweens", &Tweens::GoTo, Names("position", "andPlay"), Defaults(false))
        .Method("FlipTweens", &Tweens::Flip)
        .Method("KillTweens", &Tweens::Kill, Names("complete"), Defaults(false))
        .Method("CompleteTweens", &Tweens::Complete, Names("withCallbacks"), Defaults(false));
}

// What a script reads and sets on any tween; the chained forms are on each kind.
BRASCA_UNIT(Tweening_Motion_TweenWrap) {
    // The setters are lambdas that drop whatever the Tween methods return, as an assignment has no
    // use for it. Writing to position moves the tween through GoTo, and writing false to isPaused
    // calls Play, so these properties act on the tween at once.
    lua.Class<Tween>("Tween")
        .Property("target", &Tween::GetTarget, [](Tween& self, const Ref<Object>& target) { self.SetTarget(target); })
        .Property("easing", &Tween::GetEasing, [](Tween& self, Easing easing) { self.SetEasing(easing); })
        .Property("delay", &Tween::GetDelay, [](Tween& self, float seconds) { self.SetDelay(seconds); })
        .Property("speed", &Tween::GetSpeed, [](Tween& self, float speed) { self.SetSpeed(speed); })
        .Property("position", &Tween::GetPosition, [](Tween& self, float position) { self.GoTo(position); })
        .Property("isPaused", &Tween::IsPaused,
                  [](Tween& self, bool isPaused) { isPaused ? self.Pause() : self.Play(); })
        .Property("isBackwards", &Tween::IsBackwards, [](Tween& self, bool isBackwards) {
            // Flip reverses the present direction and doesn't take one, so it is called only on a
            // difference. Assigning true to a tween that already runs backwards would otherwise
            // send it forwards.
            if (self.IsBackwards() != isBackwards) self.Flip();
        });
}

BRASCA_UNIT(Tweening_Motion_SequenceWrap) {
    auto table = lua.Class<Sequence, Tween>("Sequence");
    // The callback forms go through lambdas that state the parameter as Callback, the tween kind
    // of delegate, and return the Sequence& so that the chain can go on.
    table.Method("Append", &Sequence::Append, Names("tween"))
        .Method("AppendInterval", &Sequence::AppendInterval, Names("seconds"))
        .Method(
            "AppendCallback",
            [](Sequence& self, Callback callback) -> Sequence& { return self.AppendCallback(callback); },
            Names("callback"))
        .Method("Join", &Sequence::Join, Names("tween"))
        .Method("Prepend", &Sequence::Prepend, Names("tween"))
        .Method("PrependInterval", &Sequence::PrependInterval, Names("seconds"))
        .Method(
            "PrependCallback",
            [](Sequence& self, Callback callback) -> Sequence& { return self.PrependCallback(callback); },
            Names("callback"))
        .Method("Insert", &Sequence::Insert, Names("time", "tween"))
        .Method(
            "InsertCallback",
            [](Sequence& self, double time, Callback callback) -> Sequence& {
                return self.InsertCallback(time, callback);
            },
            Names("time", "callback"));
    // Puts the common settings on Sequence itself, typed to return a Sequence. The class Tween
    // offers them only as properties, which can't be chained.
    AddTweenMembers(table);
}

BRASCA_UNIT(Tweening_Motion_TweenerWrap) {
    auto table = lua.Class<Tweener, Tween>("Tweener");
    // Calling one of the three setters that take a flag without an argument turns its setting on,
    // and passing false turns it off. They belong to Tweener, so they are bound here and not in
    // AddTweenMembers, which also serves sequences.
    table.Method("SetRelative", &Tweener::SetRelative, Names("isRelative"), Defaults(true))
        .Method("SetSnapping", &Tweener::SetSnapping, Names("isSnapping"), Defaults(true))
        .Method("SetShortestTurn", &Tweener::SetShortestTurn, Names("isShortestTurn"), Defaults(true))
        .Method("SetBlendable", &Tweener::SetBlendable)
        .Method("Reverse", &Tweener::Reverse);
    // These are the same types that AddTweensOfFunctions binds for Of. A type added to one list is
    // worth adding to the other, so that a tween's start and end can be replaced with the kind of
    // value it was made with.
    AddValueSetter<&Tweener::SetStartValue, double, Vector2, Vector3, Vector4, Color, Rect>(table, "SetStartValue");
    AddValueSetter<&Tweener::SetEndValue, double, Vector2, Vector3, Vector4, Color, Rect>(table, "SetEndValue");
    AddTweenMembers(table);
}

// The enumerations from here down supply arguments bound elsewhere: Easing goes to SetEasing and
// LoopType to SetLoops, while RotateMode, PathType, PathMode and ScrambleMode belong to the
// rotate, path and text shortcuts.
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
