#pragma once

#include <mutex>
#include <span>

#include "engine/audio/Voice.h"

namespace Engine {

/// Adds up the voices that are playing. While no device asks for them the frames move them on, in real time, so clips
/// end when they should.
class Mixer {
public:
    /// Guards every voice and the values of every clip. Re-entrant.
    static std::unique_lock<std::recursive_mutex> Lock();

    /// Plays a copy of `voice` until that is over.
    static Ref<Voice> Start(Voice voice);

    /// The next stretch of sound, left and right. Any thread may ask.
    static void Mix(std::span<Vector2> output, int frequency);
};

}  // namespace Engine
