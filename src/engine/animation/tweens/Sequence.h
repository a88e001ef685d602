#pragma once

#include <vector>

#include "engine/animation/tweens/Tween.h"

namespace Engine {

/// Tweens and callbacks on one time line. It is put together before it starts, and from then on plays its tweens
/// itself. Each keeps its own delay, easing and loops.
class Sequence final : public Tween {
public:
    Sequence() : Tween(Easing::Linear) {}

    /// After everything so far.
    Sequence& Append(const Ref<Tween>& tween);
    Sequence& AppendInterval(float seconds);
    Sequence& AppendCallback(Action callback);

    /// Together with what was appended last.
    Sequence& Join(const Ref<Tween>& tween);

    /// Before everything so far, which moves back.
    Sequence& Prepend(const Ref<Tween>& tween);
    Sequence& PrependInterval(float seconds);
    Sequence& PrependCallback(Action callback);

    Sequence& Insert(double time, const Ref<Tween>& tween);
    Sequence& InsertCallback(double time, Action callback);

    double GetDuration() const override { return _duration; }

private:
    static constexpr double BeforeStart = -1;

    /// A tween, or else a callback.
    struct Entry {
        double time;
        Ref<Tween> tween;
        Action callback;
    };

    void Show(double progress, int laps) override;
    void ShowUnplayed() override { MoveTo(BeforeStart); }
    void TurnLoop(bool wasBackward, bool isBackward, bool isGoingBack) override;
    void Release() override;

    void RequireUnstarted() const;
    void Add(Entry entry);
    void Shift(double seconds);
    /// Runs the callbacks passed on the way forward, unless it is a jump.
    void MoveTo(double time, bool isJump = false);

    std::vector<Entry> _entries;  // By time.
    double _duration = 0;
    double _lastAppendTime = 0;
    double _time = BeforeStart;
};

}  // namespace Engine
