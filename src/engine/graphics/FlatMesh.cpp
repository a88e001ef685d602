/*
 * Builds quads and fans by appending to the shared vertex and index lists, so several shapes can
 * live in one mesh.
 */
#include "engine/graphics/FlatMesh.h"

namespace Engine {

std::array<FlatVertex, 4> FlatMesh::QuadOf(const Rect& rect, const Rect& uv, Pixel color) {
    const auto corner = [&](Vector2 share) {
        return FlatVertex{rect.Min() + share * rect.Size(), uv.Min() + share * uv.Size(), color};
    };
    // A share of 1 in y is the upper edge, as y grows upwards.
    return {corner({0, 1}), corner({1, 1}), corner({1, 0}), corner({0, 0})};
}

void FlatMesh::AddQuad(std::span<const FlatVertex, 4> corners) {
    AddFan(corners);
}

void FlatMesh::AddFan(std::span<const FlatVertex> corners) {
    const auto first = static_cast<std::uint32_t>(vertices.size());
    vertices.insert(vertices.end(), corners.begin(), corners.end());
    // Four corners after 4 earlier vertices give the triangles 4, 5, 6 and 4, 6, 7. Fewer than
    // three corners add no triangle.
    for (std::uint32_t i = first + 2; i < vertices.size(); ++i) indexes.insert(indexes.end(), {first, i - 1, i});
}

void FlatMesh::Clear() {
    vertices.clear();
    indexes.clear();
}

}  // namespace Engine
