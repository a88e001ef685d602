#pragma once

#include <optional>

#include "engine/core/Maths.h"
#include "player/LineReader.h"

namespace Player {

/// Does what the lines on the standard input ask of the host, in order; one that takes frames holds back the rest.
class HostCommands {
public:
    /// Between two frames.
    void Advance();

private:
    /// Whether it is done; if not, it is run again after the next frame.
    bool Run(const std::string& line);
    /// `argument` is "PATH" or "PATH SECONDS".
    bool Tap(const std::string& argument);
    bool TakeScreenshot(const std::string& file);

    LineReader _input{0};
    std::optional<std::string> _line;
    bool _hasWaited = false;
    /// Of the tap under way: when it began looking, and where the finger is down.
    std::optional<double> _lookingSince;
    std::optional<Engine::Vector2> _touch;
    bool _hasLifted = false;
};

}  // namespace Player
