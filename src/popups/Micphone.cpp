#include "popups/Micphone.h"

#include <algorithm>
#include <utility>

#include "engine/audio/Microphone.h"
#include "engine/core/FieldList.h"

namespace Tovarin::Qor::UI {
namespace {

using Engine::Microphone;

const Registration<Micphone> MicphoneRegistration;

/// The samples that the level looks at, and how far they end before the newest.
constexpr int LevelSamples = 128;
constexpr int LevelLag = 129;

}  // namespace

int Micphone::GetDeviceCount() const {
    return Microphone::GetDeviceCount();
}

float Micphone::GetVolume() const {
    if (!Microphone::IsRecording() || !Alive(_audioSource) || !Alive(_audioSource->GetClip())) return 0;
    const Engine::AudioClip& clip = *_audioSource->GetClip();
    const int start = std::max(0, Microphone::GetPosition() - LevelLag);
    if (start >= clip.GetSampleCount()) return 0;  // Another clip's recording.
    std::vector<float> latest(LevelSamples);
    clip.ReadSamples(latest, start);
    return std::max(0.0f, std::ranges::max(latest));
}

const Ref<Engine::AudioSource>& Micphone::GetAudioSource() {
    if (Alive(_audioSource)) return _audioSource;
    _audioSource = GetSceneObject().GetOrAddComponent<Engine::AudioSource>();
    // A pooled view that is shown again must not play the last recording by itself.
    _audioSource->SetAutomatic(false);
    return _audioSource;
}

float Micphone::GetLength() const {
    return static_cast<float>(Microphone::GetPosition()) / static_cast<float>(sampleRate);
}

void Micphone::StartRecord() {
    if (GetDeviceCount() == 0) return;
    length = 0;
    Engine::AudioSource& source = *GetAudioSource();
    source.Stop();
    source.SetLooping(false);
    source.SetMuted(true);
    Microphone::Stop();
    source.SetClip(Microphone::Start(maxRecordTime, sampleRate));
    _isRecording = Alive(source.GetClip());
}

void Micphone::StopRecord() {
    if (!std::exchange(_isRecording, false) && !Microphone::IsRecording()) return;
    // A capture that filled its clip has ended already, and left only the length it took.
    const int samples = Microphone::IsRecording() ? Microphone::GetPosition() : Microphone::GetRecordedLength();
    length = static_cast<float>(samples) / static_cast<float>(sampleRate);
    Microphone::Stop();
    GetAudioSource()->Stop();
}

void Micphone::PlayRecord() {
    Engine::AudioSource& source = *GetAudioSource();
    if (!Alive(source.GetClip())) return;
    source.SetMuted(false);
    source.SetLooping(false);
    source.Stop();
    source.Play();
}

void Micphone::ListFields(FieldList& fields) {
    BaseMono::ListFields(fields);
    fields.Add("maxRecordTime", maxRecordTime).Add("sampleRate", sampleRate);
}

}  // namespace Tovarin::Qor::UI
