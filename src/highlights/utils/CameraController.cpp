/*
 * Orbits a camera around a target and eases the engine's time scale. Each frame first reads input,
 * a pointer drag into the angles `x` and `y` and a two-finger pinch into `distance`, and then
 * applies it: rotation, position behind the pivot, time scale. `_isRotated` links the two halves:
 * a drag sets it, ApplyUpdate clears it, and while it is clear the turn is skipped. A follow or
 * rotate speed of zero or less means a jump instead of easing.
 */
#include "highlights/utils/CameraController.h"

#include "engine/animation/controllers/AnimationController.h"
#include "engine/core/FieldList.h"
#include "engine/core/Time.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Transform.h"
#include "engine/system/input/Input.h"
#include "highlights/utils/FrameRateRatio.h"
#include "highlights/utils/PointerPress.h"

namespace Tovarin::Qor::Highlights::Utils {
namespace {

const Registration<CameraController> CameraControllerRegistration;

/// Two rotations are the same above this dot product.
constexpr float SameRotation = 0.999999f;

// A rotation and its negative are the same orientation, so `to` is flipped when needed to make the
// blend take the shorter way round.
Engine::Rotation NormalizedLerp(Engine::Rotation from, Engine::Rotation to, float t) {
    t = Engine::Clamp01(t);
    if (glm::dot(from, to) < 0) to = -to;
    return Engine::Normalized(Engine::Rotation(from.w + (to.w - from.w) * t, from.x + (to.x - from.x) * t,
                                               from.y + (to.y - from.y) * t, from.z + (to.z - from.z) * t));
}

}  // namespace

// Code that writes `x` or `y` directly needs this call, or the new angles wait for the next drag
// or enabling.
void CameraController::SetDirty(bool dirty) {
    BaseMono::SetDirty(dirty);
    _isRotated = true;
}

// One full turn is taken off before clamping: 370 becomes 10 and -365 becomes -5, while exactly
// 360 stays. If the limits are crossed, the result is `min`, since std::clamp requires its bounds
// in order.
float CameraController::ClampAngle(float angle, float min, float max) {
    if (angle < -360) angle += 360;
    if (angle > 360) angle -= 360;
    return std::clamp(angle, min, std::max(min, max));
}

// Positive when the fingers move apart: a gap that grows from 100 to 130 gives 30.
float CameraController::getEnlarge(Vector2 oP1, Vector2 oP2, Vector2 nP1, Vector2 nP2) {
    return glm::distance(nP1, nP2) - glm::distance(oP1, oP2);
}

void CameraController::ListFields(FieldList& fields) {
    BaseMono::ListFields(fields);
    fields.Add("target", target).Add("allowMove", allowMove).Add("allowZoom", allowZoom);
    fields.Add("distance", distance).Add("distanceMin", distanceMin).Add("distanceMax", distanceMax);
    fields.Add("zoomSpeed", zoomSpeed).Add("zoomSensitivity", zoomSensitivity).Add("scrollZoomSpeed", scrollZoomSpeed);
    fields.Add("followSpeed", followSpeed).Add("rotateSpeed", rotateSpeed);
    fields.Add("ignoreFollowSpeedOnRotate", ignoreFollowSpeedOnRotate).Add("timeScaleSpeed", timeScaleSpeed);
    fields.Add("xSpeed", xSpeed).Add("ySpeed", ySpeed);
    fields.Add("xMinLimit", xMinLimit).Add("xMaxLimit", xMaxLimit).Add("yMinLimit", yMinLimit);
    fields.Add("yMaxLimit", yMaxLimit);
    fields.Add("lockX", lockX).Add("lockXValue", lockXValue).Add("lockY", lockY).Add("lockYValue", lockYValue);
    fields.Add("lockZ", lockZ).Add("lockZValue", lockZValue).Add("x", x).Add("y", y);
}

void CameraController::Start() {
    BaseMono::Start();
    _frameRateRatio = FrameRateRatio();
}

void CameraController::OnEnable() {
    BaseMono::OnEnable();
    // Lets the first frame turn the camera to `x` and `y` without waiting for input.
    _isRotated = true;
    if (const auto body = GetComponent<Engine::RigidBody>()) body->SetFreezesRotation(true);
    _animator = GetComponent<Engine::AnimationController>();
    if (!_animator) return;
    // The animator could write the same transform, so it is switched off, and its former state is
    // kept for OnDisable to restore.
    _originAnimatorEnabled = _animator->IsEnabled();
    _animator->SetEnabled(false);
}

void CameraController::OnDisable() {
    // The time scale is global and nothing here eases it once the component is off, so both the
    // goal and the engine's value return to 1 at once.
    _timeScale = 1;
    Engine::Time::SetScale(1);
    if (Alive(_animator)) _animator->SetEnabled(_originAnimatorEnabled);
    BaseMono::OnDisable();
}

void CameraController::OnFrame() {
    if (allowMove) ReadPress();
    if (allowZoom) ReadPinch();
    ApplyUpdate();
}

void CameraController::ReadPress() {
    const auto axes =
        PointerPress::Follow(_isDown, _lastDown, _isPointerOverGameObject, _ignorePointerOverGameObject, [] {});
    if (!axes) return;
    x += axes->x * xSpeed * AxisStep;
    y -= axes->y * ySpeed * AxisStep;
    _isRotated = true;
}

void CameraController::ReadPinch() {
    using Engine::TouchPhase;
    const auto touches = Engine::Input::GetTouches();
    if (touches.size() < 2) return;
    if (touches[0].phase != TouchPhase::Moved && touches[1].phase != TouchPhase::Moved) return;
    const Vector2 p1 = touches[0].position, p2 = touches[1].position;
    // Beyond the threshold the step is a fixed `zoomSpeed`, however large the change: spreading
    // the fingers brings the camera nearer, closing them moves it away.
    if (const float enlarge = getEnlarge(_oldPosition1, _oldPosition2, p1, p2); std::abs(enlarge) > zoomSensitivity)
        distance =
            enlarge > 0 ? std::max(distance - zoomSpeed, distanceMin) : std::min(distance + zoomSpeed, distanceMax);
    // Stored even when the change was below the threshold, so slow movement does not add up over
    // frames.
    _oldPosition1 = p1;
    _oldPosition2 = p2;
}

float CameraController::GetEasingTime() const {
    return Engine::Time::GetDelta() * _frameRateRatio;
}

void CameraController::ApplyUpdate() {
    if (Alive(target)) {
        Transform& own = GetTransform();
        Engine::Rotation placing = own.GetRotation();
        if (_isRotated) {
            x = ClampAngle(x, xMinLimit, xMaxLimit);
            y = ClampAngle(y, yMinLimit, yMaxLimit);
            // `x` is the angle about the Y axis and `y` the one about the X axis, hence the
            // swapped order.
            const Engine::Rotation wanted = Engine::FromAngles({y, x, 0});
            // At a speed of 5 and an easing time of 0.02 the blend covers a tenth of the remaining
            // way, so the turn slows as it nears its end.
            const Engine::Rotation reached =
                rotateSpeed > 0 ? NormalizedLerp(own.GetRotation(), wanted, rotateSpeed * GetEasingTime()) : wanted;
            own.SetRotation(reached);
            if (glm::dot(own.GetRotation(), wanted) > SameRotation) _isRotated = false;
            placing = ignoreFollowSpeedOnRotate ? own.GetRotation() : wanted;
        }

        Vector3 pivot = target->GetPosition();
        // A locked axis replaces the target's coordinate, so the camera does not follow movement
        // along it.
        if (lockX) pivot.x = lockXValue;
        if (lockY) pivot.y = lockYValue;
        if (lockZ) pivot.z = lockZValue;
        // The offset runs backwards along the view: a distance of 10 at a `_zoom` of 2 puts the
        // camera 5 units behind the pivot.
        const Vector3 wanted = placing * Vector3(0, 0, -distance / _zoom) + pivot;
        // During such a turn the position comes from the rotation just reached and is set
        // directly; easing it as well would let the pivot drift from the middle of the view.
        if (rotateSpeed > 0 && ignoreFollowSpeedOnRotate && _isRotated) {
            own.SetPosition(wanted);
        } else {
            own.SetPosition(followSpeed > 0 ? Engine::Lerp(own.GetPosition(), wanted, followSpeed * GetEasingTime())
                                            : wanted);
        }
    }

    // Runs without a target too. From 1 toward a goal of 0.5, a blend of 0.1 gives 0.95.
    if (const float scale = Engine::Time::GetScale(); scale != _timeScale)
        Engine::Time::SetScale(Engine::Lerp(scale, _timeScale, timeScaleSpeed * GetEasingTime()));
}

}  // namespace Tovarin::Qor::Highlights::Utils
