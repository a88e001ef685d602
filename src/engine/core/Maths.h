#pragma once

#include <cmath>
#include <concepts>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <limits>

// Space is left-handed, with y up and z forward. Angles are degrees. A new vector is zero, and a new rotation or matrix
// the identity.
namespace Engine {

using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Rotation = glm::quat;
using Matrix = glm::mat4;

namespace Axis {
inline constexpr Vector3 Right{1, 0, 0};
inline constexpr Vector3 Up{0, 1, 0};
inline constexpr Vector3 Forward{0, 0, 1};
}  // namespace Axis

/// Toward zero, and defined for every input: the nearest limit beyond the range, 0 for what is not a number.
template <std::integral Integer = int>
Integer Truncate(double number) {
    using Limits = std::numeric_limits<Integer>;
    if (std::isnan(number)) return 0;
    if (number <= static_cast<double>(Limits::min())) return Limits::min();
    if (number >= static_cast<double>(Limits::max())) return Limits::max();
    return static_cast<Integer>(number);
}

/// What is not a number gives 0.
inline float Clamp01(float value) {
    return value > 1 ? 1 : value > 0 ? value : 0;
}

/// `t` is clamped to 0..1.
template <class T>
T Lerp(const T& from, const T& to, float t) {
    return from + (to - from) * Clamp01(t);
}

/// Where `value` lies between the two, clamped to 0..1; 0 when they are equal.
float InverseLerp(float from, float to, float value);

/// `value` wrapped into 0..`length`.
float Repeat(float value, float length);

/// The shortest turn from one angle to another, in -180..180.
float DeltaAngle(float from, float to);

/// Zero for a vector too short to have a direction.
Vector2 Normalized(Vector2 vector);
Vector3 Normalized(Vector3 vector);

/// An all-zero rotation counts as no rotation.
Rotation Normalized(Rotation rotation);

/// In 0..180; 0 when either has no direction.
float AngleBetween(Vector3 a, Vector3 b);
float AngleBetween(Rotation a, Rotation b);

/// Roll about z, then pitch about x, then yaw about y.
Rotation FromAngles(Vector3 angles);

/// Each angle in 0..360.
Vector3 ToAngles(Rotation rotation);

Rotation AroundAxis(float angle, Vector3 axis);

/// Turns z to `forward` and y as near to `up` as it can; no rotation for a zero `forward`.
Rotation LookRotation(Vector3 forward, Vector3 up = Axis::Up);

/// The shortest turn of one direction into another.
Rotation RotationBetween(Vector3 from, Vector3 to);

/// Along the shorter arc; `t` is clamped to 0..1.
Rotation Slerp(Rotation from, Rotation to, float t);

/// Scales, then rotates, then moves.
Matrix Compose(Vector3 position, Rotation rotation, Vector3 scale);

inline Vector3 TransformPoint(const Matrix& matrix, Vector3 point) {
    return matrix * Vector4(point, 1);
}

inline Vector3 TransformVector(const Matrix& matrix, Vector3 vector) {
    return matrix * Vector4(vector, 0);
}

}  // namespace Engine
