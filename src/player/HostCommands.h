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
    bool Tap(const std::string& path);
    bool TakeScreenshot(const std::string& file);

    LineReader _input{0};
    std::optional<std::string> _line;
    bool _hasWaited = false;
    /// Of the tap under way.
    std::optional<Engine::Vector2> _touch;
    bool _hasLifted = false;
};

}  // namespace Player
