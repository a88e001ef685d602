#pragma once

#include "engine/core/Maths.h"

namespace Engine {

/// A half-line: where it starts, and which way it goes, of length 1.
struct Ray {
    Ray() = default;
    Ray(Vector3 origin, Vector3 direction) : origin(origin), direction(Normalized(direction)) {}

    Vector3 GetPoint(float distance) const { return origin + direction * distance; }

    Vector3 origin;
    Vector3 direction{0, 0, 1};
};

/// A box along the axes.
struct Bounds {
    Vector3 GetMin() const { return center - extents; }
    Vector3 GetMax() const { return center + extents; }
    Vector3 GetSize() const { return extents * 2.0f; }

    /// Grows to take in the point.
    void Encapsulate(Vector3 point);

    /// The box that holds this one after `matrix` has moved it.
    Bounds Transformed(const Matrix& matrix) const;

    /// The distance along the ray at which it enters the box, or a negative number when it misses.
    float Intersect(const Ray& ray) const;

    bool operator==(const Bounds&) const = default;

    Vector3 center;
    Vector3 extents;
};

}  // namespace Engine
