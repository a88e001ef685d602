/*
 * Binds audio playback, clips and the microphone. A source is a component added to a scene object,
 * a clip is an object built from its name and sizes, and the microphone is a library without
 * instances. Most entries go straight to the engine's methods, but reading samples passes through
 * a helper that sizes the buffer, because a script gives only an offset.
 */
#include "bindings/Unit.h"
#include "bindings/engine/SceneMembers.h"
#include "engine/animation/tweens/Tweener.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/Microphone.h"
#include "engine/audio/Mixer.h"

namespace Bindings {
namespace {

/// As many values as the clip has from that sample on.
std::vector<float> ReadSamples(const AudioClip& self, int offset) {
    const int sampleCount = self.GetSampleCount();
    // A sample spans all channels, hence the product: 1000 samples in 2 channels, read from 900,
    // give 100 * 2 = 200 values. The clamp keeps the difference from going negative before it
    // becomes an unsigned size, so an offset past the end yields an empty list, and one below zero
    // a buffer for the whole clip.
    std::vector<float> values(static_cast<std::size_t>(sampleCount - std::clamp(offset, 0, sampleCount)) *
                              self.GetChannels());
    self.ReadSamples(values, offset);
    return values;
}

}  // namespace

// `PlayAtPoint` and `mixerTime` belong to the class and need no source, while the other members
// work on one. Arguments left out at the end come from `Defaults`: `Play()` has a delay of 0, and
// `PlayOnce(clip)` a share of 1.
BRASCA_UNIT(Engine_AudioSourceWrap) {
    lua.Class<AudioSource, Behaviour>("AudioSource")
        .Constructor(AddTo<AudioSource>, Names("object"))
        .Function("PlayAtPoint", &AudioSource::PlayAtPoint, Names("clip", "point", "volume"), Defaults(1))
        .Method("Play", &AudioSource::Play, Names("delay"), Defaults(0))
        .Method("PlayScheduled", &AudioSource::PlayScheduled, Names("time"))
        .Method("SetScheduledStartTime", &AudioSource::SetScheduledStartTime, Names("time"))
        .Method("SetScheduledEndTime", &AudioSource::SetScheduledEndTime, Names("time"))
        .Method("PlayOnce", &AudioSource::PlayOnce, Names("clip", "share"), Defaults(1))
        .Method("Pause", &AudioSource::Pause)
        .Method("Stop", &AudioSource::Stop)
        .Method("GetOutputData", &AudioSource::GetOutputData, Names("count", "channel"))
        .Method("GetSpectrumData", &AudioSource::GetSpectrumData, Names("count", "channel"))
        .Method("TweenVolume", &AudioSource::TweenVolume, Names("end", "duration"))
        .Method("TweenPitch", &AudioSource::TweenPitch, Names("end", "duration"))
        .Method("TweenPan", &AudioSource::TweenPan, Names("end", "duration"))
        .StaticProperty("mixerTime", &Mixer::GetTime)
        .Property("clip", &AudioSource::GetClip, &AudioSource::SetClip)
        .Property("volume", &AudioSource::GetVolume, &AudioSource::SetVolume)
        .Property("pitch", &AudioSource::GetPitch, &AudioSource::SetPitch)
        .Property("pan", &AudioSource::GetPan, &AudioSource::SetPan)
        .Property("isLooping", &AudioSource::IsLooping, &AudioSource::SetLooping)
        .Property("isMuted", &AudioSource::IsMuted, &AudioSource::SetMuted)
        .Property("isAutomatic", &AudioSource::IsAutomatic, &AudioSource::SetAutomatic)
        .Property("time", &AudioSource::GetTime, &AudioSource::SetTime)
        .Property("isPlaying", &AudioSource::IsPlaying);
}

// Sample count, channels and frequency are given at construction and bound without setters, so
// scripts can only read them afterwards. `ReadSamples` is the helper above and returns values of
// its own: changing them leaves the clip as it was until `WriteSamples` puts them back.
BRASCA_UNIT(Engine_AudioClipWrap) {
    lua.Class<AudioClip, EngineObject>("AudioClip")
        .Constructor(New<std::string, int, int, int>(), Names("name", "sampleCount", "channels", "frequency"))
        .Method("ReadSamples", ReadSamples, Names("offset"), Defaults(0))
        .Method("WriteSamples", &AudioClip::WriteSamples, Names("values", "offset"), Defaults(0))
        .Method("LoadAudioData", &AudioClip::LoadData)
        .Method("UnloadAudioData", &AudioClip::UnloadData)
        .Property("loadState", &AudioClip::GetLoadState)
        .Property("preloadsAudioData", &AudioClip::PreloadsData)
        .Property("sampleCount", &AudioClip::GetSampleCount)
        .Property("channels", &AudioClip::GetChannels)
        .Property("frequency", &AudioClip::GetFrequency)
        .Property("length", &AudioClip::GetLength);
    lua.Enumeration<AudioDataState>("AudioDataState");
}

// No entry takes an instance, so all scripts see, and can stop, the same recording. `Start` has no
// defaults, so both the seconds and the frequency must be given.
BRASCA_UNIT(Engine_MicrophoneWrap) {
    lua.Library("Microphone")
        .Function("Start", &Microphone::Start, Names("seconds", "frequency"))
        .Function("Stop", &Microphone::Stop)
        .StaticProperty("deviceCount", &Microphone::GetDeviceCount)
        .StaticProperty("isRecording", &Microphone::IsRecording)
        .StaticProperty("position", &Microphone::GetPosition);
}

}  // namespace Bindings
