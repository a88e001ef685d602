#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/Rect.h"
#include "engine/graphics/Bitmap.h"

namespace Engine {

struct FlatVertex {
    Vector2 position;
    Vector2 uv;
    Pixel color;
};

/// The triangles of a UI graphic. Both sides of a triangle are drawn.
struct FlatMesh {
    /// Upper left, upper right, lower right, lower left: the order of every quad.
    static std::array<FlatVertex, 4> QuadOf(const Rect& rect, const Rect& uv, Pixel color);

    void AddQuad(std::span<const FlatVertex, 4> corners);
    void AddQuad(const Rect& rect, const Rect& uv, Pixel color) { AddQuad(QuadOf(rect, uv, color)); }

    /// A convex polygon, or any that can be seen whole from its first corner.
    void AddFan(std::span<const FlatVertex> corners);

    /// Keeps the storage.
    void Clear();

    std::vector<FlatVertex> vertices;
    std::vector<std::uint32_t> indexes;
};

}  // namespace Engine
