/*
 * Builds tweens that read a rigid body's pose and write it back through `MovePosition` and
 * `MoveRotation`. Each one gives `Tweens` a getter, a setter and an end value. `LookAt` is a
 * `Rotate` to a computed facing, `Jump` is a `Move` with a shape laid over it, and both path
 * methods share `Walk`, which differs only in the space of its waypoints.
 */
#include "engine/physics/BodyTweens.h"

#include <memory>

#include "engine/physics/RigidBody.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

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
        // Returns zero because the tween runs over the added angles, from none to `angles`, while
        // the real rotation is kept aside in `start`. Both lambdas hold the same shared pointer,
        // so the setter sees what the getter found, even after this call has returned.
        const auto findStart = [start](RigidBody& turned) {
            *start = turned.GetRotation();
            return Vector3(0);
        };
        const auto turn = [start, isOwn = mode == LocalAxisAdd](RigidBody& turned, Vector3 added) {
            // A factor on the right turns about the body's own axes, one on the left about the
            // world's. Each step builds on `start` and not on the current rotation, so steps don't
            // pile up.
            turned.MoveRotation(isOwn ? *start * FromAngles(added) : FromAngles(added) * *start);
        };
        return Tweens::Of(body, findStart, turn, angles, duration);
    }
    const auto tween = Tweens::Of(
        body, [](RigidBody& turned) { return ToAngles(turned.GetRotation()); },
        [](RigidBody& turned, Vector3 to) { turned.MoveRotation(FromAngles(to)); }, angles, duration);
    // Only `Fast` asks for the shortest turn; the remaining mode goes to the angles without it.
    return Share(&tween->SetShortestTurn(mode == Fast));
}

Ref<Tweener> BodyTweens::LookAt(RigidBody& body, Vector3 towards, float duration, Vector3 up) {
    const Vector3 way = towards - body.GetPosition();
    // A target practically at the body's position gives no direction to normalize, so the body
    // keeps its rotation. The facing is worked out once, here, and does not follow later movement
    // of the body.
    const Rotation facing = glm::length(way) > 1e-6f ? LookRotation(glm::normalize(way), up) : body.GetRotation();
    return Rotate(body, ToAngles(facing), duration, RotateMode::Fast);
}

Ref<Tweener> BodyTweens::Jump(RigidBody& body, Vector3 end, float power, int count, float duration) {
    return Share(&Move(body, end, duration)->SetShape(TweenShapes::Jump(power, count)));
}

namespace {

/// Where a point of its parent's space is in the world.
Vector3 ToWorld(const RigidBody& body, Vector3 local) {
    const SceneObject* parent = body.GetSceneObject().GetParent();
    return parent ? parent->GetTransform().ToWorldPoint(local) : local;
}

Ref<Tweener> Walk(RigidBody& body, std::vector<Vector3> waypoints, float duration, PathType type, PathMode mode,
                  bool isLocal) {
    const auto get = [isLocal](RigidBody& walker) {
        return isLocal ? walker.GetTransform().GetLocalPosition() : walker.GetPosition();
    };
    // An empty path ends where the body stands, which also avoids `back()` on an empty list. This
    // must be read before the waypoints are moved into the shape below.
    const Vector3 end = waypoints.empty() ? get(body) : waypoints.back();
    const auto step = [mode, isLocal](RigidBody& walker, Vector3 to) {
        // The old position is read before the move, since the difference between the two is the
        // direction to face. The parent is asked at each step, so its motion carries a local path
        // along.
        const Vector3 from = walker.GetPosition(), toWorld = isLocal ? ToWorld(walker, to) : to;
        walker.MovePosition(toWorld);
        if (mode != PathMode::Ignore)
            walker.MoveRotation(TweenShapes::Facing(toWorld - from, mode, walker.GetRotation()));
    };
    const auto tween = Tweens::Of(body, get, step, end, duration);
    return Share(&tween->SetShape(TweenShapes::Along(std::move(waypoints), type)));
}

}  // namespace

Ref<Tweener> BodyTweens::Path(RigidBody& body, std::vector<Vector3> waypoints, float duration, PathType type,
                              PathMode mode) {
    return Walk(body, std::move(waypoints), duration, type, mode, false);
}

Ref<Tweener> BodyTweens::PathLocal(RigidBody& body, std::vector<Vector3> waypoints, float duration, PathType type,
                                   PathMode mode) {
    return Walk(body, std::move(waypoints), duration, type, mode, true);
}

}  // namespace Engine
