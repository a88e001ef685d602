#pragma once

#include <string>

#include "engine/animation/Easing.h"
#include "engine/core/Delegate.h"

namespace Engine {

enum class LoopType {
    Restart,
    /// Every second loop runs backward.
    BackAndForth,
    /// Each loop goes on from where the last one ended. A sequence restarts instead.
    Incremental
};
std::span<const EnumEntry> EnumEntries(LoopType);

/// A change that plays over time: the base of `Tweener` and `Sequence`. `Tweens` makes and runs them.
///
/// It plays from the moment it is made, and is killed once it is complete or its target is destroyed. A killed tween
/// is safe to hold and does nothing.
class Tween : public Object {
public:
    static constexpr int Forever = -1;

    Tween& SetEasing(Easing easing);
    Tween& SetDelay(float seconds);
    Tween& SetLoops(int count, LoopType type = LoopType::Restart);

    /// What the tween can be killed by, and ends with.
    Tween& SetTarget(const Ref<Object>& target);
    Tween& SetSpeed(float speed);

    /// Whether it ignores the game's time scale.
    Tween& SetUnscaled(bool isUnscaled);

    /// A tween that is kept when complete can be played again.
    Tween& SetKeptWhenComplete(bool isKept);

    /// Each replaces the callback before it. `OnStart` comes once the delay is over, `OnStep` after every change.
    Tween& OnStart(Action callback);
    Tween& OnStep(Action callback);
    Tween& OnLoop(Action callback);
    Tween& OnComplete(Action callback);
    Tween& OnKill(Action callback);

    Ref<Object> GetTarget() const { return _target.lock(); }
    Easing GetEasing() const { return _easing; }
    float GetDelay() const { return _delay; }
    float GetSpeed() const { return _speed; }
    int GetLoopCount() const { return _loopCount; }
    int GetCompletedLoops() const { return _completedLoops; }

    /// Of one loop.
    virtual double GetDuration() const = 0;

    /// Of all loops, without the delay; infinite for one that loops forever.
    double GetTotalDuration() const;
    double GetPosition() const { return _position; }

    /// Not killed, not paused, and not yet at the end it plays toward.
    bool IsPlaying() const;
    bool IsComplete() const { return _isComplete; }
    bool IsKilled() const { return _isKilled; }
    bool IsPaused() const { return _isPaused; }

    /// Whether it plays toward its start. Its delay is only waited for on the way forward.
    bool IsBackwards() const { return _isBackwards; }

    void Play() { _isPaused = false; }
    void Pause() { _isPaused = true; }
    void TogglePause() { _isPaused = !_isPaused; }
    void PlayForward();
    void PlayBackwards();

    /// Turns it round, and leaves it paused or playing.
    void Flip() { _isBackwards = !_isBackwards; }

    /// Back to the start, and pauses. With `includeDelay` the delay is waited for again.
    void Rewind(bool includeDelay = true);

    /// Plays back to the start from where it shows the same in its first loop, or through every loop when each goes
    /// on from the last. One that still waits for its delay waits no longer, and pauses.
    void SmoothRewind();

    /// Back to the start, and plays forward. With `includeDelay` the delay is waited for again.
    void Restart(bool includeDelay = true);

    /// With `andPlay` it also plays; otherwise it stays paused or playing as it was.
    void GoTo(float position, bool andPlay = false);

    /// Jumps to the end. Its own callbacks run, and `withCallbacks` says whether those on the way do: a sequence's,
    /// and those of the tweens in it. A tween that loops forever has no end, and ignores this.
    void Complete(bool withCallbacks = true);
    void Kill(bool complete = false);

protected:
    explicit Tween(Easing easing) : _easing(easing) {}

    /// Runs once, before the first `Show`.
    virtual void Begin() {}

    /// Shows the state at the eased share `progress` of a loop, after `laps` whole loops of an incremental tween.
    virtual void Show(double progress, int laps) = 0;

    /// Shows the state from before the tween was played.
    virtual void ShowUnplayed() { Show(0, 0); }

    /// Time has run past the end of a loop into another, or back past its start with `isGoingBack`.
    virtual void TurnLoop(bool /*wasBackward*/, bool /*isBackward*/, bool /*isGoingBack*/) {}

    /// Drops what the tween holds.
    virtual void Release() {}

    bool HasBegun() const { return _hasBegun; }

    /// Whether the callbacks inside it are to be skipped, as while it completes without them.
    bool IsQuietInside() const { return _isQuietInside; }

private:
    friend class Sequence;
    friend class Tweens;

    void Advance(float delta, float unscaledDelta);

    /// `isQuiet` skips its callbacks too, for a tween inside a sequence that skips its own.
    void Seek(double position, bool isQuiet = false);
    void ShowPosition(int shownLoop);
    bool IsBackward(int loop) const { return _loopType == LoopType::BackAndForth && loop % 2 == 1; }
    Tween& Listen(Action& slot, Action callback);

    Action _onStart, _onStep, _onLoop, _onComplete, _onKill;
    Weak<Object> _target;
    double _position = 0;
    double _waited = 0;
    float _delay = 0;
    float _speed = 1;
    int _loopCount = 1;
    int _completedLoops = 0;
    LoopType _loopType = LoopType::Restart;
    Easing _easing;
    bool _hasTarget = false;
    bool _isUnscaled = false;
    bool _isKeptWhenComplete = false;
    bool _isInSequence = false;
    bool _hasBegun = false;
    bool _isPaused = false;
    bool _isBackwards = false;
    bool _isQuietInside = false;
    bool _isComplete = false;
    bool _isKilled = false;
};

}  // namespace Engine
