/*
 * Turns gestures into input events and hands each to the engine through `Do`, which steps one
 * frame per event. Taps, drags, clicks and key presses are sequences of such events, so a gesture
 * has been through its frames when the call returns.
 */
#pragma once

#include <string>

#include "engine/system/input/Input.h"
#include "engine/ui/UiRect.h"
#include "support/Frames.h"

namespace Testing {

/// Plays the player, through the real input path. Each step takes one frame.
class Hands {
public:
    using Vector2 = Engine::Vector2;

    static Vector2 CenterOf(const Engine::SceneObject& object) {
        return Engine::Require(Engine::UiRect::Of(&object), "the rectangle").GetScreenBounds().Center();
    }

    /// Puts a finger down, or moves it.
    static void Touch(Vector2 point, int finger = 0) { Do(Engine::TouchChanged{finger, point, true}); }
    static void Lift(Vector2 point, int finger = 0) { Do(Engine::TouchChanged{finger, point, false}); }

    static void Tap(Vector2 point) {
        Touch(point);
        Lift(point);
    }

    static void Tap(const Engine::SceneObject& object) { Tap(CenterOf(object)); }

    /// Leaves the finger down.
    static void Drag(Vector2 from, Vector2 to, int steps = 5) {
        // Both ends are included, so the default 5 steps send six touches: from x 0 to 100 they
        // fall at 0, 20, 40, 60, 80 and 100. `steps` divides, so it must be at least 1.
        for (int i = 0; i <= steps; ++i) Touch(from + (to - from) * static_cast<float>(i) / static_cast<float>(steps));
    }

    static void MoveMouse(Vector2 point) { Do(Engine::MouseMoved{point}); }

    static void Click(Vector2 point, Engine::MouseButton button = Engine::MouseButton::Primary) {
        // The button event carries no position, so the pointer has to be there first.
        MoveMouse(point);
        for (const bool isDown : {true, false}) Do(Engine::MouseButtonChanged{button, isDown});
    }

    static void Press(Engine::KeyCode key) {
        for (const bool isDown : {true, false}) Do(Engine::KeyChanged{key, isDown});
    }

    // `held` goes down first and up last, so it is down through both frames of `key`.
    static void Press(Engine::KeyCode held, Engine::KeyCode key) {
        Do(Engine::KeyChanged{held, true});
        Press(key);
        Do(Engine::KeyChanged{held, false});
    }

    static void Type(std::string text) { Do(Engine::TextTyped{std::move(text)}); }

    static void Do(Engine::InputEvent event) {
        Engine::Input::Post(std::move(event));
        Frames::Step();
    }
};

}  // namespace Testing
