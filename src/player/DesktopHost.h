#pragma once

#include <chrono>
#include <optional>

#include "engine/audio/AudioDevice.h"
#include "engine/graphics/Display.h"
#include "player/HostCommands.h"
#include "player/Options.h"

namespace Player {

/// Stands in for a phone's host activity: it gives the game a screen, sound and its frames, and talks to it on the
/// standard streams.
class DesktopHost {
public:
    /// The built-in scene that holds the `GameStarter`.
    static constexpr char StartScene[] = "Start";

    /// Throws when there is no screen to be had.
    explicit DesktopHost(Options options);
    ~DesktopHost();

    /// Until the game quits. Throws when it cannot begin.
    void Run();

private:
    using Clock = std::chrono::steady_clock;

    void OpenDisplay();
    void StartGame();
    void RunFrame();
    void WaitForNextFrame();

    Options _options;
    std::optional<Engine::Display> _display;
    std::optional<Engine::AudioDevice> _audio;
    HostCommands _commands;
    Clock::time_point _nextFrame = Clock::now();
};

}  // namespace Player
