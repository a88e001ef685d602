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
    std::vector<float> values(static_cast<std::size_t>(sampleCount - std::clamp(offset, 0, sampleCount)) *
                              self.GetChannels());
    self.ReadSamples(values, offset);
    return values;
}

}  // namespace

BRASCA_UNIT(Engine_AudioSourceWrap) {
    lua.Class<AudioSource, Behaviour>("AudioSource")
        .Constructor(AddTo<AudioSource>)
        .Function("PlayAtPoint", &AudioSource::PlayAtPoint, Defaults(1))
        .Method("Play", &AudioSource::Play, Defaults(0))
        .Method("PlayScheduled", &AudioSource::PlayScheduled)
        .Method("SetScheduledStartTime", &AudioSource::SetScheduledStartTime)
        .Method("SetScheduledEndTime", &AudioSource::SetScheduledEndTime)
        .Method("PlayOnce", &AudioSource::PlayOnce, Defaults(1))
        .Method("Pause", &AudioSource::Pause)
        .Method("Stop", &AudioSource::Stop)
        .Method("GetOutputData", &AudioSource::GetOutputData)
        .Method("GetSpectrumData", &AudioSource::GetSpectrumData)
        .Method("TweenVolume", &AudioSource::TweenVolume)
        .Method("TweenPitch", &AudioSource::TweenPitch)
        .Method("TweenPan", &AudioSource::TweenPan)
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

BRASCA_UNIT(Engine_AudioClipWrap) {
    lua.Class<AudioClip, EngineObject>("AudioClip")
        .Constructor(New<std::string, int, int, int>())
        .Method("ReadSamples", ReadSamples, Defaults(0))
        .Method("WriteSamples", &AudioClip::WriteSamples, Defaults(0))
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

BRASCA_UNIT(Engine_MicrophoneWrap) {
    lua.Library("Microphone")
        .Function("Start", &Microphone::Start)
        .Function("Stop", &Microphone::Stop)
        .StaticProperty("deviceCount", &Microphone::GetDeviceCount)
        .StaticProperty("isRecording", &Microphone::IsRecording)
        .StaticProperty("position", &Microphone::GetPosition);
}

}  // namespace Bindings
