#include "engine/animation/controllers/TwoBoneReach.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

/// Shorter than this, a bone has no direction, and a limb is not bent or stretched quite so far.
constexpr float Tiny = 1e-4f;

/// The angle across from side `opposite` in a triangle of three sides, in degrees.
float AngleOpposite(float opposite, float side, float otherSide) {
    const float cosine = (side * side + otherSide * otherSide - opposite * opposite) / (2 * side * otherSide);
    return glm::degrees(std::acos(std::clamp(cosine, -1.0f, 1.0f)));
}

/// What the limb bends about; a straight limb bends toward the goal, or any way when that is in line too.
Vector3 BendAxis(Vector3 toUpper, Vector3 toEnd, Vector3 toGoal) {
    for (const Vector3& axis : {glm::cross(toUpper, toEnd), glm::cross(toUpper, toGoal),
                                glm::cross(toUpper, Axis::Forward), glm::cross(toUpper, Axis::Up)})
        if (glm::length(axis) > Tiny) return glm::normalize(axis);
    return Axis::Right;
}

}  // namespace

void ReachTwoBones(Transform& upper, Transform& middle, const Transform& end, Vector3 goal, float weight) {
    const Vector3 a = upper.GetPosition(), b = middle.GetPosition(), c = end.GetPosition();
    const float upperLength = glm::length(b - a), lowerLength = glm::length(c - b);
    if (upperLength < Tiny || lowerLength < Tiny || weight <= 0 || !std::isfinite(glm::length(goal))) return;
    const Rotation upperBefore = upper.GetLocalRotation(), middleBefore = middle.GetLocalRotation();

    // First bend the middle joint until the end is as far from the upper joint as the goal is...
    const float reach =
        std::clamp(glm::length(goal - a), std::abs(upperLength - lowerLength) + Tiny, upperLength + lowerLength - Tiny);
    const Vector3 axis = BendAxis(a - b, c - b, goal - b);
    const Vector3 lower = AroundAxis(AngleOpposite(reach, upperLength, lowerLength), axis) * glm::normalize(a - b);
    middle.SetRotation(RotationBetween(c - b, lower) * middle.GetRotation());

    // ...then swing the whole limb about the upper joint to point at the goal.
    upper.SetRotation(RotationBetween(end.GetPosition() - a, goal - a) * upper.GetRotation());
    if (weight >= 1) return;
    upper.SetLocalRotation(Slerp(upperBefore, upper.GetLocalRotation(), weight));
    middle.SetLocalRotation(Slerp(middleBefore, middle.GetLocalRotation(), weight));
}

}  // namespace Engine
