/*
 * Starts SDL's audio subsystem, opens the default output and lets SDL's audio thread pull each
 * buffer of stereo floats from `Mixer::Mix`. Closing goes the other way round: recording ends
 * first, then the output closes, then the subsystem quits. The state is static, so the queries
 * work while no device object exists.
 */
#include "engine/audio/AudioDevice.h"

#include <SDL.h>

#include <utility>

#include "engine/audio/Microphone.h"
#include "engine/audio/Mixer.h"
#include "engine/core/Error.h"
#include "engine/core/Log.h"

namespace Engine {
namespace {

constexpr Uint16 SamplesPerBuffer = 1024;

SDL_AudioDeviceID OpenOutput() {
    SDL_AudioSpec format{};
    format.freq = AudioDevice::Frequency;
    format.format = AUDIO_F32SYS;
    format.channels = Vector2::length();
    format.samples = SamplesPerBuffer;
    format.callback = [](void*, Uint8* buffer, int length) {
        Mixer::Mix({reinterpret_cast<Vector2*>(buffer), length / sizeof(Vector2)}, AudioDevice::Frequency);
    };
    // With null for the obtained format SDL converts for the hardware itself, so the callback can
    // rely on stereo floats at this rate.
    return SDL_OpenAudioDevice(nullptr, SDL_FALSE, &format, nullptr, 0);
}

}  // namespace

AudioDevice::AudioDevice() {
    if (_isConnected) throw Error("the audio device is open already");
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    _isConnected = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (_isConnected) _output = OpenOutput();
    if (HasOutput()) {
        SDL_PauseAudioDevice(_output, SDL_FALSE);
    } else {
        Log::Warning(fmt::format("there is no sound output ({})", SDL_GetError()));
    }
}

AudioDevice::~AudioDevice() {
    Microphone::Stop();
    if (HasOutput()) SDL_CloseAudioDevice(std::exchange(_output, 0));
    if (std::exchange(_isConnected, false)) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

}  // namespace Engine
