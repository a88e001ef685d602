/*
 * Keeps the game's clocks in one shared state. `BeginFrame` reads the source once, and the frame's
 * times hold until it is called again; `NextFixedStep` is then called until it gives false, moving
 * fixed time up to scaled time. During a step `GetTime` and `GetDelta` answer with the step's
 * values, so `After` and `HasReached` follow suit. Real time is what the source reads less
 * `origin`.
 */
#include "engine/core/Time.h"

#include <algorithm>

#include "engine/core/Lasting.h"

namespace Engine {
namespace {

constexpr double Rounding = 1e-6;
constexpr float MaximumScale = 100;
constexpr float ShortestStep = 1e-4f;
constexpr float LongestStep = 10;

class SystemTimeSource final : public TimeSource {
    double GetSeconds() const override {
        return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
    }

    std::chrono::system_clock::time_point GetWallClock() const override { return std::chrono::system_clock::now(); }
};

struct TimeState {
    // Declared before `origin`, whose initializer reads it.
    std::shared_ptr<const TimeSource> source = std::make_shared<SystemTimeSource>();
    double origin = source->GetSeconds();
    double time = 0;
    double unscaledTime = 0;
    double fixedTime = 0;
    float delta = 0;
    float unscaledDelta = 0;
    float fixedDelta = 0.02f;
    float maximumDelta = 1.0f / 3;
    float scale = 1;
    std::int64_t frameCount = 0;
    bool isInFixedStep = false;
};

TimeState& State() {
    return Lasting<TimeState>();
}

/// Unlike `std::clamp`, gives `min` for what is not a number.
float Limit(float value, float min, float max) {
    return value > min ? std::min(value, max) : min;
}

}  // namespace

double Time::GetTime() {
    return State().isInFixedStep ? State().fixedTime : State().time;
}

float Time::GetDelta() {
    return State().isInFixedStep ? State().fixedDelta : State().delta;
}

double Time::GetUnscaledTime() {
    return State().unscaledTime;
}

float Time::GetUnscaledDelta() {
    return State().unscaledDelta;
}

std::int64_t Time::GetFrameCount() {
    return State().frameCount;
}

float Time::GetScale() {
    return State().scale;
}

void Time::SetScale(float scale) {
    State().scale = Limit(scale, 0, MaximumScale);
}

double Time::GetFixedTime() {
    return State().fixedTime;
}

float Time::GetFixedDelta() {
    return State().fixedDelta;
}

void Time::SetFixedDelta(float seconds) {
    State().fixedDelta = Limit(seconds, ShortestStep, LongestStep);
}

float Time::GetMaximumDelta() {
    return State().maximumDelta;
}

void Time::SetMaximumDelta(float seconds) {
    State().maximumDelta = Limit(seconds, ShortestStep, LongestStep);
}

double Time::After(float delay) {
    return GetTime() + (delay > 0 ? delay : 0);
}

bool Time::HasReached(double moment) {
    return GetTime() + Rounding >= moment;
}

double Time::GetRealTime() {
    return State().source->GetSeconds() - State().origin;
}

std::chrono::system_clock::time_point Time::GetWallClock() {
    return State().source->GetWallClock();
}

void Time::SetSource(std::shared_ptr<const TimeSource> source) {
    TimeState& state = State();
    // Real time carries on from the last frame: if the new source reads 100 at unscaled time 5,
    // the origin becomes 95 and `GetRealTime` gives 5.
    state.origin = source->GetSeconds() - state.unscaledTime;
    state.source = std::move(source);
}

void Time::BeginFrame() {
    TimeState& state = State();
    const double now = GetRealTime();
    const double elapsed = now - state.unscaledTime;
    // Only scaled time is capped, and before scaling: half a second at scale 2 with a maximum of
    // 1/3 adds 2/3, while the unscaled delta stays 0.5.
    const double scaled = std::min<double>(elapsed, state.maximumDelta) * state.scale;
    state.unscaledTime = now;
    state.unscaledDelta = static_cast<float>(elapsed);
    state.time += scaled;
    state.delta = static_cast<float>(scaled);
    ++state.frameCount;
}

bool Time::NextFixedStep() {
    TimeState& state = State();
    // The rounding keeps a step from slipping to the next frame: with 0.04 done and a step of
    // 0.02, a time of 0.0599995 still counts as 0.06. The false that ends the loop also takes
    // `GetTime` back to the frame's time.
    state.isInFixedStep = state.fixedTime + state.fixedDelta <= state.time + Rounding;
    if (state.isInFixedStep) state.fixedTime += state.fixedDelta;
    return state.isInFixedStep;
}

}  // namespace Engine
