#pragma once

#include <chrono>
#include <cmath>
#include <thread>

#include "engine/scene/FrameLoop.h"
#include "support/ManualClock.h"

namespace Testing {

/// Steps the frame loop with the hand-driven clock.
class Frames {
public:
    static constexpr double Length = 0.02;

    static void Step(int count = 1, double length = Length) {
        for (int i = 0; i < count; ++i) {
            _clock.Advance(length);
            Engine::FrameLoop::Step();
        }
    }

    static void RunFor(double seconds) { Step(static_cast<int>(std::lround(seconds / Length))); }

    /// Steps until `isDone`, and says whether that was within `seconds` of game time.
    template <class Condition>
    [[nodiscard]] static bool RunUntil(Condition isDone, double seconds = 60) {
        for (double passed = 0; !isDone(); passed += Length) {
            if (passed >= seconds) return false;
            Step();
        }
        return true;
    }

    /// Steps until `isDone`, which waits for a worker or a socket. Game time stands still unless frames are given a
    /// length, so a busy machine makes no time-out fire.
    template <class Condition>
    [[nodiscard]] static bool Await(Condition isDone, double length = 0) {
        using namespace std::chrono_literals;
        const auto deadline = std::chrono::steady_clock::now() + 30s;
        while (!isDone()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            std::this_thread::sleep_for(200us);
            Step(1, length);
        }
        return true;
    }

private:
    static inline ManualClock& _clock = ManualClock::Get();
};

}  // namespace Testing
