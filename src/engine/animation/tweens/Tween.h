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

    bool IsPlaying() const { return !_isKilled && !_isPaused && !_isComplete; }
    bool IsComplete() const { return _isComplete; }
    bool IsKilled() const { return _isKilled; }

    void Play() { _isPaused = false; }
    void Pause() { _isPaused = true; }

    /// Back to the start, and pauses.
    void Rewind();

    /// Back to the start and its delay, and plays.
    void Restart();
    void GoTo(float position);

    /// Jumps to the end, with the callbacks on the way. A tween that loops forever has no end, and ignores this.
    void Complete();
    void Kill(bool complete = false);

protected:
    explicit Tween(Easing easing) : _easing(easing) {}

    /// Runs once, before the first `Show`.
    virtual void Begin() {}

    /// Shows the state at the eased share `progress` of a loop, after `laps` whole loops of an incremental tween.
    virtual void Show(double progress, int laps) = 0;

    /// Shows the state from before the tween was played.
    virtual void ShowUnplayed() { Show(0, 0); }

    /// Time has run past the end of a loop into another.
    virtual void TurnLoop(bool /*wasBackward*/, bool /*isBackward*/) {}

    /// Drops what the tween holds.
    virtual void Release() {}

    bool HasBegun() const { return _hasBegun; }

private:
    friend class Sequence;
    friend class Tweens;

    void Advance(float delta, float unscaledDelta);
    void Seek(double position);
    void ShowPosition(int loopsBefore);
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
    bool _isComplete = false;
    bool _isKilled = false;
};

}  // namespace Engine
