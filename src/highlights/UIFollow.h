#pragma once

#include "framework/events/BaseMono.h"

namespace Engine {
class Camera;
class UiRect;
}  // namespace Engine

namespace Tovarin::Qor::Highlights {

/// Keeps a UI element on the screen point of its own object as `mainCamera` sees it, such as a player's name label,
/// and hides it when it is wholly off screen or outside a window around the screen's centre.
class UIFollow : public BaseMono {
public:
    void ListFields(FieldList& fields) override;

    Ref<Engine::Camera> mainCamera;

    /// Moved, and shown or hidden, by activating its object.
    Ref<Engine::UiRect> rectTransform;

    /// Pixels. Applied to the element only when either is above 0; they also move the window's centre.
    float offsetX = 0;
    float offsetY = 0;

    /// Half the window's width and height, in pixels; the window counts only when both are above 0.
    float showRangeX = 0;
    float showRangeY = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnLateFrame() override;
    bool IsShown(Vector2 point) const;

    /// Half the element's size, measured at the first follow and kept.
    float _rectWidth = -1;
    float _rectHeight = -1;
};

}  // namespace Tovarin::Qor::Highlights
