#pragma once

#include <span>
#include <string>
#include <string_view>

#include "engine/system/input/InputEvent.h"

namespace Engine {

enum class TouchPhase { Began, Moved, Stationary, Ended };
std::span<const EnumEntry> EnumEntries(TouchPhase);

struct Touch {
    int id;
    Vector2 position;
    Vector2 delta;
    TouchPhase phase;
};

/// One step of typing: a key that went down or repeated, or else text.
struct KeyStroke {
    KeyCode key = KeyCode::None;
    std::string text;
    bool hasShift = false;
    bool hasControl = false;
};

/// The mouse, fingers and keys as they are in this frame. Main thread only.
///
/// A button, key or finger changes at most once in a frame, and a pointer does not move on in the frame in which it
/// did: what follows waits for the next frame. So no tap is too quick to be seen, where it happened.
class Input {
public:
    /// The one way in, for the window and for made-up input alike.
    static void Post(InputEvent event);

    /// For the frame loop.
    static void BeginFrame();

    /// The first finger also moves the mouse and holds its primary button, in the frames in which it is a touch.
    static Vector2 GetMousePosition();
    static Vector2 GetMouseDelta();
    static Vector2 GetWheelDelta();
    static bool IsHeld(MouseButton button);
    static bool WasPressed(MouseButton button);
    static bool WasReleased(MouseButton button);

    static bool IsHeld(KeyCode key);
    static bool WasPressed(KeyCode key);
    static bool WasReleased(KeyCode key);
    static bool IsAnyKeyHeld();

    static std::span<const Touch> GetTouches();
    static std::span<const KeyStroke> GetKeyStrokes();

    /// "Mouse X", "Mouse Y" and "Mouse ScrollWheel" are a tenth of this frame's movement in pixels or notches;
    /// "Horizontal" and "Vertical" are -1, 0 or 1 by the arrow keys. Throws on another name.
    static float GetAxis(std::string_view name);
};

}  // namespace Engine
