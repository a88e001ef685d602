#pragma once

#include "engine/audio/AudioSource.h"
#include "framework/events/BaseMono.h"

namespace Tovarin::Qor::UI {

/// Records the default microphone into a clip, and plays the recording back. Main thread only.
class Micphone : public BaseMono {
public:
    /// Seconds: the capture ends by itself when its clip is full.
    int maxRecordTime = 10;
    int sampleRate = 8000;

    /// Seconds, of the recording that stopped last.
    float length = 0;

    int GetDeviceCount() const;

    /// The peak of the latest samples, from 0; 0 while the microphone records nothing.
    float GetVolume() const;

    /// The object's own, added on first use. It plays only when asked.
    const Ref<Engine::AudioSource>& GetAudioSource();

    /// Seconds recorded so far.
    float GetLength() const;

    /// Ends any recording, and forgets the last one. Without a microphone it does nothing.
    void StartRecord();
    void StopRecord();
    void PlayRecord();

    void ListFields(FieldList& fields) override;

private:
    /// From the start of a recording until it is stopped, also when it has ended by itself.
    bool _isRecording = false;
    Ref<Engine::AudioSource> _audioSource;
};

}  // namespace Tovarin::Qor::UI
