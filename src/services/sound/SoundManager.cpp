#include "services/sound/SoundManager.h"

#include "engine/animation/tweens/Tweener.h"
#include "engine/core/FieldList.h"
#include "engine/scene/Transform.h"
#include "engine/system/files/StoredSettings.h"
#include "framework/pools/GameObjectPool.h"
#include "resources/ResourceManager.h"

namespace Tovarin::Qor {
namespace {

using Engine::AudioClip;

const Registration<SoundManager> SoundManagerRegistration;

constexpr float FullVolume = 1;

bool IsSwitchedOn(const std::string& key) {
    constexpr int On = 1;
    return Engine::StoredSettings::GetInt(key, On) == On;
}

}  // namespace

bool SoundManager::CanPlayBackSound() const {
    return Alive(_audio) && IsSwitchedOn(prefsKeyForBackground);
}

bool SoundManager::CanPlaySoundEffect() const {
    return IsSwitchedOn(prefsKeyForSoundEffect);
}

void SoundManager::PlayBackSound(const std::string& soundName, float fadeLast) {
    if (!soundName.empty()) _lastBackSound = soundName;
    if (!CanPlayBackSound()) return;
    const std::string name = _lastBackSound.value_or("");
    const std::uint64_t request = ++_lastRequest;
    const bool wasSwitching = StopSwitching();

    const Ref<AudioClip> current = _audio->GetClip();
    if (Alive(current) && (name.empty() || name.find(current->GetName()) != std::string::npos)) {
        if (!_audio->IsPlaying()) _audio->Play();
        // The switch that this request stopped may have left the volume part of the way down.
        if (wasSwitching) FadeIn(fadeLast);
        return;
    }
    if (name.empty()) return;
    _isSwitching = true;
    const Action switchMusic{this, [=, this] { SwitchMusic(name, fadeLast, request); }};
    if (fadeLast > 0) {
        _fade = _audio->TweenVolume(0, fadeLast);
        _fade->OnComplete(switchMusic);
    } else {
        switchMusic();
    }
}

void SoundManager::StopBackSound() {
    if (!Alive(Music().GetClip())) return;
    _audio->Stop();
    _audio->SetClip(nullptr);
}

void SoundManager::PauseBackSound() {
    if (Alive(Music().GetClip())) _audio->Pause();
}

Ref<SoundSource> SoundManager::Play(const std::string& soundName, const Action& onComplete) {
    if (!CanPlaySoundEffect()) return nullptr;
    const Ref<GameObjectPoolItem> item = Require(_objectPool, "the object pool").Create(OneShotAudioName);
    Ref<SoundSource> source = item->GetGameObject()->GetOrAddComponent<SoundSource>();
    const auto finish = [this, item, onComplete] {
        onComplete();
        if (Alive(_objectPool)) _objectPool->Store(item);
    };
    const auto play = [this, source, finish](const Ref<AudioClip>& clip) {
        if (Alive(source)) source->GetSceneObject().SetParent(&GetSceneObject());
        PlayAudioClip(source, clip, {this, finish});
    };
    LoadAudioClip(soundName, {this, play});
    return source;
}

void SoundManager::PlayAudioClip(const Ref<SoundSource>& soundSource, const Ref<AudioClip>& clip,
                                 const Action& onComplete) {
    if (!Alive(soundSource) || !Alive(clip)) return onComplete();
    soundSource->RemoveAllListeners();
    soundSource->AddListener(SoundSource::OnComplete, [onComplete](const Ref<IEvent>&) { onComplete(); });
    soundSource->Play(clip, GetVolume());
}

void SoundManager::PlayAtPoint(const std::string& soundName, Vector3 position) {
    if (!CanPlaySoundEffect()) return;
    LoadAudioClip(soundName,
                  [position](const Ref<AudioClip>& clip) { Engine::AudioSource::PlayAtPoint(clip, position); });
}

void SoundManager::LoadAudioClip(const std::string& path, const ClipCallback& callback) {
    ResourceManager::Instance()->Load(ResourceItem::For<AudioClip>(path), [path, callback] {
        callback(ResourceManager::Instance()->Get<AudioClip>(path, true));
    });
}

void SoundManager::ListFields(FieldList& fields) {
    BaseMono::ListFields(fields);
    fields.Add("prefsKeyForBackground", prefsKeyForBackground).Add("prefsKeyForSoundEffect", prefsKeyForSoundEffect);
}

void SoundManager::OnCreate() {
    BaseMono::OnCreate();
    _audio = GetSceneObject().GetOrAddComponent<Engine::AudioSource>();
    _objectPool = GameObjectPool::Instance();
}

void SoundManager::OnDestroy() {
    BaseMono::OnDestroy();
    _objectPool = nullptr;
}

void SoundManager::SwitchMusic(const std::string& soundName, float fadeLast, std::uint64_t request) {
    if (request != _lastRequest) return;
    Music().SetLooping(true);
    const auto start = [this, fadeLast, request](const Ref<AudioClip>& clip) {
        // A later request has the music, and the volume, now.
        if (request != _lastRequest) return;
        _isSwitching = false;
        Music().SetClip(clip);
        Music().Play();
        if (fadeLast > 0) FadeIn(fadeLast);
    };
    LoadAudioClip(soundName, {this, start});
}

bool SoundManager::StopSwitching() {
    const Ref<Engine::Tweener> fade = std::exchange(_fade, nullptr);
    const bool wasFading = fade && !fade->IsComplete() && !fade->IsKilled();
    if (wasFading) fade->Kill();
    return std::exchange(_isSwitching, false) || wasFading;
}

void SoundManager::FadeIn(float fadeLast) {
    if (fadeLast > 0) {
        _fade = Music().TweenVolume(FullVolume, fadeLast);
    } else {
        Music().SetVolume(FullVolume);
    }
}

}  // namespace Tovarin::Qor
