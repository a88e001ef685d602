/*
 * Builds the engine's angle, rotation and matrix helpers on glm, with defined answers for
 * degenerate input. Directions and most rotations pass through Normalized first, which turns
 * anything too short into zero or the identity; callers then test for exactly that value. Angles
 * enter and leave in degrees and are radians only inside the trigonometric calls.
 */
#include "engine/core/Maths.h"

#include <algorithm>

namespace Engine {
namespace {

constexpr float Tiny = 1e-5f;
constexpr float FullTurn = 360;
constexpr float HalfTurn = 180;

template <class Vector>
Vector NormalizedOrZero(Vector vector) {
    const float length = glm::length(vector);
    return length > Tiny ? vector / length : Vector();
}

// Rounding can carry the dot product of two unit vectors just past 1, where acos gives NaN, hence
// the clamp.
float AngleOfCosine(float cosine) {
    return glm::degrees(std::acos(std::clamp(cosine, -1.0f, 1.0f)));
}

// The cross product vanishes when the direction runs along Up, and Right is then perpendicular to
// it.
Vector3 AnyPerpendicular(Vector3 direction) {
    const Vector3 side = Normalized(glm::cross(Axis::Up, direction));
    return side == Vector3() ? Axis::Right : side;
}

}  // namespace

float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

float Repeat(float value, float length) {
    const float wrapped = value - std::floor(value / length) * length;
    // A tiny negative value can round up to `length` itself, and a zero `length` gives NaN; both
    // become 0, so the result stays below `length`.
    return wrapped > 0 && wrapped < length ? wrapped : 0;
}

float DeltaAngle(float from, float to) {
    // From 350 to 10 the difference of -340 wraps to 20; from 10 to 350 it wraps to 340, which
    // becomes -20.
    const float turn = Repeat(to - from, FullTurn);
    return turn > HalfTurn ? turn - FullTurn : turn;
}

Vector2 Normalized(Vector2 vector) {
    return NormalizedOrZero(vector);
}

Vector3 Normalized(Vector3 vector) {
    return NormalizedOrZero(vector);
}

Rotation Normalized(Rotation rotation) {
    const float length = glm::length(rotation);
    return length > Tiny ? rotation / length : Rotation();
}

float AngleBetween(Vector3 a, Vector3 b) {
    return glm::degrees(std::atan2(glm::length(glm::cross(a, b)), glm::dot(a, b)));
}

float AngleBetween(Rotation a, Rotation b) {
    const Rotation turn = glm::conjugate(Normalized(a)) * Normalized(b);
    // A quaternion and its negation are the same rotation. Without abs, the pair could measure as
    // much as 360 degrees apart.
    return 2 * glm::degrees(std::atan2(glm::length(Vector3(turn.x, turn.y, turn.z)), std::abs(turn.w)));
}

Rotation FromAngles(Vector3 angles) {
    return AroundAxis(angles.y, Axis::Up) * AroundAxis(angles.x, Axis::Right) * AroundAxis(angles.z, Axis::Forward);
}

Vector3 ToAngles(Rotation rotation) {
    const glm::mat3 basis = glm::mat3_cast(Normalized(rotation));
    const Vector3 right = basis[0], up = basis[1], forward = basis[2];
    const float level = std::hypot(forward.x, forward.z);

    // Looking straight up or down, yaw and roll turn about one axis: all of the turn counts as yaw.
    const bool isVertical = level < 100 * Tiny;
    // `level` is never negative, so pitch stays within -90..90 before wrapping: a pitch of -30
    // comes back as 330.
    const Vector3 radians(std::atan2(-forward.y, level),
                          isVertical ? std::atan2(-right.z, right.x) : std::atan2(forward.x, forward.z),
                          isVertical ? 0 : std::atan2(right.y, up.y));
    const Vector3 angles = glm::degrees(radians);
    return {Repeat(angles.x, FullTurn), Repeat(angles.y, FullTurn), Repeat(angles.z, FullTurn)};
}

Rotation AroundAxis(float angle, Vector3 axis) {
    axis = Normalized(axis);
    return axis == Vector3() ? Rotation() : glm::angleAxis(glm::radians(angle), axis);
}

Rotation LookRotation(Vector3 forward, Vector3 up) {
    forward = Normalized(forward);
    if (forward == Vector3()) return {};
    Vector3 right = Normalized(glm::cross(up, forward));
    if (right == Vector3()) right = AnyPerpendicular(forward);
    return glm::quat_cast(glm::mat3(right, glm::cross(forward, right), forward));
}

Rotation RotationBetween(Vector3 from, Vector3 to) {
    from = Normalized(from);
    to = Normalized(to);
    const Vector3 axis = Normalized(glm::cross(from, to));
    // No axis means the directions are parallel, or one is zero. Opposite ones need a half turn,
    // about whichever perpendicular is at hand.
    if (axis != Vector3()) return AroundAxis(AngleOfCosine(glm::dot(from, to)), axis);
    return glm::dot(from, to) < 0 ? AroundAxis(HalfTurn, AnyPerpendicular(from)) : Rotation();
}

Rotation Slerp(Rotation from, Rotation to, float t) {
    return Normalized(glm::slerp(Normalized(from), Normalized(to), Clamp01(t)));
}

Matrix Compose(Vector3 position, Rotation rotation, Vector3 scale) {
    // The rotation is used as given, so it must already have unit length. Scaling the columns
    // equals multiplying by a scale matrix on the right.
    const glm::mat3 basis = glm::mat3_cast(rotation);
    return {Vector4(basis[0] * scale.x, 0), Vector4(basis[1] * scale.y, 0), Vector4(basis[2] * scale.z, 0),
            Vector4(position, 1)};
}

}  // namespace Engine
