/*
 * Turns frame time into a position over all loops and shows the state there. Advance spends time
 * on the delay first and hands the rest to Seek, which settles position, loop count and completion
 * together, then shows the state and runs the callbacks. Restart, GoTo, SmoothRewind and Complete
 * go through Seek as well, so the same rules hold for playing and jumping. Callbacks may kill the
 * tween, so the methods that run them hold a reference to it and look at its state again
 * afterwards.
 */
#include "engine/animation/tweens/Tween.h"

#include <algorithm>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Maths.h"
#include "engine/core/ScopeExit.h"

namespace Engine {
namespace {

/// Frame lengths are floats: their sum may fall just short of a duration that they fill.
constexpr double Rounding = 1e-6;

/// A copy, because the callback may replace itself.
void Notify(Action callback) {  // NOLINT(performance-unnecessary-value-param)
    Guarded(callback);
}

float NotNegative(float value) {
    // What is not a number fails the comparison too and becomes 0.
    return value > 0 ? value : 0;
}

}  // namespace

std::span<const EnumEntry> EnumEntries(LoopType) {
    using enum LoopType;
    static constexpr EnumEntry Entries[] = {
        {"Restart", Restart}, {"BackAndForth", BackAndForth}, {"Incremental", Incremental}};
    return Entries;
}

Tween& Tween::SetEasing(Easing easing) {
    _easing = easing;
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    _delay = NotNegative(seconds);
    return *this;
}

Tween& Tween::SetLoops(int count, LoopType type) {
    // 0 becomes 1, and any negative count means forever. The count is thus never 0, and the last
    // loop is always `_loopCount - 1` when there is one.
    _loopCount = count < 0 ? Forever : std::max(count, 1);
    _loopType = type;
    return *this;
}

Tween& Tween::SetTarget(const Ref<Object>& target) {
    _target = target;
    // Remembered apart, because an expired weak reference looks the same as one that was never
    // set.
    _hasTarget = target != nullptr;
    return *this;
}

Tween& Tween::SetSpeed(float speed) {
    _speed = NotNegative(speed);
    return *this;
}

Tween& Tween::SetUnscaled(bool isUnscaled) {
    _isUnscaled = isUnscaled;
    return *this;
}

Tween& Tween::SetKeptWhenComplete(bool isKept) {
    _isKeptWhenComplete = isKept;
    return *this;
}

Tween& Tween::OnStart(Action callback) {
    return Listen(_onStart, std::move(callback));
}

Tween& Tween::OnStep(Action callback) {
    return Listen(_onStep, std::move(callback));
}

Tween& Tween::OnLoop(Action callback) {
    return Listen(_onLoop, std::move(callback));
}

Tween& Tween::OnComplete(Action callback) {
    return Listen(_onComplete, std::move(callback));
}

Tween& Tween::OnKill(Action callback) {
    return Listen(_onKill, std::move(callback));
}

double Tween::GetTotalDuration() const {
    return _loopCount == Forever ? std::numeric_limits<double>::infinity() : GetDuration() * _loopCount;
}

bool Tween::IsPlaying() const {
    if (_isKilled || _isPaused) return false;
    // Backward, the end is position 0, so a complete tween that was kept can still play back.
    return _isBackwards ? _position > 0 : !_isComplete;
}

void Tween::PlayForward() {
    _isBackwards = false;
    Play();
}

void Tween::PlayBackwards() {
    _isBackwards = true;
    Play();
}

void Tween::Rewind(bool includeDelay) {
    Restart(includeDelay);
    // Has to follow Restart, which clears the pause.
    Pause();
}

void Tween::SmoothRewind() {
    if (_isKilled) return;
    if (_position <= 0 && _waited + Rounding < _delay) {
        _waited = _delay;
        return Pause();
    }
    const double duration = GetDuration();
    const int loop = _isComplete ? _loopCount - 1 : _completedLoops;
    // Loops that show the same values fold into the first. With 2 seconds back and forth at
    // position 3.5, loop 1 is at share 0.75, mirrored to 0.25, so it goes on from 0.5. Incremental
    // loops all differ and have to be walked back one by one.
    if (_loopType != LoopType::Incremental && loop > 0 && duration > 0) {
        const double share = _isComplete ? 1 : _position / duration - loop;
        const double inFirstLoop = IsBackward(loop) ? 1 - share : share;
        // Stays just short of the loop's end, which would already count as the start of the second
        // loop.
        Seek(std::min(inFirstLoop * duration, duration - 2 * Rounding), true);
    }
    PlayBackwards();
}

void Tween::Restart(bool includeDelay) {
    _waited = includeDelay ? 0 : _delay;
    PlayForward();
    // Before the tween has begun there is nothing to undo, and Seek would run OnStart ahead of the
    // delay.
    if (_hasBegun) Seek(-1);
}

void Tween::GoTo(float position, bool andPlay) {
    _waited = _delay;
    Seek(position);
    if (andPlay) Play();
}

void Tween::Complete(bool withCallbacks) {
    if (_loopCount == Forever) return;
    const Ref<Tween> self = Share(this);
    // Only ever adds quiet, so an inner call cannot bring back callbacks that an outer one
    // silenced. `self` is declared first and so outlives the restoring.
    const bool wasQuiet = std::exchange(_isQuietInside, _isQuietInside || !withCallbacks);
    const ScopeExit restore([&] { _isQuietInside = wasQuiet; });
    Seek(GetTotalDuration());
}

void Tween::Kill(bool complete) {
    const Ref<Tween> self = Share(this);
    // Completing may itself kill the tween; the exchange below then returns, so OnKill runs once.
    if (complete) Complete();
    if (std::exchange(_isKilled, true)) return;
    // Copied before the slots are cleared, and run last, when the tween is already marked killed
    // and has let go of what it held.
    const Action onKill = _onKill;
    _onStart = _onStep = _onLoop = _onComplete = _onKill = {};
    Release();
    Notify(onKill);
}

void Tween::Advance(float delta, float unscaledDelta) {
    // Comes before the check for playing, so that a paused tween ends with its target too.
    if (_hasTarget && !Alive(_target)) return Kill();
    if (!IsPlaying()) return;
    const double step = double{_isUnscaled ? unscaledDelta : delta} * _speed;
    // A last step back goes to -1 rather than 0, which shows the state from before the tween was
    // played.
    if (_isBackwards) return Seek(_position - step > Rounding ? _position - step : -1);
    // Only what the delay leaves over moves the tween: with a delay of 0.5, 0.4 waited and a step
    // of 0.3, 0.1 is waited and 0.2 is played. Speed shortens the delay as well.
    const double waited = std::clamp(_delay - _waited, 0.0, step);
    _waited += waited;
    if (_waited + Rounding >= _delay) Seek(_position + step - waited);
}

// A position below 0 is "before the start", which even a tween without length has. Any callback may kill the tween.
void Tween::Seek(double position, bool isQuiet) {
    const Ref<Tween> self = Share(this);
    const bool wasQuiet = std::exchange(_isQuietInside, _isQuietInside || isQuiet);
    const ScopeExit restore([&] { _isQuietInside = wasQuiet; });
    const auto notify = [isQuiet](const Action& callback) {
        if (!isQuiet) Notify(callback);
    };

    if (!_hasBegun) notify(_onStart);
    // Checked after OnStart, which may have destroyed the target.
    if (_hasTarget && !Alive(_target)) Kill();
    if (_isKilled) return;

    const bool wasComplete = _isComplete;
    const int loopsBefore = _completedLoops;
    // A complete tween counts all its loops as completed, yet the one on show is the last, one
    // less.
    const int shownLoop = wasComplete ? _loopCount - 1 : loopsBefore;
    _isComplete = _loopCount != Forever && position + Rounding >= GetTotalDuration();
    if (wasComplete && _isComplete) return;
    _position = _isComplete ? GetTotalDuration() : position > 0 ? position : 0;
    _completedLoops = _isComplete ? _loopCount : Truncate(_position / GetDuration());

    try {
        if (!std::exchange(_hasBegun, true)) Begin();
        // Asks the argument, since `_position` has been raised to 0 by now.
        position < 0 ? ShowUnplayed() : ShowPosition(shownLoop);
    } catch (const std::exception& error) {
        Log::Exception(error);
        return Kill();
    }

    notify(_onStep);
    // Runs once however many loops one step passes, and not on the way back. Completion counts as
    // the end of a loop, so OnLoop precedes OnComplete.
    if (_completedLoops > loopsBefore) notify(_onLoop);
    if (_isComplete) notify(_onComplete);
    if (_isComplete && !_isKeptWhenComplete && !_isInSequence) Kill();
}

void Tween::ShowPosition(int shownLoop) {
    const int loop = _isComplete ? _loopCount - 1 : _completedLoops;
    if (loop != shownLoop) TurnLoop(IsBackward(shownLoop), IsBackward(loop), loop < shownLoop);
    // A complete tween is at share 1 outright; the division would be 0 by 0 for one without
    // length.
    const double share = _isComplete ? 1 : _position / GetDuration() - loop;
    // Mirrored before easing, so a backward loop retraces the same curve.
    Show(Ease(_easing, IsBackward(loop) ? 1 - share : share), _loopType == LoopType::Incremental ? loop : 0);
}

Tween& Tween::Listen(Action& slot, Action callback) {
    if (!_isKilled) slot = std::move(callback);
    return *this;
}

}  // namespace Engine
