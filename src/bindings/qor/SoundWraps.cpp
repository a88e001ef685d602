#include "bindings/halvane/GenericBases.h"
#include "services/sound/AudioUtils.h"
#include "services/sound/SoundManager.h"

namespace Bindings {

using namespace Tovarin::Qor;

BRASCA_UNIT(Tovarin_Qor_SoundManagerWrap) {
    lua.Class<SoundManager, ManagerMono<SoundManager>>("SoundManager")
        .Method("IsPlaying", &SoundManager::IsPlaying)
        .Method("GetLastBackSound", &SoundManager::GetLastBackSound)
        .Method("LoadAudioClip", &SoundManager::LoadAudioClip, Names("path", "callback"), Defaults(nullptr))
        .Method("CanPlayBackSound", &SoundManager::CanPlayBackSound)
        .Method("CanPlaySoundEffect", &SoundManager::CanPlaySoundEffect)
        .Method("PlayBackSound", &SoundManager::PlayBackSound, Names("soundName", "fadeLast"),
                Defaults("", SoundManager::DefaultFade))
        .Method("StopBackSound", &SoundManager::StopBackSound)
        .Method("PauseBackSound", &SoundManager::PauseBackSound)
        .Method("Play", &SoundManager::Play, Names("soundName", "onComplete"), Defaults(nullptr))
        .Method("PlayAudioClip", &SoundManager::PlayAudioClip, Names("soundSource", "ac", "onComplete"))
        .Method("PlayAtPoint", &SoundManager::PlayAtPoint, Names("soundName", "position"))
        .Constant("OneShotAudioName", SoundManager::OneShotAudioName)
        .Field("prefsKeyForBackground", &SoundManager::prefsKeyForBackground)
        .Field("prefsKeyForSoundEffect", &SoundManager::prefsKeyForSoundEffect)
        .Property("Audio", &SoundManager::GetAudio)
        .Property("Volume", &SoundManager::GetVolume, &SoundManager::SetVolume);
}

BRASCA_UNIT(Halvane_ManagerMono_Tovarin_Qor_SoundManagerWrap) {
    BindManagerMono<SoundManager>(lua);
}

BRASCA_UNIT(Halvane_SingletonMono_Tovarin_Qor_SoundManagerWrap) {
    BindSingletonMono<SoundManager>(lua);
}

BRASCA_UNIT(Tovarin_Qor_AudioUtilsWrap) {
    lua.Library("AudioUtils")
        .Function("SamplesToBytes", AudioUtils::SamplesToBytes, Names("samples", "compressRate"),
                  Defaults(AudioUtils::VoiceRate))
        .Function("BytesToSamples", AudioUtils::BytesToSamples, Names("inData", "compressRate"),
                  Defaults(AudioUtils::VoiceRate))
        .Function<std::vector<float> (*)(const AudioClip&, float)>("TrimSilence", AudioUtils::TrimSilence,
                                                                   Names("clip", "min"), Defaults(0))
        .Function(
            "TrimSilence",
            [](std::span<const float> samples, float min, int /*channels*/, int /*hz*/) {
                return AudioUtils::TrimSilence(samples, min);
            },
            Names("samples", "min", "channels", "hz"))
        .Function("CreateClipByData", AudioUtils::CreateClipByData, Names("inData", "channels", "hz"));
}

BRASCA_UNIT(Tovarin_Qor_SoundSourceWrap) {
    lua.Class<SoundSource, BaseMono>("SoundSource")
        .Method("Play", &SoundSource::Play, Names("audioClip", "volume"), Defaults(nullptr, 1))
        .Method("Stop", &SoundSource::Stop)
        .Constant("OnComplete", SoundSource::OnComplete)
        .Property("audioSource", &SoundSource::GetAudioSource);
}

BRASCA_UNIT(Tovarin_Qor_UI_GameSoundSourceWrap) {
    lua.Class<UI::GameSoundSource, SoundSource>("GameSoundSource");
}

}  // namespace Bindings
