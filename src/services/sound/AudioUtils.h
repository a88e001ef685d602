#pragma once

#include "engine/audio/AudioClip.h"
#include "framework/Prelude.h"

namespace Tovarin::Qor {

/// Turns recorded voice into compact bytes and back: every n-th sample, as 16 little-endian bits, in gzip.
struct AudioUtils {
    static constexpr int RescaleFactor = 32767;

    /// The n of voice messages.
    static constexpr int VoiceRate = 2;

    /// Samples after the last whole group of `compressRate` are dropped. Both throw for a rate below 1.
    static Bytes SamplesToBytes(std::span<const float> samples, int compressRate = VoiceRate);

    /// The samples that were left out lie on straight lines between the others.
    static std::vector<float> BytesToSamples(ByteSpan inData, int compressRate = VoiceRate);

    /// Without the samples at either end that are no louder than `min`. One sample always stays.
    static std::vector<float> TrimSilence(std::span<const float> samples, float min);
    static std::vector<float> TrimSilence(const Engine::AudioClip& clip, float min = 0);

    static Ref<Engine::AudioClip> CreateClipByData(ByteSpan inData, int channels, int hz);
};

}  // namespace Tovarin::Qor
