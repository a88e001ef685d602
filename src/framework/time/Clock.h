#pragma once

#include <utility>

#include "framework/singletons/Singleton.h"
#include "framework/time/IClock.h"

namespace Halvane {

/// A time that its owner sets.
class Clock : public Object, public virtual IClock {
public:
    float GetScale() const override { return 1; }
    void SetScale(float) override {}
    void Initialize() override { _time = _deltaTime = 0; }

    void SetTime(double time) override {
        _deltaTime = static_cast<float>(time - _time);
        _lastTime = std::exchange(_time, time);
    }

    double GetTime() override { return _time; }
    float GetDeltaTime() const override { return _deltaTime; }

    /// The time before the last `SetTime`.
    double GetLastTime() const { return _lastTime; }

private:
    double _lastTime = 0;
    double _time = 0;
    float _deltaTime = 0;
};

/// A `Clock` that is shared.
class EditorClock : public Clock {
public:
    static const Ref<EditorClock>& Instance() { return Singleton<EditorClock>::Instance(); }
};

}  // namespace Halvane
