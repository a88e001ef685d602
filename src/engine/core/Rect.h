#pragma once

#include <string>

#include "engine/core/Maths.h"

namespace Engine {

/// A rectangle by its lower-left corner and its size.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    static Rect Between(Vector2 min, Vector2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }

    Vector2 Min() const { return {x, y}; }
    Vector2 Max() const { return {x + width, y + height}; }
    Vector2 Size() const { return {width, height}; }
    Vector2 Center() const { return Min() + Size() / 2.0f; }
    bool IsEmpty() const { return !(width > 0 && height > 0); }

    /// The left and lower edges are inside, the other two are not.
    bool Contains(Vector2 point) const;
    bool Overlaps(const Rect& other) const { return !Intersection(other).IsEmpty(); }

    /// Without size when the two do not meet.
    Rect Intersection(const Rect& other) const;

    std::string ToString() const;
    bool operator==(const Rect&) const = default;
};

}  // namespace Engine
