#pragma once

#include <string>
#include <variant>

#include "engine/core/Maths.h"
#include "engine/system/input/KeyCode.h"

// What the player did, as the window reports it or a test makes it up. Positions are screen pixels from the lower left.
namespace Engine {

enum class MouseButton { Primary, Secondary, Middle };
std::span<const EnumEntry> EnumEntries(MouseButton);

struct MouseMoved {
    Vector2 position;
};

struct MouseButtonChanged {
    MouseButton button;
    bool isDown;
};

/// In notches; y is positive away from the player.
struct WheelTurned {
    Vector2 amount;
};

/// A finger that comes down, moves while down, or lifts.
struct TouchChanged {
    int id;
    Vector2 position;
    bool isDown;
};

/// Down for a key that is down already is the key's repeat.
struct KeyChanged {
    KeyCode key;
    bool isDown;
};

struct TextTyped {
    std::string text;
};

using InputEvent = std::variant<MouseMoved, MouseButtonChanged, WheelTurned, TouchChanged, KeyChanged, TextTyped>;

}  // namespace Engine
