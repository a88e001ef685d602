#pragma once

#include "engine/audio/AudioSource.h"
#include "framework/events/BaseMono.h"

namespace Tovarin::Qor {

/// Plays a clip once, and raises `OnComplete` at the first whole second at which it is over.
class SoundSource : public BaseMono {
public:
    static constexpr char OnComplete[] = "OnComplete";

    /// The object's own, added when it has none. It never plays by itself.
    const Ref<Engine::AudioSource>& GetAudioSource();

    /// Without a clip, the one that the source has; with none there either, nothing happens.
    void Play(const Ref<Engine::AudioClip>& audioClip = {}, float volume = 1);
    void Stop();

    void ListMethods(MethodList& methods) override;

protected:
    void OnDestroy() override;

private:
    void PlayOwnClip() { Play(); }
    void CheckEnd();

    Ref<Engine::AudioSource> _audioSource;
};

namespace UI {

/// The `SoundSource` for interface objects.
class GameSoundSource : public SoundSource {};

}  // namespace UI
}  // namespace Tovarin::Qor
