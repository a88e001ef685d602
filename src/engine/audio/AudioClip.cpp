#include "engine/audio/AudioClip.h"

#include <algorithm>

#include "engine/audio/Mixer.h"
#include "engine/core/Error.h"
#include "engine/core/Type.h"

namespace Engine {
namespace {

const Registration<AudioClip> AudioClipRegistration;

Waveform Silence(int sampleCount, int channels, int frequency) {
    AudioClip::CheckShape(sampleCount, channels, frequency);
    return {std::vector<float>(static_cast<size_t>(sampleCount) * channels), channels, frequency};
}

}  // namespace

AudioClip::AudioClip(std::string name, int sampleCount, int channels, int frequency)
    : AudioClip(std::move(name), Silence(sampleCount, channels, frequency)) {}

AudioClip::AudioClip(std::string name, Waveform waveform)
    : EngineObject(std::move(name)), _waveform(std::make_shared<Waveform>(std::move(waveform))) {
    CheckShape(std::ssize(_waveform->values) / std::max(_waveform->channels, 1), GetChannels(), GetFrequency());
}

void AudioClip::CheckShape(std::int64_t sampleCount, int channels, int frequency) {
    if (channels < 1 || channels > MostChannels) throw Error("a sound cannot have {} channels", channels);
    if (frequency < 1 || frequency > HighestFrequency) throw Error("a sound cannot run at {} Hz", frequency);
    if (sampleCount < 0 || sampleCount > MostValues / channels)
        throw Error("a sound cannot have {} samples", sampleCount);
}

void AudioClip::ReadSamples(std::span<float> values, int offset) const {
    const std::span<const float> stored = ValuesFrom(offset);
    const auto rest = std::copy_n(stored.begin(), std::min(stored.size(), values.size()), values.begin());
    std::fill(rest, values.end(), 0.0f);
}

void AudioClip::WriteSamples(std::span<const float> values, int offset) {
    const std::span<float> stored = ValuesFrom(offset);
    const auto lock = Mixer::Lock();
    std::copy_n(values.begin(), std::min(stored.size(), values.size()), stored.begin());
}

Ref<const Waveform> AudioClip::GetWaveform() const {
    RequireAlive();
    return _waveform;
}

std::span<float> AudioClip::ValuesFrom(int offset) const {
    if (offset < 0 || offset > GetSampleCount()) throw Error("the sound \"{}\" has no sample {}", GetName(), offset);
    return std::span(_waveform->values).subspan(static_cast<size_t>(offset) * _waveform->channels);
}

void AudioClip::TearDown() {
    // The voices that play it find that they are at its end.
    const auto lock = Mixer::Lock();
    _waveform->values = std::vector<float>();
}

}  // namespace Engine
