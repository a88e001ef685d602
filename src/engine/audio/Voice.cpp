/*
 * Mixes one voice into stereo output: MixInto adds an interpolated clip sample, then has Skip
 * advance the position and the countdown by one output sample, so heard and unheard playing keep
 * the same time.
 */
#include "engine/audio/Voice.h"

#include <cmath>

namespace Engine {

void Voice::MixInto(std::span<Vector2> output, int frequency) {
    if (isPaused) return Skip(static_cast<double>(output.size()) / frequency);
    const Vector2 gain = volume * Vector2(Clamp01(1 - pan), Clamp01(1 + pan));
    const int last = waveform->GetSampleCount() - 1;
    for (Vector2& sample : output) {
        // An end that falls within half a sample of this one is here.
        if (secondsLeft < 0.5 / frequency) isStopped = true;
        if (IsOver()) return;
        if (position >= 0) {
            const int index = static_cast<int>(position);
            // At the last sample a looping voice blends towards sample 0, and any other holds the
            // last one.
            const int next = index < last ? index + 1 : isLooping ? 0 : last;
            sample += gain * Lerp(SampleAt(index), SampleAt(next), static_cast<float>(position - index));
        }
        Skip(1.0 / frequency);
    }
}

void Voice::Skip(double seconds) {
    if ((secondsLeft -= seconds) <= 0) isStopped = true;
    if (isPaused || IsOver()) return;
    position += seconds * waveform->frequency * (position < 0 ? 1 : pitch);
    // A loop of 100 samples at 103.5 goes on from 3.5, so no time is lost; the minimum of 1 avoids
    // a zero divisor.
    if (isLooping && IsOver()) position = std::fmod(position, std::max(waveform->GetSampleCount(), 1));
}

Vector2 Voice::SampleAt(int index) const {
    const float* channels = &waveform->values[static_cast<size_t>(index) * waveform->channels];
    return {channels[0], channels[waveform->channels > 1 ? 1 : 0]};
}

}  // namespace Engine
