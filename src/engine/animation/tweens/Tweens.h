#pragma once

#include <vector>

#include "engine/animation/tweens/Sequence.h"
#include "engine/animation/tweens/TweenShapes.h"
#include "engine/animation/tweens/Tweener.h"

namespace Engine {

class Transform;

/// Makes tweens, plays them once a frame, and finds them by their target.
class Tweens {
public:
    /// Of any value, through its accessors.
    template <class T>
    static Ref<Tweener> Of(Delegate<T()> get, Delegate<void(T)> set, T end, float duration) {
        return Start([get] { return ToTweenValue(get()); }, [set](const TweenValue& value) { set(value.To<T>()); },
                     ToTweenValue(end), duration, nullptr);
    }

    /// Of a property of an object, which becomes the target.
    template <class Target, class Get, class Set, class T>
    static Ref<Tweener> Of(Target& target, Get get, Set set, T end, float duration) {
        return Start([target = Share(&target), get] { return ToTweenValue(std::invoke(get, *target)); },
                     [target = Share(&target), set](const TweenValue& to) { std::invoke(set, *target, to.To<T>()); },
                     ToTweenValue(end), duration, Share(&target));
    }

    /// Of one number of a vector property; the others stay free for other tweens.
    template <class Target, class Get, class Set>
    static Ref<Tweener> OfAxis(Target& target, Get get, Set set, int axis, float end, float duration) {
        const auto setAxis = [=](Target& object, float number) {
            auto vector = std::invoke(get, object);
            vector[axis] = number;
            std::invoke(set, object, vector);
        };
        return Of(
            target, [=](Target& object) { return std::invoke(get, object)[axis]; }, setAxis, end, duration);
    }

    enum AxisIndex { X, Y, Z };

    static Ref<Tweener> Move(Transform& transform, Vector3 end, float duration);
    static Ref<Tweener> Move(Transform& transform, AxisIndex axis, float end, float duration);
    static Ref<Tweener> MoveLocal(Transform& transform, Vector3 end, float duration);
    static Ref<Tweener> MoveLocal(Transform& transform, AxisIndex axis, float end, float duration);
    static Ref<Tweener> Scale(Transform& transform, Vector3 end, float duration);
    static Ref<Tweener> Scale(Transform& transform, AxisIndex axis, float end, float duration);

    /// By the shortest turn of each angle unless `mode` says otherwise; with an adding mode `angles` is a turn to
    /// add, about the world's axes or the object's own.
    static Ref<Tweener> Rotate(Transform& transform, Vector3 angles, float duration,
                               RotateMode mode = RotateMode::Fast);
    static Ref<Tweener> RotateLocal(Transform& transform, Vector3 angles, float duration,
                                    RotateMode mode = RotateMode::Fast);

    /// Each swings the local position, scale or angles about where they start and comes back there (`TweenShapes`).
    static Ref<Tweener> PunchPosition(Transform& transform, Vector3 punch, float duration, int vibrato = 10,
                                      float elasticity = 1);
    static Ref<Tweener> PunchScale(Transform& transform, Vector3 punch, float duration, int vibrato = 10,
                                   float elasticity = 1);
    static Ref<Tweener> PunchRotation(Transform& transform, Vector3 punch, float duration, int vibrato = 10,
                                      float elasticity = 1);

    /// Each shakes the local position, scale or angles about where they start and comes back there.
    static Ref<Tweener> ShakePosition(Transform& transform, float duration, Vector3 strength, int vibrato = 10,
                                      float randomness = 1);
    static Ref<Tweener> ShakeScale(Transform& transform, float duration, Vector3 strength, int vibrato = 10,
                                   float randomness = 1);
    static Ref<Tweener> ShakeRotation(Transform& transform, float duration, Vector3 strength, int vibrato = 10,
                                      float randomness = 1);

