/*
 * Sums the playing voices into stereo sound, on the device's thread when there is an output and
 * once a frame when there is none. `Mix` is the one place where the clock and the history move on,
 * so scheduled starts, output and spectrum agree whichever side drives it. One lock guards the
 * list of voices, the clock and the history.
 */
#include "engine/audio/Mixer.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/Spectrum.h"
#include "engine/core/Error.h"
#include "engine/core/Lasting.h"
#include "engine/core/Time.h"
#include "engine/scene/FrameLoop.h"

namespace Engine {
namespace {

struct Voices {
    std::recursive_mutex mutex;
    std::vector<Ref<Voice>> playing;
    bool isInFrameLoop = false;

    std::int64_t mixedFrames = 0;
    double mixedSeconds = 0;
    double unmixedFrames = 0;  // Of a frame loop without a device.
    std::vector<Vector2> unheard;

    /// The last values mixed, in a ring that `mixedFrames` points into.
    std::vector<Vector2> history = std::vector<Vector2>(Mixer::HistoryLength);
};

/// Voices are dropped here, so that the device's thread never frees a clip.
void OnFrame() {
    const auto lock = Mixer::Lock();
    Voices& voices = Lasting<Voices>();
    if (!AudioDevice::HasOutput()) {
        voices.unmixedFrames += Time::GetUnscaledDelta() * AudioDevice::Frequency;
        // Only whole frames can be mixed, and the rest is carried over: 736.5 mixes 736 and leaves
        // 0.5 for the next frame, so the clock does not drift.
        voices.unheard.resize(static_cast<std::size_t>(std::max(voices.unmixedFrames, 0.0)));
        voices.unmixedFrames -= static_cast<double>(voices.unheard.size());
        Mixer::Mix(voices.unheard, AudioDevice::Frequency);
    }
    std::erase_if(voices.playing, [](const Ref<Voice>& voice) { return voice->IsOver(); });
}

void CheckChannel(int channel) {
    if (channel != 0 && channel != 1) throw Error("the mixer has no channel {}", channel);
}

float Limited(float value) {
    // Clamping would let a value that is not a number through, as it fails both comparisons.
    return std::isnan(value) ? 0 : std::clamp(value, -1.0f, 1.0f);
}

}  // namespace

std::unique_lock<std::recursive_mutex> Mixer::Lock() {
    return std::unique_lock(Lasting<Voices>().mutex);
}

Ref<Voice> Mixer::Start(Voice voice) {
    const auto lock = Lock();
    Voices& voices = Lasting<Voices>();
    // The callback is added with the first voice only; a second one would mix twice a frame
    // without a device.
    if (!std::exchange(voices.isInFrameLoop, true)) FrameLoop::Add(FramePhase::Input, OnFrame);
    // The caller shares this voice with the mixer, and changes it under the lock while it plays.
    return voices.playing.emplace_back(std::make_shared<Voice>(std::move(voice)));
}

void Mixer::Mix(std::span<Vector2> output, int frequency) {
    std::ranges::fill(output, Vector2());
    const auto lock = Lock();
    Voices& voices = Lasting<Voices>();
    for (const Ref<Voice>& voice : voices.playing) voice->MixInto(output, frequency);
    for (Vector2& sample : output) {
        sample = {Limited(sample.x), Limited(sample.y)};
        // The history holds limited values, the same as those played. The count itself is never
        // wrapped, so readers can tell what lies before the start.
        voices.history[static_cast<std::size_t>(voices.mixedFrames++ % HistoryLength)] = sample;
    }
    // The clock moves in steps of a whole buffer: 1024 frames at 44,100 add about 0.023 seconds.
    voices.mixedSeconds += static_cast<double>(output.size()) / frequency;
}

double Mixer::GetTime() {
    const auto lock = Lock();
    return Lasting<Voices>().mixedSeconds;
}

void Mixer::ReadOutput(std::span<float> output, int channel) {
    CheckChannel(channel);
    if (output.size() > HistoryLength) throw Error("the mixer keeps no more than the last {} values", HistoryLength);
    const auto lock = Lock();
    const Voices& voices = Lasting<Voices>();
    const auto count = static_cast<std::int64_t>(output.size());
    // With 100 frames mixed and 256 asked for, `frame` begins at -156, so the first 156 values are
    // 0.
    for (std::int64_t i = 0, frame = voices.mixedFrames - count; i < count; ++i, ++frame)
        output[i] = frame < 0 ? 0 : voices.history[static_cast<std::size_t>(frame % HistoryLength)][channel];
}

void Mixer::ReadSpectrum(std::span<float> bands, int channel) {
    // The history thus allows at most 8192 bands; more make `ReadOutput` throw.
    std::vector<float> samples(2 * bands.size());
    ReadOutput(samples, channel);
    MeasureSpectrum(samples, bands);
}

}  // namespace Engine
