#pragma once

#include <atomic>
#include <chrono>

#include "engine/core/Time.h"

namespace Testing {

/// The engine's time, driven by hand. It takes over from the system's clocks on first use.
class ManualClock final : public Engine::TimeSource {
public:
    /// What the wall clock reads at first: 2024-01-01 00:00:00 UTC.
    static constexpr std::chrono::sys_seconds Start{std::chrono::seconds(1'704'067'200)};

    static ManualClock& Get() {
        static ManualClock& clock = Install();
        return clock;
    }

    void Advance(double seconds) { _seconds += seconds; }

    double GetSeconds() const override { return _seconds; }

    std::chrono::system_clock::time_point GetWallClock() const override {
        return Start + std::chrono::round<std::chrono::microseconds>(std::chrono::duration<double>(GetSeconds()));
    }

private:
    static ManualClock& Install() {
        const auto clock = std::make_shared<ManualClock>();
        Engine::Time::SetSource(clock);
        return *clock;
    }

    std::atomic<double> _seconds = 0;
};

}  // namespace Testing