    /// Hops to `end` in `count` jumps of height `power`; the local form moves the local position.
    static Ref<Tweener> Jump(Transform& transform, Vector3 end, float power, int count, float duration);
    static Ref<Tweener> JumpLocal(Transform& transform, Vector3 end, float power, int count, float duration);

    /// Moves from where it stands through `waypoints`, at an even speed along the path, and turns to face its way as
    /// `mode` says.
    static Ref<Tweener> Path(Transform& transform, std::vector<Vector3> waypoints, float duration,
                             PathType type = PathType::Linear, PathMode mode = PathMode::Ignore);
    static Ref<Tweener> PathLocal(Transform& transform, std::vector<Vector3> waypoints, float duration,
                                  PathType type = PathType::Linear, PathMode mode = PathMode::Ignore);

    static Ref<Sequence> NewSequence();

    /// Calls `callback` once `seconds` have passed, as a sequence that can be controlled like any other.
    static Ref<Sequence> DelayedCall(float seconds, Action callback);

    /// Scales the time of every tween, the unscaled ones too.
    static float GetTimeScale();
    static void SetTimeScale(float scale);

    /// What each new tween starts with; a sequence keeps its own linear easing.
    static Easing GetDefaultEasing();
    static void SetDefaultEasing(Easing easing);
    static LoopType GetDefaultLoopType();
    static void SetDefaultLoopType(LoopType type);
    static bool IsUnscaledByDefault();
    static void SetUnscaledByDefault(bool isUnscaled);
    static bool IsKeptWhenCompleteByDefault();
    static void SetKeptWhenCompleteByDefault(bool isKept);

    /// The number of tweens that are not killed and are in no sequence.
    static int GetActiveCount();

    /// Each does to every such tween what the tween's control of that name does, and gives how many it changed.
    static int PauseAll();
    static int PlayAll();
    static int KillAll(bool complete = false);
    static int CompleteAll(bool withCallbacks = false);
    static int RestartAll(bool includeDelay = true);
    static int RewindAll(bool includeDelay = true);

    /// Whether the target has tweens that are not killed; with `onlyPlaying`, tweens that play.
    static bool IsTweening(const Object& target, bool onlyPlaying = false);

    /// Those of `GetAll` that play, or that are paused.
    static std::vector<Ref<Tween>> GetPlaying();
    static std::vector<Ref<Tween>> GetPaused();

    /// The tweens that are not killed and are in no sequence; with a target, only its own.
    static std::vector<Ref<Tween>> GetAll();
    static std::vector<Ref<Tween>> GetAll(const Object& target);

    /// Each control of a target's tweens does to all of them what the tween's control of that name does, and gives
    /// the number of those that it changed: moved, turned round, paused or played, completed or killed.
    static int TogglePause(const Object& target);
    static int SmoothRewind(const Object& target);
    static int Rewind(const Object& target, bool includeDelay = true);
    static int Restart(const Object& target, bool includeDelay = true);
    static int PlayForward(const Object& target);
    static int PlayBackwards(const Object& target);
    static int Play(const Object& target);
    static int Pause(const Object& target);
    static int GoTo(const Object& target, float position, bool andPlay = false);
    static int Flip(const Object& target);
    static int Kill(const Object& target, bool complete = false);
    static int Complete(const Object& target, bool withCallbacks = false);

private:
    class Player;

    static int Control(const Object& target, const std::function<void(Tween&)>& control);
    static int Control(const std::vector<Ref<Tween>>& tweens, const std::function<void(Tween&)>& control);

    /// Gives a new tween the defaults.
    static void Adopt(const Ref<Tween>& tween);

    template <class T>
    static TweenValue ToTweenValue(const T& value) {
        if constexpr (std::is_arithmetic_v<T>) {
            return static_cast<double>(value);
        } else {
            return value;
        }
    }

    static Ref<Tweener> Start(Tweener::Getter get, Tweener::Setter set, const TweenValue& end, float duration,
                              const Ref<Object>& target);
};

}  // namespace Engine
