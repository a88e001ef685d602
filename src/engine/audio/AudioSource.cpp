/*
 * Turns a component's settings into values on the voices that the mixer plays. One main voice
 * plays the source's own clip, and overlays play beside it until they are over. Setters, changed
 * fields and newly started voices go through `ApplySettings`, which brings the settings into range
 * and copies them to the live voices. The device's thread mixes those same voices, so they are
 * changed under `Mixer::Lock`, which is re-entrant because these methods call each other and the
 * mixer while they hold it.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/tweens/Tweens.h"
#include "engine/audio/ListeningPoint.h"
#include "engine/audio/Mixer.h"
#include "engine/core/FieldList.h"
#include "engine/scene/MethodList.h"

namespace Engine {
namespace {

const Registration<AudioSource> AudioSourceRegistration;

bool IsLive(const Ref<Voice>& voice) {
    return voice && !voice->IsOver();
}

/// What is negative or not a number gives 0.
double SamplesIn(float seconds, const Waveform& waveform) {
    return seconds > 0 ? static_cast<double>(seconds) * waveform.frequency : 0;
}

/// Samples of waiting for a delay on the mixer's clock; a time that is a whole sample away, but for rounding, is one.
double WaitFor(double delay, const Waveform& waveform) {
    // Written as a negation so that a delay that is not a number also means no wait.
    if (!(delay > 0)) return 0;
    const double samples = delay * waveform.frequency, whole = std::round(samples);
    return std::abs(samples - whole) < 1e-6 ? whole : samples;
}

/// A count past what the mixer keeps is left for it to refuse, without asking for that much memory first.
std::size_t Readable(int count) {
    // One more than the history is enough to make the mixer throw, so a count of a million
    // allocates only 16,385 values. A negative count gives none.
    return static_cast<std::size_t>(std::clamp(count, 0, Mixer::HistoryLength + 1));
}

}  // namespace

void AudioSource::PlayAtPoint(const Ref<AudioClip>& clip, Vector3 point, float volume) {
    if (!Alive(clip)) return;
    // No source keeps this voice, so no later setting or `Stop` reaches it, and its side stays as
    // it was at the start.
    Mixer::Start({.waveform = clip->GetWaveform(), .volume = Clamp01(volume), .pan = ListeningPoint::GetSideOf(point)});
}

void AudioSource::SetClip(Ref<AudioClip> clip) {
    Change(_clip, std::move(clip));
}

void AudioSource::Play(float delay) {
    RequireAlive();
    if (!IsActiveAndEnabled()) return;
    const auto lock = Mixer::Lock();
    const bool wasPaused = IsLive(_voice) && _voice->isPaused;
    // Overlays that were paused go on too, even when the main voice then starts afresh.
    for (const Strand& each : GetVoices()) each.voice->isPaused = false;
    if (!wasPaused) StartVoice(delay);
}

void AudioSource::PlayScheduled(double time) {
    RequireAlive();
    if (!IsActiveAndEnabled()) return;
    const auto lock = Mixer::Lock();
    // The lock keeps the clock still between reading it and starting the voice, so the wait is
    // exact.
    StartVoice(time - Mixer::GetTime());
}

void AudioSource::SetScheduledStartTime(double time) {
    const auto lock = Mixer::Lock();
    // A negative position counts the samples still to wait: half a second at 44,100 is -22,050.
    // From 0 on the clip has begun, and its start can no longer move.
    if (IsLive(_voice) && _voice->position < 0) _voice->position = -WaitFor(time - Mixer::GetTime(), *_voice->waveform);
}

void AudioSource::SetScheduledEndTime(double time) {
    const auto lock = Mixer::Lock();
    if (!IsLive(_voice) || std::isnan(time)) return;
    // With the clock at 10, a time of 12 leaves 2 seconds. A time that has passed leaves none, and
    // stops the voice here.
    _voice->secondsLeft = time - Mixer::GetTime();
    _voice->isStopped |= _voice->secondsLeft <= 0;
}

std::vector<float> AudioSource::GetOutputData(int count, int channel) const {
    std::vector<float> values(Readable(count));
    Mixer::ReadOutput(values, channel);
    return values;
}

std::vector<float> AudioSource::GetSpectrumData(int count, int channel) const {
    std::vector<float> bands(Readable(count));
    Mixer::ReadSpectrum(bands, channel);
    return bands;
}

void AudioSource::StartVoice(double delay) {
    if (!Alive(_clip)) return;
    // The mixer holds the old voice too, so letting go of it would not silence it; the flag does.
    if (_voice) _voice->isStopped = true;
    _voice = Mixer::Start({.waveform = _clip->GetWaveform(), .position = -WaitFor(delay, *_clip->GetWaveform())});
    // The caller still holds the lock, so the device's thread cannot mix the new voice before it
    // has its volume, pitch and pan.
    ApplySettings();
}

void AudioSource::PlayOnce(const Ref<AudioClip>& clip, float share) {
    RequireAlive();
    if (!IsActiveAndEnabled() || !Alive(clip)) return;
    const auto lock = Mixer::Lock();
    // Finished overlays are cleared out here, or a source that plays many short clips would gather
    // them without end.
    std::erase_if(_overlays, [](const Strand& overlay) { return overlay.voice->IsOver(); });
    _overlays.push_back({Mixer::Start({.waveform = clip->GetWaveform()}), Clamp01(share)});
    ApplySettings();
}

void AudioSource::Pause() {
    const auto lock = Mixer::Lock();
    for (const Strand& each : GetVoices()) each.voice->isPaused = true;
}

void AudioSource::Stop() {
    const auto lock = Mixer::Lock();
    for (const Strand& each : GetVoices()) each.voice->isStopped = true;
    _voice = nullptr;
    _overlays.clear();
}

bool AudioSource::IsPlaying() const {
    const auto lock = Mixer::Lock();
    return std::ranges::any_of(GetVoices(), [](const Strand& each) { return !each.voice->isPaused; });
}

float AudioSource::GetTime() const {
    const auto lock = Mixer::Lock();
    // A voice that still waits has a negative position, which reads as 0.
    return IsLive(_voice) ? static_cast<float>(std::max(_voice->position, 0.0) / _voice->waveform->frequency) : 0;
}

void AudioSource::SetTime(float seconds) {
    const auto lock = Mixer::Lock();
    // The new position is never negative, so this also ends the wait of a scheduled start.
    if (IsLive(_voice)) _voice->position = SamplesIn(seconds, *_voice->waveform);
}

Ref<Tweener> AudioSource::TweenVolume(float end, float duration) {
    return Tweens::Of(*this, &AudioSource::GetVolume, &AudioSource::SetVolume, end, duration);
}

Ref<Tweener> AudioSource::TweenPitch(float end, float duration) {
    return Tweens::Of(*this, &AudioSource::GetPitch, &AudioSource::SetPitch, end, duration);
}

Ref<Tweener> AudioSource::TweenPan(float end, float duration) {
    return Tweens::Of(*this, &AudioSource::GetPan, &AudioSource::SetPan, end, duration);
}

void AudioSource::ListFields(FieldList& fields) {
    Behaviour::ListFields(fields);
    fields.Add("clip", _clip).Add("volume", _volume).Add("pitch", _pitch).Add("pan", _pan);
    fields.Add("looping", _isLooping).Add("muted", _isMuted).Add("automatic", _isAutomatic);
}

void AudioSource::ListMethods(MethodList& methods) {
    // `PlayNow` stands in for `Play`, since a pointer to a method does not carry its default
    // argument.
    methods.Add("Play", this, &AudioSource::PlayNow).Add("Stop", this, &AudioSource::Stop);
}

void AudioSource::OnFieldsChanged() {
    // Fields are written straight into the members, past the setters, so range and voices are
    // brought up to date here.
    ApplySettings();
    Behaviour::OnFieldsChanged();
}

void AudioSource::OnEnable() {
    if (_isAutomatic) Play();
}

void AudioSource::ApplySettings() {
    _volume = Clamp01(_volume);
    _pitch = Clamp01(_pitch / HighestPitch) * HighestPitch;
    // One of the two terms is 0: a pan of -0.3 gives 0 - 0.3, and a pan of 2 gives 1 - 0.
    _pan = Clamp01(_pan) - Clamp01(-_pan);

    const auto lock = Mixer::Lock();
    if (_voice) {
        _voice->isLooping = _isLooping;
        // Compares samples rather than clips, so a voice also stops when its clip has since loaded
        // them anew. `|=` keeps a voice that was stopped before from coming back.
        _voice->isStopped |= !Alive(_clip) || _clip->GetWaveform() != _voice->waveform;
    }
    for (const auto& [voice, share] : GetVoices()) {
        voice->volume = _isMuted ? 0 : _volume * share;
        voice->pitch = _pitch;
        voice->pan = _pan;
    }
}

std::vector<AudioSource::Strand> AudioSource::GetVoices() const {
    std::vector<Strand> voices = _overlays;
    // The main voice may be null here; `IsLive` then drops it with those that are over. The copies
    // share their voices with the mixer, so flags set through them take effect.
    voices.push_back({_voice, 1});
    std::erase_if(voices, [](const Strand& each) { return !IsLive(each.voice); });
    return voices;
}

}  // namespace Engine
