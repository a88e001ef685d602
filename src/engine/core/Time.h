#pragma once

#include <chrono>
#include <cstdint>
#include <memory>

namespace Engine {

/// Where the engine reads the time: the system's clocks, or a test's hand-driven one.
class TimeSource {
public:
    virtual ~TimeSource() = default;

    /// Seconds since some fixed moment; never runs backward.
    virtual double GetSeconds() const = 0;
    virtual std::chrono::system_clock::time_point GetWallClock() const = 0;
};

/// Game time, in seconds. It stands still during a frame. Main thread only, but for the last two readings.
class Time {
public:
    /// Scaled time since the start. In a fixed step this and `GetDelta` are the step's.
    static double GetTime();
    static float GetDelta();
    static double GetUnscaledTime();
    static float GetUnscaledDelta();
    static std::int64_t GetFrameCount();

    /// Game seconds to one real second. What is negative or not a number counts as 0.
    static float GetScale();
    static void SetScale(float scale);

    static double GetFixedTime();
    static float GetFixedDelta();
    static void SetFixedDelta(float seconds);

    /// The most that one frame advances scaled time by, so that a hitch does not become a jump.
    static float GetMaximumDelta();
    static void SetMaximumDelta(float seconds);

    /// The moment `delay` seconds of game time from now; now, for a delay that is negative or not a number.
    static double After(float delay);

    /// Whether game time has come to `moment`, allowing for the rounding of summed frames.
    static bool HasReached(double moment);

    /// Seconds since the start, read at this instant.
    static double GetRealTime();
    static std::chrono::system_clock::time_point GetWallClock();

    /// To be called before any other thread reads the time.
    static void SetSource(std::shared_ptr<const TimeSource> source);

    /// For the frame loop: begins a frame, then gives true once for each fixed step that is due in it.
    static void BeginFrame();
    static bool NextFixedStep();
};

}  // namespace Engine
