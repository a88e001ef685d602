#pragma once

#include "engine/audio/AudioClip.h"

namespace Engine {

/// Records the default microphone into a clip, which grows once a frame. Main thread only.
class Microphone {
public:
    /// None while there is no `AudioDevice`.
    static int GetDeviceCount();

    /// Ends any recording, and begins one into a new clip of one channel. It ends by itself when the clip is full.
    /// Null, with a warning, when no microphone can be opened.
    static Ref<AudioClip> Start(int seconds, int frequency);
    static void Stop();
    static bool IsRecording();

    /// The samples recorded so far; 0 when not recording.
    static int GetPosition();

    /// The samples that the latest recording took, also after it has ended, by itself or not.
    static int GetRecordedLength();
};

}  // namespace Engine
