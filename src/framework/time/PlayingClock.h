#pragma once

#include "engine/core/Time.h"
#include "framework/singletons/Singleton.h"
#include "framework/time/IClock.h"

namespace Halvane {

/// The engine's game time. Its scale is the whole game's.
class PlayingClock : public Singleton<PlayingClock>, public virtual IClock {
public:
    float GetScale() const override { return Engine::Time::GetScale(); }
    void SetScale(float value) override { Engine::Time::SetScale(value); }
    void Initialize() override {}
    void SetTime(double) override {}
    double GetTime() override { return Engine::Time::GetTime(); }
    float GetDeltaTime() const override { return Engine::Time::GetDelta(); }
};

}  // namespace Halvane
