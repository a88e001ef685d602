#include "services/sound/SoundSource.h"

#include "engine/scene/MethodList.h"

namespace Tovarin::Qor {
namespace {

const Registration<SoundSource, UI::GameSoundSource> SoundSourceRegistration;

constexpr float CheckInterval = 1;

}  // namespace

const Ref<Engine::AudioSource>& SoundSource::GetAudioSource() {
    if (!Alive(_audioSource)) _audioSource = GetSceneObject().GetOrAddComponent<Engine::AudioSource>();
    _audioSource->SetAutomatic(false);
    return _audioSource;
}

void SoundSource::Play(const Ref<Engine::AudioClip>& audioClip, float volume) {
    Engine::AudioSource& source = *GetAudioSource();
    if (Alive(audioClip)) source.SetClip(audioClip);
    if (!Alive(source.GetClip())) return;
    source.SetLooping(false);
    source.SetVolume(volume);
    source.Play();

    const Action check{this, &SoundSource::CheckEnd};
    CancelCall(check);
    CallEvery(CheckInterval, CheckInterval, check);
}

void SoundSource::Stop() {
    if (Alive(_audioSource)) _audioSource->Stop();
}

void SoundSource::ListMethods(MethodList& methods) {
    BaseMono::ListMethods(methods);
    methods.Add("Play", this, &SoundSource::PlayOwnClip).Add("Stop", this, &SoundSource::Stop);
}

void SoundSource::OnDestroy() {
    BaseMono::OnDestroy();
    Stop();
    if (Alive(_audioSource)) _audioSource->SetClip(nullptr);
    _audioSource = nullptr;
}

void SoundSource::CheckEnd() {
    if (Alive(_audioSource) && _audioSource->IsPlaying()) return;
    CancelCall({this, &SoundSource::CheckEnd});
    DispatchEvent(Make<Event>(OnComplete));
}

}  // namespace Tovarin::Qor
