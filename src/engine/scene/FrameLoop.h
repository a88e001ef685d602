#pragma once

#include "engine/core/Delegate.h"

namespace Engine {

/// The places of a frame at which other parts of the engine do their work, in the order they come.
enum class FramePhase { Input, Downloads, Tweens, Animation, Layout, Drawing };

/// Runs frames. It never waits: the program paces it, and a test steps it with a hand-driven clock.
class FrameLoop {
public:
    /// One frame. What a callback throws is logged, and the frame goes on.
    static void Step();

    /// Runs `work` in every frame from now on, after what was added to that phase before.
    static void Add(FramePhase phase, const Action& work);
    static void Remove(FramePhase phase, const Action& work);

    /// False in preview mode, in which only components that ask for it are created.
    static bool IsPlaying();
    static void SetPlaying(bool isPlaying);

    /// Destroys every scene, and joins the workers.
    static void ShutDown();
};

}  // namespace Engine
