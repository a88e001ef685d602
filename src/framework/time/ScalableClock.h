#pragma once

#include "engine/core/Time.h"
#include "framework/Prelude.h"
#include "framework/time/IClock.h"

namespace Halvane {

/// A private time that runs faster or slower than the game's.
class ScalableClock : public Object, public virtual IClock {
public:
    float timeScale = 1;

    float GetScale() const override { return timeScale; }
    void SetScale(float value) override { timeScale = value; }
    void Initialize() override { _time = 0; }
    void SetTime(double) override {}

    /// Every reading advances the clock by one frame, so its owner reads it once a frame.
    double GetTime() override { return _time += GetDeltaTime(); }
    float GetDeltaTime() const override { return Engine::Time::GetDelta() * timeScale; }

private:
    double _time = 0;
};

}  // namespace Halvane
