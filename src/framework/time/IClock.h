#pragma once

namespace Halvane {

/// A source of time, in seconds.
class IClock {
public:
    virtual ~IClock() = default;

    virtual float GetScale() const = 0;
    virtual void SetScale(float value) = 0;

    /// Resets the clock's own time.
    virtual void Initialize() = 0;

    /// For a clock that is driven from outside.
    virtual void SetTime(double time) = 0;
    virtual double GetTime() = 0;

    /// The length of the last step.
    virtual float GetDeltaTime() const = 0;
};

}  // namespace Halvane
