/*
 * Records through SDL's capture queue: `Start` opens the device and adds `TakeRecorded` to the
 * frame loop, which moves what has queued up into the clip. The device's id doubles as the sign
 * that a recording runs. Each recording ends through `Stop`, whether the caller asks, the clip is
 * full or gone, or the microphone is unplugged.
 */
#include "engine/audio/Microphone.h"

#include <SDL.h>

#include <algorithm>
#include <utility>

#include "engine/audio/AudioDevice.h"
#include "engine/core/Lasting.h"
#include "engine/core/Log.h"
#include "engine/scene/FrameLoop.h"

namespace Engine {
namespace {

constexpr Uint16 SamplesPerBuffer = 512;

struct Recording {
    SDL_AudioDeviceID device = 0;
    Ref<AudioClip> clip;
    int position = 0;
};

/// Outlives the recording, which forgets its position as it ends.
struct RecordedLength {
    int samples = 0;
};

SDL_AudioDeviceID OpenInput(int frequency) {
    SDL_AudioSpec format{};
    format.freq = frequency;
    format.format = AUDIO_F32SYS;
    format.channels = 1;
    format.samples = SamplesPerBuffer;
    // Without a callback SDL queues what it captures, so the clip is written from the frame loop
    // and not from SDL's thread.
    return AudioDevice::IsConnected() ? SDL_OpenAudioDevice(nullptr, SDL_TRUE, &format, nullptr, 0) : 0;
}

void TakeRecorded() {
    Recording& recording = Lasting<Recording>();
    if (!Alive(recording.clip)) return Microphone::Stop();
    std::vector<float> values(SDL_GetQueuedAudioSize(recording.device) / sizeof(float));
    SDL_DequeueAudio(recording.device, values.data(), static_cast<Uint32>(values.size() * sizeof(float)));
    recording.clip->WriteSamples(values, recording.position);
    recording.position += static_cast<int>(values.size());
    // The last batch may overshoot: 90 samples and 30 more in a clip of 100 make a position of
    // 120, but a length of 100.
    Lasting<RecordedLength>().samples = std::min(recording.position, recording.clip->GetSampleCount());
    const bool isUnplugged = SDL_GetAudioDeviceStatus(recording.device) == SDL_AUDIO_STOPPED;
    // Comes last, because `Stop` empties the very object that `recording` refers to.
    if (isUnplugged || recording.position >= recording.clip->GetSampleCount()) Microphone::Stop();
}

}  // namespace

int Microphone::GetDeviceCount() {
    return AudioDevice::IsConnected() ? std::max(SDL_GetNumAudioDevices(SDL_TRUE), 0) : 0;
}

Ref<AudioClip> Microphone::Start(int seconds, int frequency) {
    // Multiplied in 64 bits, so that the check sees the true count before the `int` product below
    // is made. A shape that it refuses leaves a running recording alone.
    AudioClip::CheckShape(std::int64_t{seconds} * frequency, 1, frequency);
    Stop();
    // Cleared before the device opens, so a failed start does not report the length of an earlier
    // recording.
    Lasting<RecordedLength>() = {};
    auto clip = Make<AudioClip>("Microphone", seconds * frequency, 1, frequency);
    const SDL_AudioDeviceID device = OpenInput(frequency);
    if (device == 0) {
        Log::Warning("no microphone can be opened");
        return nullptr;
    }
    Lasting<Recording>() = {.device = device, .clip = clip};
    FrameLoop::Add(FramePhase::Input, TakeRecorded);
    // SDL opens devices paused; capture begins once the state and the frame's callback are in
    // place.
    SDL_PauseAudioDevice(device, SDL_FALSE);
    return clip;
}

void Microphone::Stop() {
    if (!IsRecording()) return;
    FrameLoop::Remove(FramePhase::Input, TakeRecorded);
    SDL_CloseAudioDevice(std::exchange(Lasting<Recording>(), {}).device);
}

bool Microphone::IsRecording() {
    return Lasting<Recording>().device != 0;
}

int Microphone::GetPosition() {
    return Lasting<Recording>().position;
}

int Microphone::GetRecordedLength() {
    return Lasting<RecordedLength>().samples;
}

}  // namespace Engine
