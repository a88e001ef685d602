/*
 * Builds a timeline of tweens and callbacks, then plays it by seeking. The adding methods end in a
 * list sorted by start time, and they throw once the sequence has begun, been killed or been put
 * into another. Show and TurnLoop turn progress and loop changes into MoveTo calls, which carry
 * the entries from the last position to the new one.
 */
#include "engine/animation/tweens/Sequence.h"

#include <algorithm>
#include <utility>

#include "engine/core/Error.h"
#include "engine/core/Log.h"

namespace Engine {

Sequence& Sequence::Append(const Ref<Tween>& tween) {
    _lastAppendTime = _duration;
    return Join(tween);
}

Sequence& Sequence::AppendInterval(float seconds) {
    // A later Join starts together with the interval, not after it; the empty callback only
    // stretches the duration.
    _lastAppendTime = _duration;
    return InsertCallback(_duration + seconds, {});
}

Sequence& Sequence::AppendCallback(Action callback) {
    return InsertCallback(_duration, std::move(callback));
}

Sequence& Sequence::Join(const Ref<Tween>& tween) {
    return Insert(_lastAppendTime, tween);
}

Sequence& Sequence::Prepend(const Ref<Tween>& tween) {
    const double length = Require(tween, "the tween").GetDelay() + tween->GetTotalDuration();
    // An endless tween has no finite length to shift by; Insert then rejects it.
    if (tween->GetLoopCount() != Forever) Shift(length);
    return Insert(0, tween);
}

Sequence& Sequence::PrependInterval(float seconds) {
    Shift(seconds);
    return *this;
}

Sequence& Sequence::PrependCallback(Action callback) {
    RequireUnstarted();
    _entries.insert(_entries.begin(), {0, nullptr, std::move(callback)});
    return *this;
}

Sequence& Sequence::Insert(double time, const Ref<Tween>& tween) {
    if (Require(tween, "the tween")._isInSequence || tween->_hasBegun || tween.get() == this)
        throw Error("a tween that has started, or is in a sequence, cannot be put into one");
    if (tween->GetLoopCount() == Forever) throw Error("a tween that loops forever cannot be put into a sequence");
    // Add may throw, so the tween is marked only once it is in the list.
    Add({time + tween->GetDelay(), tween, {}});
    tween->_isInSequence = true;
    return *this;
}

Sequence& Sequence::InsertCallback(double time, Action callback) {
    Add({time, nullptr, std::move(callback)});
    return *this;
}

void Sequence::Show(double progress, int) {
    MoveTo(std::clamp(progress, 0.0, 1.0) * _duration);
}

// Leaves the loop at the end it runs toward, and enters the next where that one begins.
void Sequence::TurnLoop(bool wasBackward, bool isBackward, bool isGoingBack) {
    if (!isGoingBack) {
        MoveTo(wasBackward ? 0 : _duration);
        // Rewinding before the start lets callbacks at time 0 fire again, as MoveTo needs them to
        // lie after the old position.
        if (!isBackward) MoveTo(BeforeStart);
        return;
    }
    MoveTo(wasBackward ? _duration : BeforeStart);
    MoveTo(isBackward ? 0 : _duration, true);
}

void Sequence::Release() {
    // The list is emptied before any Kill runs, so a call back into here finds nothing left.
    for (const Entry& entry : std::exchange(_entries, {}))
        if (entry.tween) entry.tween->Kill();
}

// Since a sequence that is inside another takes no more entries, sequences cannot form a ring.
void Sequence::RequireUnstarted() const {
    if (HasBegun() || IsKilled() || _isInSequence)
        throw Error("a sequence that has started, or is in another, cannot be added to");
}

void Sequence::Add(Entry entry) {
    RequireUnstarted();
    // The negated test turns NaN into 0 too.
    if (!(entry.time > 0)) entry.time = 0;
    _duration = std::max(_duration, entry.time + (entry.tween ? entry.tween->GetTotalDuration() : 0));
    // Entries with equal times keep the order in which they were added.
    _entries.insert(std::ranges::upper_bound(_entries, entry.time, {}, &Entry::time), std::move(entry));
}

void Sequence::Shift(double seconds) {
    RequireUnstarted();
    if (!(seconds > 0)) return;
    for (Entry& entry : _entries) entry.time += seconds;
    _duration += seconds;
    _lastAppendTime += seconds;
}

// Backward, later tweens are undone first, so that tweens of one value hand it back in order.
void Sequence::MoveTo(double time, bool isJump) {
    const double from = std::exchange(_time, time);
    const bool isForward = time >= from;
    const bool isQuiet = isJump || IsQuietInside();
    for (size_t i = 0; i < _entries.size(); ++i) {
        // A copy, since a callback that leads to Release empties the list during the loop.
        const Entry entry = _entries[isForward ? i : _entries.size() - 1 - i];
        if (entry.time > std::max(from, time)) continue;
        if (entry.tween) entry.tween->Seek(time - entry.time, isQuiet);
        // Going from 1 to 3 fires a callback at 2 or 3, but not one at 1, which the previous move
        // reached.
        if (isForward && entry.time > from && !isQuiet) Guarded(entry.callback);
    }
}

}  // namespace Engine
