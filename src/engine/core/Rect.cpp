/*
 * Tests, intersects and prints rectangles.
 */
#include "engine/core/Rect.h"

#include <fmt/format.h>

namespace Engine {

bool Rect::Contains(Vector2 point) const {
    return point.x >= x && point.x < x + width && point.y >= y && point.y < y + height;
}

Rect Rect::Intersection(const Rect& other) const {
    const Vector2 min = glm::max(Min(), other.Min());
    // The outer max prevents negative sizes: spans 0..2 and 5..6 give 5..5, a width of 0.
    return Between(min, glm::max(min, glm::min(Max(), other.Max())));
}

std::string Rect::ToString() const {
    return fmt::format("(x:{:.2f}, y:{:.2f}, width:{:.2f}, height:{:.2f})", x, y, width, height);
}

}  // namespace Engine
