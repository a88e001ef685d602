#pragma once

#include <functional>
#include <span>
#include <string>
#include <vector>

#include "engine/core/EngineObject.h"
#include "engine/core/Enumeration.h"

namespace Engine {

/// Whether a clip's samples are in memory.
enum class AudioDataState { Unloaded, Loaded, Failed };
std::span<const EnumEntry> EnumEntries(AudioDataState);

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

    /// Makes the samples from what they were stored as; throws on a damaged store.
    using Decoder = std::function<Waveform()>;

    /// Decoded at once when it preloads, and then throws what the decoder throws; else when it is first needed.
    AudioClip(std::string name, Decoder decoder, bool preloads);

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

    /// Loads the samples if they are not in memory: what plays, reads or measures the clip needs them.
    Ref<const Waveform> GetWaveform() const;

    AudioDataState GetLoadState() const { return _state; }
    bool PreloadsData() const { return _preloads; }

    /// Says whether the samples are in memory afterwards. A failure is logged, and not tried again.
    bool LoadData();

    /// Lets go of the samples until they are needed again, which stops what plays them. Only a clip that was decoded
    /// can: it says whether it did.
    bool UnloadData();

private:
    std::span<float> ValuesFrom(int offset) const;

    void TearDown() override;

    void Load() const;

    mutable Ref<Waveform> _waveform;
    Decoder _decoder;
    mutable AudioDataState _state = AudioDataState::Loaded;
    bool _preloads = true;
};

}  // namespace Engine
