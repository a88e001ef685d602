/*
 * Turns a drag into a clamped local position. `OnFrame` adds the pointer axes to the offsets `_x`
 * and `_y`, and `OnLateFrame` clamps these and writes them to the transform. The offsets, not the
 * transform, hold the state between frames, so other code that moves the object along these axes
 * must call `ResetPosition` to keep its place.
 */
#include "highlights/utils/FollowTarget.h"

#include "engine/core/FieldList.h"
#include "engine/scene/Transform.h"
#include "highlights/utils/CameraController.h"
#include "highlights/utils/PointerPress.h"

namespace Tovarin::Qor::Highlights::Utils {
namespace {

const Registration<FollowTarget> FollowTargetRegistration;

/// Narrows a range from both ends by half its width times `t`.
void Narrow(float& min, float& max, float t) {
    // At `t` 0 the range stays whole and at 1 it shrinks to its middle: -20 to 20 with `t` 0.5 has
    // a cut of 10 and becomes -10 to 10.
    const float cut = (max - min) * 0.5f * t;
    min += cut;
    max -= cut;
}

/// A stored axis out of range counts as the nearest one.
int IndexOf(FollowTarget::Axis axis) {
    return std::clamp(static_cast<int>(axis), 0, 2);
}

}  // namespace

std::span<const EnumEntry> EnumEntries(FollowTarget::Axis) {
    using enum FollowTarget::Axis;
    static constexpr EnumEntry Entries[] = {{"X", X}, {"Y", Y}, {"Z", Z}};
    return Entries;
}

void FollowTarget::ResetPosition() {
    const Vector3 position = GetTransform().GetLocalPosition();
    _x = position[IndexOf(xControl)];
    _y = position[IndexOf(yControl)];
}

void FollowTarget::ListFields(FieldList& fields) {
    BaseMono::ListFields(fields);
    fields.Add("cameraController", cameraController).Add("xControl", xControl).Add("yControl", yControl);
    fields.Add("flipX", flipX).Add("flipY", flipY).Add("xSpeed", xSpeed).Add("ySpeed", ySpeed);
    fields.Add("xMinLimit", xMinLimit).Add("xMaxLimit", xMaxLimit);
    fields.Add("yMinLimit", yMinLimit).Add("yMaxLimit", yMaxLimit);
}

void FollowTarget::Start() {
    BaseMono::Start();
    ResetPosition();
}

void FollowTarget::OnFrame() {
    // Reading the position again as a press begins lets the drag go on from where the object
    // stands.
    const auto axes = PointerPress::Follow(_isDown, _lastDown, _isPointerOverGameObject, _ignorePointerOverGameObject,
                                           [this] { ResetPosition(); });
    if (!axes) return;
    // One axis unit at speed 60 moves the offset by 60 * 0.02 = 1.2.
    _x += (flipX ? -1.0f : 1.0f) * axes->x * xSpeed * CameraController::AxisStep;
    _y -= (flipY ? -1.0f : 1.0f) * axes->y * ySpeed * CameraController::AxisStep;
}

void FollowTarget::OnLateFrame() {
    float xMin = xMinLimit, xMax = xMaxLimit, yMin = yMinLimit, yMax = yMaxLimit;
    if (Alive(cameraController)) {
        const CameraController& camera = *cameraController;
        const float span = camera.distanceMax - camera.distanceMin;
        // Equal distance limits would divide by zero; they leave the range whole.
        const float t = span != 0 ? (camera.distance - camera.distanceMin) / span : 0;
        Narrow(xMin, xMax, t);
        Narrow(yMin, yMax, t);
    }
    // Should the limits cross, the upper one wins, whereas `std::clamp` is undefined for a crossed
    // range.
    _x = std::min(std::max(_x, xMin), xMax);
    _y = std::min(std::max(_y, yMin), yMax);

    Vector3 position = GetTransform().GetLocalPosition();
    position[IndexOf(xControl)] = _x;
    position[IndexOf(yControl)] = _y;
    GetTransform().SetLocalPosition(position);
}

}  // namespace Tovarin::Qor::Highlights::Utils
