#pragma once

#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Maths.h"
#include "engine/scene/Behaviour.h"

namespace Engine {

class Tweener;
struct Voice;

/// Plays a clip, in real time whatever the time scale. It is silent unless it is active and enabled.
class AudioSource final : public Behaviour {
public:
    static constexpr float HighestPitch = 16;

    /// Plays the clip once, from the side of the `ListeningPoint` that `point` is on. A missing clip plays nothing.
    static void PlayAtPoint(const Ref<AudioClip>& clip, Vector3 point, float volume = 1);

    /// Another clip stops the one that is playing.
    const Ref<AudioClip>& GetClip() const { return _clip; }
    void SetClip(Ref<AudioClip> clip);

    /// From 0 to 1.
    float GetVolume() const { return _volume; }
    void SetVolume(float volume) { Change(_volume, volume); }

    /// 2 plays twice as fast and an octave higher.
    float GetPitch() const { return _pitch; }
    void SetPitch(float pitch) { Change(_pitch, pitch); }

    /// From -1, only the left side, to 1, only the right.
    float GetPan() const { return _pan; }
    void SetPan(float pan) { Change(_pan, pan); }
    bool IsLooping() const { return _isLooping; }
    void SetLooping(bool isLooping) { Change(_isLooping, isLooping); }
    bool IsMuted() const { return _isMuted; }
    void SetMuted(bool isMuted) { Change(_isMuted, isMuted); }

    /// Whether it plays its clip by itself whenever it becomes active and enabled, as it does at first.
    bool IsAutomatic() const { return _isAutomatic; }
    void SetAutomatic(bool isAutomatic) { Change(_isAutomatic, isAutomatic); }

    /// From the start, `delay` seconds from now; a paused source goes on where it was. Nothing without a clip.
    void Play(float delay = 0);

    /// Plays from the start once the mixer's clock reaches `time`, or at once when that has passed.
    void PlayScheduled(double time);

    /// Moves the start of a scheduled playing that has not begun.
    void SetScheduledStartTime(double time);

    /// Stops what plays once the mixer's clock reaches `time`.
    void SetScheduledEndTime(double time);

    /// The last stretch of sound that the mixer made, for all sources: see `Mixer::ReadOutput`.
    std::vector<float> GetOutputData(int count, int channel) const;

    /// See `Mixer::ReadSpectrum`.
    std::vector<float> GetSpectrumData(int count, int channel) const;

    /// Plays another clip over its own, at a share of its volume.
    void PlayOnce(const Ref<AudioClip>& clip, float share = 1);
    void Pause();
    void Stop();

    /// Anything of it plays or waits to, muted or not.
    bool IsPlaying() const;

    /// Seconds into its clip. A source that is not playing or paused is at 0, and stays there.
    float GetTime() const;
    void SetTime(float seconds);

    /// Each tweens its property through its setter, so the mixer hears every step.
    Ref<Tweener> TweenVolume(float end, float duration);
    Ref<Tweener> TweenPitch(float end, float duration);
    Ref<Tweener> TweenPan(float end, float duration);

    void ListFields(FieldList& fields) override;
    void ListMethods(MethodList& methods) override;
    void OnFieldsChanged() override;

private:
    /// A voice, and its share of the volume.
    struct Strand {
        Ref<Voice> voice;
        float share;
    };

    template <class T>
    void Change(T& setting, T value) {
        RequireAlive();
        setting = value;
        ApplySettings();
    }

    void OnEnable() override;
    void OnDisable() override { Stop(); }

    void PlayNow() { Play(); }
    void StartVoice(double delay);
    void ApplySettings();

    /// Those that are not over. The caller holds the mixer's lock.
    std::vector<Strand> GetVoices() const;

    Ref<AudioClip> _clip;
    float _volume = 1;
    float _pitch = 1;
    float _pan = 0;
    bool _isLooping = false;
    bool _isMuted = false;
    bool _isAutomatic = true;

    Ref<Voice> _voice;
    std::vector<Strand> _overlays;
};

}  // namespace Engine
