/*
 * Turns WAV and Ogg files into clips of interleaved floats. `ReadClip` reads the options and the
 * bytes, and hands the clip a decoder that can run at once, later or again. Both decoders check
 * the shape that the file claims before they allocate the final samples, and throw when the file
 * is damaged. The two constants at the end tie each file extension to its decoder.
 */
#include <SDL.h>
#define STB_VORBIS_HEADER_ONLY
#include <stb_vorbis.h>

#include <climits>
#include <memory>

#include "engine/assets/AssetReader.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Error.h"
#include "engine/core/FieldList.h"

namespace Engine {
namespace {

int LengthOf(ByteSpan file) {
    // SDL and stb_vorbis both take the length as an `int`, so a larger file is refused before the
    // cast.
    if (file.empty() || file.size() > INT_MAX) throw Error("a sound file cannot have {} bytes", file.size());
    return static_cast<int>(file.size());
}

std::vector<float> ToFloats(std::span<const Uint8> encoded, const SDL_AudioSpec& format) {
    // Rate and channels are the same on both sides, so only the type of the values changes: a
    // 16-bit 16,384 becomes 0.5.
    const std::unique_ptr<SDL_AudioStream, void (*)(SDL_AudioStream*)> stream(
        SDL_NewAudioStream(format.format, format.channels, format.freq, AUDIO_F32SYS, format.channels, format.freq),
        SDL_FreeAudioStream);
    // Without the flush the stream may hold back its last values, and the sound would come out
    // short.
    if (!stream || SDL_AudioStreamPut(stream.get(), encoded.data(), static_cast<int>(encoded.size())) != 0 ||
        SDL_AudioStreamFlush(stream.get()) != 0)
        throw Error("the WAV file cannot be read ({})", SDL_GetError());
    const int length = SDL_AudioStreamAvailable(stream.get());
    std::vector<float> values(length / sizeof(float));
    SDL_AudioStreamGet(stream.get(), values.data(), length);
    return values;
}

Waveform DecodeWav(ByteSpan file) {
    // Makes SDL refuse a file whose sound data is cut off, where it could otherwise load the part
    // that is there.
    SDL_SetHint(SDL_HINT_WAVE_TRUNCATION, "strict");
    SDL_AudioSpec format;
    Uint8* bytes = nullptr;
    Uint32 length = 0;
    if (!SDL_LoadWAV_RW(SDL_RWFromConstMem(file.data(), LengthOf(file)), SDL_TRUE, &format, &bytes, &length))
        throw Error("the WAV file is damaged ({})", SDL_GetError());
    // Takes ownership before the check below, which may throw.
    const std::unique_ptr<Uint8, void (*)(Uint8*)> owner(bytes, SDL_FreeWAV);

    // 16-bit stereo takes 16 / 8 * 2 = 4 bytes for one sample of all channels. The `max` below
    // guards the division should this come to 0.
    const int bytesPerSample = SDL_AUDIO_BITSIZE(format.format) / CHAR_BIT * format.channels;
    AudioClip::CheckShape(length / std::max(bytesPerSample, 1), format.channels, format.freq);
    return {ToFloats({bytes, length}, format), format.channels, format.freq};
}

Waveform DecodeOgg(ByteSpan file) {
    const std::unique_ptr<stb_vorbis, void (*)(stb_vorbis*)> decoder(
        stb_vorbis_open_memory(reinterpret_cast<const unsigned char*>(file.data()), LengthOf(file), nullptr, nullptr),
        stb_vorbis_close);
    // A file that cannot be opened counts as 0 samples, so one check covers both failures.
    const unsigned sampleCount = decoder ? stb_vorbis_stream_length_in_samples(decoder.get()) : 0;
    if (sampleCount == 0) throw Error("the Ogg file is damaged");

    const stb_vorbis_info info = stb_vorbis_get_info(decoder.get());
    Waveform sound{.channels = info.channels, .frequency = static_cast<int>(info.sample_rate)};
    AudioClip::CheckShape(sampleCount, sound.channels, sound.frequency);
    sound.values.resize(static_cast<size_t>(sampleCount) * sound.channels);
    // The size goes in as a count of floats, but samples per channel come back: 1000 stereo
    // samples need 2000 floats and return 1000. Fewer than promised means that the data broke off.
    const int decoded = stb_vorbis_get_samples_float_interleaved(decoder.get(), sound.channels, sound.values.data(),
                                                                 static_cast<int>(sound.values.size()));
    if (decoded != sound.GetSampleCount()) throw Error("the Ogg file is damaged after {} samples", decoded);
    return sound;
}

/// The file stays in memory, so that the samples can be let go of and made again.
template <Waveform (*Decode)(ByteSpan)>
Ref<EngineObject> ReadClip(AssetReader& reader) {
    bool preloads = true;
    FieldList options;
    options.Add("preload", preloads);
    reader.ReadOptions(options);
    // Shared, because a `std::function` must be copyable, and its copies then use the same bytes.
    const auto file = std::make_shared<const Bytes>(reader.ReadBytes());
    return Make<AudioClip>(
        reader.GetAssetName(), [file] { return Decode(*file); }, preloads);
}

const AssetFormat WavFormat(".wav", TypeOf<AudioClip>(), ReadClip<DecodeWav>);
const AssetFormat OggFormat(".ogg", TypeOf<AudioClip>(), ReadClip<DecodeOgg>);

}  // namespace
}  // namespace Engine
