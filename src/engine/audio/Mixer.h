#pragma once

#include <mutex>
#include <span>

#include "engine/audio/Voice.h"

namespace Engine {

/// Adds up the voices that are playing. While no device asks for them the frames mix them, unheard and in real time, so
/// that clips end when they should and the clock and the last sound move on.
class Mixer {
public:
    /// Guards every voice and the values of every clip. Re-entrant.
    static std::unique_lock<std::recursive_mutex> Lock();

    /// Plays a copy of `voice` until that is over.
    static Ref<Voice> Start(Voice voice);

    /// The next stretch of sound, left and right. Any thread may ask.
    static void Mix(std::span<Vector2> output, int frequency);

    /// Seconds of sound mixed since the start: the clock that scheduled sounds keep to.
    static double GetTime();

    /// The most values that the two reads below look back on.
    static constexpr int HistoryLength = 16'384;

    /// The last `output.size()` values mixed in channel 0, the left, or 1, the right, the oldest first, and zeros from
    /// before the start. Throws for another channel or too long a stretch.
    static void ReadOutput(std::span<float> output, int channel);

    /// `MeasureSpectrum` of twice as many of the last values as there are `bands`.
    static void ReadSpectrum(std::span<float> bands, int channel);
};

}  // namespace Engine
