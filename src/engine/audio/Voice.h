#pragma once

#include <limits>
#include <span>

#include "engine/audio/AudioClip.h"
#include "engine/core/Maths.h"

namespace Engine {

/// One playing of one clip. The device's thread moves it on, so it is touched only under the mixer's lock.
struct Voice {
    /// Adds what it plays next to `output`, left and right, and moves on.
    void MixInto(std::span<Vector2> output, int frequency);

    /// Moves on unheard.
    void Skip(double seconds);

    bool IsOver() const { return isStopped || position >= waveform->GetSampleCount(); }

    Ref<const Waveform> waveform;

    /// In samples of the clip; negative while it waits to begin.
    double position = 0;
    float volume = 1;
    float pitch = 1;

    /// From -1, only the left side, to 1, only the right.
    float pan = 0;
    /// Seconds on the mixer's clock until it stops by itself.
    double secondsLeft = std::numeric_limits<double>::infinity();
    bool isLooping = false;
    bool isPaused = false;
    bool isStopped = false;

private:
    Vector2 SampleAt(int index) const;
};

}  // namespace Engine
