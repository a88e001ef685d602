#pragma once

#include <optional>

#include "framework/singletons/Manager.h"
#include "services/sound/SoundSource.h"

namespace Halvane {
class GameObjectPool;
}

namespace Tovarin::Qor {

/// Plays the music and the sound effects, each while its stored setting allows it. A sound's name is its asset path.
class SoundManager : public ManagerMono<SoundManager> {
public:
    using ClipCallback = Delegate<void(const Ref<Engine::AudioClip>&)>;

    /// The pool key of the objects that effects play on.
    static constexpr char OneShotAudioName[] = "One shot audio";
    static constexpr float DefaultFade = 0.5f;

    /// The stored settings that switch music and effects: on when they are 1 or missing.
    std::string prefsKeyForBackground = "music";
    std::string prefsKeyForSoundEffect = "sound";

    bool CanPlayBackSound() const;
    bool CanPlaySoundEffect() const;

    /// The music's source.
    const Ref<Engine::AudioSource>& GetAudio() const { return _audio; }
    bool IsPlaying() const { return Music().IsPlaying(); }

    /// Of the music, and of the effects that start from now on. A fade ends at full volume whatever this was.
    float GetVolume() const { return Music().GetVolume(); }
    void SetVolume(float volume) { Music().SetVolume(volume); }

    /// Loops that music, or without a name the one last asked for. A change fades out and in, `fadeLast` seconds each.
    void PlayBackSound(const std::string& soundName = {}, float fadeLast = DefaultFade);

    /// Whether it was allowed to play or not.
    const std::optional<std::string>& GetLastBackSound() const { return _lastBackSound; }
    void StopBackSound();
    void PauseBackSound();

    /// Plays an effect on a pooled source, which is another effect's after `onComplete`. While effects are off it gives
    /// null and never calls back.
    Ref<SoundSource> Play(const std::string& soundName, const Action& onComplete = {});

    /// Replaces all of the source's listeners. Without a source or a clip it calls back at once.
    void PlayAudioClip(const Ref<SoundSource>& soundSource, const Ref<Engine::AudioClip>& clip,
                       const Action& onComplete);
    void PlayAtPoint(const std::string& soundName, Vector3 position);

    /// Gives null for a clip that cannot be loaded.
    void LoadAudioClip(const std::string& path, const ClipCallback& callback = {});

    void ListFields(FieldList& fields) override;

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    Engine::AudioSource& Music() const { return Require(_audio, "the music's source"); }
    void SwitchMusic(const std::string& soundName, float fadeLast, std::uint64_t request);

    /// Stops the fades and the switch of an earlier request; says whether there was any.
    bool StopSwitching();
    void FadeIn(float fadeLast);

    Ref<Engine::AudioSource> _audio;
    Ref<GameObjectPool> _objectPool;
    std::optional<std::string> _lastBackSound;

    /// Counts the music requests, so that a slow one cannot replace the music of a later one, nor fade it.
    std::uint64_t _lastRequest = 0;

    /// The last request's fade of the volume, out or in.
    Ref<Engine::Tweener> _fade;

    /// From the start of a switch of music until its clip arrives.
    bool _isSwitching = false;
};

}  // namespace Tovarin::Qor
