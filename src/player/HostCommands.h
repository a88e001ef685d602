#pragma once

#include <memory>
#include <optional>

#include "engine/core/Maths.h"
#include "player/LineReader.h"

namespace Engine {
class SceneObject;
}

namespace Player {

/// What a tap presses: an object that a touch at that point of the screen would reach.
struct TapTarget {
    std::weak_ptr<Engine::SceneObject> object;
    Engine::Vector2 point;

    /// The same object at the same place.
    bool IsStillAs(const TapTarget& earlier) const;
    /// Whether a touch at the point would reach the object now.
    bool IsReached() const;
};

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
    bool Lift(const std::string& path);
    bool Wait(const std::string& argument);
    bool TakeScreenshot(const std::string& file);
    /// Whether `seconds` have gone by since the line under way was first run.
    bool HasWaited(double seconds);

    LineReader _input{0};
    std::optional<std::string> _line;
    bool _hasWaited = false;
    std::optional<double> _lineStartedAt;
    /// Of the tap under way: what it found after the frame before, and what the finger is down on.
    std::optional<TapTarget> _seen;
    std::optional<TapTarget> _pressed;
    bool _hasLifted = false;
};

}  // namespace Player
