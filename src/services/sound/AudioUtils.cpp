#include "services/sound/AudioUtils.h"

#include <cmath>

#include "framework/Utils.h"
#include "framework/binary/ByteBuffer.h"

namespace Tovarin::Qor {
namespace {

using Engine::AudioClip;

std::size_t RequireRate(int compressRate) {
    if (compressRate < 1) throw Error("the compress rate cannot be {}", compressRate);
    return compressRate;
}

}  // namespace

Bytes AudioUtils::SamplesToBytes(std::span<const float> samples, int compressRate) {
    const std::size_t rate = RequireRate(compressRate);
    ByteBuffer writer;
    for (std::size_t i = 0; i + rate <= samples.size(); i += rate)
        writer.WriteShort(static_cast<std::uint16_t>(Truncate(samples[i] * RescaleFactor)));
    return Utils::Compress(writer.ToBytes());
}

std::vector<float> AudioUtils::BytesToSamples(ByteSpan inData, int compressRate) {
    const std::size_t rate = RequireRate(compressRate);
    Bytes bytes = Utils::Decompress(inData);
    const std::size_t count = bytes.size() / sizeof(std::int16_t);
    if (count > AudioClip::MostValues / rate) throw Error("no sound has {} times {} samples", count, rate);

    ByteBuffer reader(std::move(bytes));
    std::vector<float> samples;
    samples.reserve(count * rate);
    for (std::size_t group = 0; group < count; ++group) {
        const float value = static_cast<float>(static_cast<std::int16_t>(reader.ReadShort())) / RescaleFactor;
        const float previous = samples.empty() ? value : samples.back();
        for (std::size_t step = 1; step < rate; ++step)
            samples.push_back(previous + (value - previous) * static_cast<float>(step) / static_cast<float>(rate));
        samples.push_back(value);
    }
    return samples;
}

std::vector<float> AudioUtils::TrimSilence(std::span<const float> samples, float min) {
    while (samples.size() > 1 && std::abs(samples.front()) <= min) samples = samples.subspan(1);
    while (samples.size() > 1 && std::abs(samples.back()) <= min) samples = samples.first(samples.size() - 1);
    return {samples.begin(), samples.end()};
}

std::vector<float> AudioUtils::TrimSilence(const AudioClip& clip, float min) {
    std::vector<float> samples(clip.GetSampleCount());
    clip.ReadSamples(samples);
    return TrimSilence(samples, min);
}

Ref<AudioClip> AudioUtils::CreateClipByData(ByteSpan inData, int channels, int hz) {
    const std::vector<float> samples = BytesToSamples(inData);
    auto clip = Make<AudioClip>("TempClip", static_cast<int>(samples.size()), channels, hz);
    clip->WriteSamples(samples);
    return clip;
}

}  // namespace Tovarin::Qor
