#pragma once

#include "engine/scene/SceneObject.h"
#include "engine/system/input/InputEvent.h"

namespace Engine {

/// Whether a receiver has dealt with an event, so that the rest leave it alone.
class AbstractEventData : public Object {
public:
    void Use() { isUsed = true; }
    void Reset() { isUsed = false; }

    /// Set during `WhileSelected` by a receiver that takes the keys, which then neither navigate nor submit.
    bool isUsed = false;
};

/// What comes with every event of the event system.
class EventData : public AbstractEventData {};

class NavigationEvent final : public EventData {
public:
    explicit NavigationEvent(Vector2 direction) : direction(direction) {}

    /// One unit along an axis of the screen.
    Vector2 direction;
};

/// One finger, or one button of the mouse, and its gesture so far. Positions are screen pixels.
class PointerEvent final : public EventData {
public:
    static constexpr int MouseId = -1;

    bool IsPrimary() const { return button == MouseButton::Primary; }

    /// The touch's, or `MouseId`.
    int pointerId = MouseId;
    MouseButton button = MouseButton::Primary;
    Vector2 position;

    /// In this frame.
    Vector2 delta;
    Vector2 wheelDelta;
    Vector2 pressPosition;

    /// 2 for the second of two quick presses on one object, and so on.
    int clickCount = 0;

    /// Whether lifting over the pressed object would click it; a drag ends that.
    bool canClick = false;
    bool isDragging = false;

    /// Cleared during `PrepareDrag` by a receiver that wants the smallest movement.
    bool usesDragThreshold = true;

    /// The object of the uppermost graphic under the pointer.
    Ref<SceneObject> hit;
    Ref<SceneObject> pressed;
    Ref<SceneObject> dragged;
};

}  // namespace Engine
