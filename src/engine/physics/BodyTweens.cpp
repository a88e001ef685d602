#include "engine/physics/BodyTweens.h"

#include <memory>

#include "engine/physics/RigidBody.h"

namespace Engine {

Ref<Tweener> BodyTweens::Move(RigidBody& body, Vector3 end, float duration) {
    return Tweens::Of(body, &RigidBody::GetPosition, &RigidBody::MovePosition, end, duration);
}

Ref<Tweener> BodyTweens::Move(RigidBody& body, Tweens::AxisIndex axis, float end, float duration) {
    return Tweens::OfAxis(body, &RigidBody::GetPosition, &RigidBody::MovePosition, axis, end, duration);
}

Ref<Tweener> BodyTweens::Rotate(RigidBody& body, Vector3 angles, float duration, RotateMode mode) {
    using enum RotateMode;
    if (mode == WorldAxisAdd || mode == LocalAxisAdd) {
        // The angles added to the rotation found at the start.
        const auto start = std::make_shared<Rotation>();
        const auto findStart = [start](RigidBody& turned) {
            *start = turned.GetRotation();
            return Vector3(0);
        };
        const auto turn = [start, isOwn = mode == LocalAxisAdd](RigidBody& turned, Vector3 added) {
            turned.MoveRotation(isOwn ? *start * FromAngles(added) : FromAngles(added) * *start);
        };
        return Tweens::Of(body, findStart, turn, angles, duration);
    }
    const auto tween = Tweens::Of(
        body, [](RigidBody& turned) { return ToAngles(turned.GetRotation()); },
        [](RigidBody& turned, Vector3 to) { turned.MoveRotation(FromAngles(to)); }, angles, duration);
    return Share(&tween->SetShortestTurn(mode == Fast));
}

Ref<Tweener> BodyTweens::LookAt(RigidBody& body, Vector3 towards, float duration, Vector3 up) {
    const Vector3 way = towards - body.GetPosition();
    const Rotation facing = glm::length(way) > 1e-6f ? LookRotation(glm::normalize(way), up) : body.GetRotation();
    return Rotate(body, ToAngles(facing), duration, RotateMode::Fast);
}

Ref<Tweener> BodyTweens::Jump(RigidBody& body, Vector3 end, float power, int count, float duration) {
    return Share(&Move(body, end, duration)->SetShape(TweenShapes::Jump(power, count)));
}

Ref<Tweener> BodyTweens::Path(RigidBody& body, std::vector<Vector3> waypoints, float duration, PathType type,
                              PathMode mode) {
    const Vector3 end = waypoints.empty() ? body.GetPosition() : waypoints.back();
    const auto step = [mode](RigidBody& walker, Vector3 to) {
        const Vector3 from = walker.GetPosition();
        walker.MovePosition(to);
        if (mode != PathMode::Ignore) walker.MoveRotation(TweenShapes::Facing(to - from, mode, walker.GetRotation()));
    };
    const auto tween = Tweens::Of(body, &RigidBody::GetPosition, step, end, duration);
    return Share(&tween->SetShape(TweenShapes::Along(std::move(waypoints), type)));
}

}  // namespace Engine
