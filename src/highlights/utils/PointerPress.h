#pragma once

#include <optional>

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

    /// A component's press states, brought up to this frame: `onBegin` runs in the frame a press begins, after the
    /// interface test. Gives the axes when the press may move something in this frame.
    template <class OnBegin>
    static std::optional<Engine::Vector2> Follow(bool& isDown, bool& lastDown, bool& isOverInterface,
                                                 bool& ignoresInterface, OnBegin&& onBegin) {
        isDown = IsPressed();
        if (!isDown) {
            isOverInterface = lastDown = ignoresInterface = false;
            return std::nullopt;
        }
        if (isOverInterface && !ignoresInterface) return std::nullopt;
        if (!lastDown) {
            isOverInterface = IsPointerOverGameObject();
            onBegin();
            lastDown = true;
        }
        if (!IsMoving()) return std::nullopt;
        return GetAxes();
    }
};

}  // namespace Tovarin::Qor::Highlights::Utils
