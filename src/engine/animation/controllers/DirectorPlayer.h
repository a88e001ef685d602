#pragma once

#include "engine/scene/Behaviour.h"

namespace Engine {

/// What plays along a time line, so that scripts can start, hold, stop and seek any such player alike.
class DirectorPlayer : public Behaviour {
public:
    /// Plays on from where it stands.
    virtual void Play() = 0;

    /// Holds where it stands until `Play`.
    virtual void Pause() = 0;

    /// Back to the start, and holds there.
    virtual void Stop() = 0;

    /// Shows what belongs to the current time at once, without moving on.
    virtual void Evaluate() = 0;

    virtual bool IsPaused() const = 0;

    /// Seconds into what plays now.
    virtual double GetTime() const = 0;
    virtual void SetTime(double time) = 0;

    /// The seconds that what plays now lasts; 0 when nothing does.
    virtual double GetDuration() const = 0;
};

}  // namespace Engine
