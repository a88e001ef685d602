#pragma once

#include "engine/core/Maths.h"

namespace Tovarin::Qor::Highlights::Utils {

/// The one-finger press that the camera turns with and the follower drags with: a press that begins over the
/// interface moves nothing, unless the component is told to ignore that for this press.
struct PointerPress {
    /// Exactly one finger on the screen, or no touch and the primary mouse button held.
    static bool IsPressed();

    /// Whether the first touch, or else the mouse, is over an interface element that takes pointers.
    static bool IsPointerOverGameObject();

    /// The mouse moves with its button held, or the first touch moved in this frame.
    static bool IsMoving();

    /// Horizontal and vertical pointer axes.
    static Engine::Vector2 GetAxes();
};

}  // namespace Tovarin::Qor::Highlights::Utils
