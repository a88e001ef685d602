#pragma once

#include <vector>

#include "engine/animation/tweens/TweenShapes.h"
#include "engine/animation/tweens/Tweens.h"

namespace Engine {

class RigidBody;

/// Tweens of a rigid body, which become its own: they move and turn it through `MovePosition` and `MoveRotation`, so
/// the body, not only its transform, is where they put it.
class BodyTweens {
public:
    static Ref<Tweener> Move(RigidBody& body, Vector3 end, float duration);
    static Ref<Tweener> Move(RigidBody& body, Tweens::AxisIndex axis, float end, float duration);

    /// As `Tweens::Rotate` does with a transform.
    static Ref<Tweener> Rotate(RigidBody& body, Vector3 angles, float duration, RotateMode mode = RotateMode::Fast);

    /// Turns by the shortest way until its z axis points at `towards`, with `up` as near its y axis as can be.
    static Ref<Tweener> LookAt(RigidBody& body, Vector3 towards, float duration, Vector3 up = Axis::Up);

    static Ref<Tweener> Jump(RigidBody& body, Vector3 end, float power, int count, float duration);
    static Ref<Tweener> Path(RigidBody& body, std::vector<Vector3> waypoints, float duration,
                             PathType type = PathType::Linear, PathMode mode = PathMode::Ignore);

    /// With the waypoints in its parent's space, so that the path moves with the parent.
    static Ref<Tweener> PathLocal(RigidBody& body, std::vector<Vector3> waypoints, float duration,
                                  PathType type = PathType::Linear, PathMode mode = PathMode::Ignore);
};

}  // namespace Engine
