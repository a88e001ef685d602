#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/core/EngineObject.h"

namespace Engine {

/// Sound in memory: values from -1 to 1, one for each channel of each sample in turn.
struct Waveform {
    int GetSampleCount() const { return static_cast<int>(values.size() / channels); }

    std::vector<float> values;
    int channels = 1;
    int frequency = 1;
};

/// A sound that sources can play. Sample counts and offsets are per channel.
class AudioClip final : public EngineObject {
public:
    static constexpr int MostChannels = 8;
    static constexpr int HighestFrequency = 384'000;
    static constexpr int MostValues = 1 << 27;

    /// Silent until it is written to.
    AudioClip(std::string name, int sampleCount, int channels, int frequency);
    AudioClip(std::string name, Waveform waveform);

    /// Throws when a clip cannot have that shape.
    static void CheckShape(std::int64_t sampleCount, int channels, int frequency);

    int GetSampleCount() const { return GetWaveform()->GetSampleCount(); }
    int GetChannels() const { return GetWaveform()->channels; }
    int GetFrequency() const { return GetWaveform()->frequency; }

    /// In seconds.
    float GetLength() const { return static_cast<float>(GetSampleCount()) / static_cast<float>(GetFrequency()); }

    /// What lies beyond the end reads as silence, and is dropped when written. An offset outside the clip throws.
    void ReadSamples(std::span<float> values, int offset = 0) const;
    void WriteSamples(std::span<const float> values, int offset = 0);

    Ref<const Waveform> GetWaveform() const;

private:
    std::span<float> ValuesFrom(int offset) const;

    void TearDown() override;

    Ref<Waveform> _waveform;
};

}  // namespace Engine
