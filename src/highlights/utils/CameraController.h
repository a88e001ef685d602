#pragma once

#include "framework/events/BaseMono.h"

namespace Engine {
class AnimationController;
}

namespace Tovarin::Qor::Highlights::Utils {

/// The orbiting camera of the highlight stage: it keeps its object at a distance from `target`, turns by a one-finger
/// or mouse drag and zooms by a pinch, eases rotation and position when given speeds, and eases the engine's time
/// scale toward `timeScale`.
///
/// New angles or limits take effect through `SetDirty`, a drag, or enabling the component again.
class CameraController : public BaseMono {
public:
    /// Turns a pointer axis unit into degrees, with the speeds.
    static constexpr float AxisStep = 0.02f;

    void IgnorePointerOverGameObject() { _ignorePointerOverGameObject = true; }

    /// Also has the next frame clamp and apply `x` and `y`.
    void SetDirty(bool dirty = true) override;

    /// Divides `distance`.
    float GetZoom() const { return _zoom; }
    void SetZoom(float zoom) { _zoom = zoom; }

    /// The engine time scale to ease toward.
    float GetTimeScale() const { return _timeScale; }
    void SetTimeScale(float timeScale) { _timeScale = timeScale; }

    /// 360 is added below -360, then taken off above 360, before the clamp.
    static float ClampAngle(float angle, float min, float max);

    /// How much further apart the new fingers are than the old.
    static float getEnlarge(Vector2 oP1, Vector2 oP2, Vector2 nP1, Vector2 nP2);

    void ListFields(FieldList& fields) override;

    Ref<Transform> target;
    bool allowMove = true;
    bool allowZoom = true;
    float distance = 10;
    float distanceMin = 2;
    float distanceMax = 120;
    float zoomSpeed = 0.8f;

    /// Pixels by which the finger spacing changes in a frame for one pinch step.
    float zoomSensitivity = 1.5f;

    /// Only for scripts.
    float scrollZoomSpeed = 3;

    /// Easing rates; 0 or less places and turns at once.
    float followSpeed = 0;
    float rotateSpeed = 0;

    /// While a rotation eases in, place the camera around the rotation reached so far rather than easing its place.
    bool ignoreFollowSpeedOnRotate = true;
    float timeScaleSpeed = 1;
    float xSpeed = 100;
    float ySpeed = 60;
    float xMinLimit = -90;
    float xMaxLimit = 90;
    float yMinLimit = 0;
    float yMaxLimit = 90;

    /// A lock puts the pivot's coordinate at its value instead of the target's.
    bool lockX = false;
    float lockXValue = 0;
    bool lockY = false;
    float lockYValue = 0;
    bool lockZ = false;
    float lockZValue = 0;

    /// Yaw and pitch, in degrees.
    float x = 0;
    float y = 0;

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnFrame() override;
    void ReadPress();
    void ReadPinch();
    void ApplyUpdate();

    /// The frame's time, as much as it is to a frame at 60 a second.
    float GetEasingTime() const;

    bool _isRotated = false;
    Vector2 _oldPosition1;
    Vector2 _oldPosition2;
    bool _isDown = false;
    bool _lastDown = false;
    bool _isPointerOverGameObject = false;
    bool _ignorePointerOverGameObject = false;
    float _frameRateRatio = 0;
    Ref<Engine::AnimationController> _animator;
    bool _originAnimatorEnabled = false;
    float _zoom = 1;
    float _timeScale = 1;
};

}  // namespace Tovarin::Qor::Highlights::Utils
