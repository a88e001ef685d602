/*
 * Holds the samples of a sound, which are given at once, start as silence, or come from a decoder
 * that can wait until they are needed. Load runs the decoder and moves the state from unloaded to
 * loaded or failed; UnloadData moves it back, which also lets a failed sound be tried again.
 * Voices share the waveform object, so its values are changed in place only under the mixer's
 * lock.
 */
#include "engine/audio/AudioClip.h"

#include <algorithm>

#include "engine/audio/Mixer.h"
#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/core/Type.h"

namespace Engine {
namespace {

const Registration<AudioClip> AudioClipRegistration;

Waveform Silence(int sampleCount, int channels, int frequency) {
    // Checked before the allocation, which a negative or huge count would otherwise reach. Samples
    // count per channel: 1000 samples in 2 channels are 1000 * 2 = 2000 values.
    AudioClip::CheckShape(sampleCount, channels, frequency);
    return {std::vector<float>(static_cast<size_t>(sampleCount) * channels), channels, frequency};
}

}  // namespace

std::span<const EnumEntry> EnumEntries(AudioDataState) {
    using enum AudioDataState;
    static constexpr EnumEntry Entries[] = {{"Unloaded", Unloaded}, {"Loaded", Loaded}, {"Failed", Failed}};
    return Entries;
}

AudioClip::AudioClip(std::string name, int sampleCount, int channels, int frequency)
    : AudioClip(std::move(name), Silence(sampleCount, channels, frequency)) {}

AudioClip::AudioClip(std::string name, Waveform waveform)
    : EngineObject(std::move(name)), _waveform(std::make_shared<Waveform>(std::move(waveform))) {
    // The max avoids a division by zero; CheckShape still gets the real channel count and refuses
    // 0. Six values in 2 channels are 3 samples.
    CheckShape(std::ssize(_waveform->values) / std::max(_waveform->channels, 1), GetChannels(), GetFrequency());
}

AudioClip::AudioClip(std::string name, Decoder decoder, bool preloads)
    : AudioClip(std::move(name), preloads ? decoder() : Waveform{}) {
    _decoder = std::move(decoder);
    _preloads = preloads;
    _state = preloads ? AudioDataState::Loaded : AudioDataState::Unloaded;
}

void AudioClip::CheckShape(std::int64_t sampleCount, int channels, int frequency) {
    if (channels < 1 || channels > MostChannels) throw Error("a sound cannot have {} channels", channels);
    if (frequency < 1 || frequency > HighestFrequency) throw Error("a sound cannot run at {} Hz", frequency);
    // The limit covers the values of all channels together. Dividing it, rather than multiplying
    // the count, keeps a large count from overflowing.
    if (sampleCount < 0 || sampleCount > MostValues / channels)
        throw Error("a sound cannot have {} samples", sampleCount);
}

// Fills whatever lies past the end with silence. With 10 stereo samples and offset 8, 4 values
// remain, so a buffer of 6 gets those and 2 zeros.
void AudioClip::ReadSamples(std::span<float> values, int offset) const {
    const std::span<const float> stored = ValuesFrom(offset);
    const auto rest = std::copy_n(stored.begin(), std::min(stored.size(), values.size()), values.begin());
    std::fill(rest, values.end(), 0.0f);
}

// Values that would run past the end are dropped; the sound does not grow.
void AudioClip::WriteSamples(std::span<const float> values, int offset) {
    const std::span<float> stored = ValuesFrom(offset);
    const auto lock = Mixer::Lock();
    std::copy_n(values.begin(), std::min(stored.size(), values.size()), stored.begin());
}

Ref<const Waveform> AudioClip::GetWaveform() const {
    RequireAlive();
    Load();
    return _waveform;
}

bool AudioClip::LoadData() {
    RequireAlive();
    Load();
    return _state == AudioDataState::Loaded;
}

bool AudioClip::UnloadData() {
    RequireAlive();
    // Without a decoder the values could not be had again, so they are kept.
    if (!_decoder) return false;
    if (_state == AudioDataState::Loaded) {
        // The voices that play it find that they are at its end.
        const auto lock = Mixer::Lock();
        _waveform->values = std::vector<float>();
    }
    // Keeps the channels and frequency while the values are gone. Voices that hold the old
    // waveform are not given the values of a later load.
    _waveform = std::make_shared<Waveform>(Waveform{{}, GetChannels(), GetFrequency()});
    _state = AudioDataState::Unloaded;
    return true;
}

void AudioClip::Load() const {
    // A failed sound is not decoded again on each request, so its error is logged once until
    // UnloadData resets the state.
    if (_state != AudioDataState::Unloaded) return;
    try {
        Waveform waveform = _decoder();
        // Checked before the waveform is replaced, so a bad shape leaves the old one in place.
        CheckShape(std::ssize(waveform.values) / std::max(waveform.channels, 1), waveform.channels, waveform.frequency);
        _waveform = std::make_shared<Waveform>(std::move(waveform));
        _state = AudioDataState::Loaded;
    } catch (const Error& error) {
        Log::Error(fmt::format("the sound \"{}\" cannot be loaded: {}", GetName(), error.what()));
        _state = AudioDataState::Failed;
    }
}

// The offset counts samples per channel, so offset 3 in stereo starts at value 6. An offset equal
// to the sample count is allowed and gives an empty span.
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
