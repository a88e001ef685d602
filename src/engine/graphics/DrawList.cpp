/*
 * Joins flat meshes into one vertex list and one index list, moving vertices to the screen and
 * tinting them on the way. A batch is opened just when the style differs from that of the last
 * one, which keeps the drawing order.
 */
#include "engine/graphics/DrawList.h"

namespace Engine {

void DrawList::Add(const FlatMesh& mesh, const Matrix& toScreen, Color tint, const Style& style) {
    if (mesh.indexes.empty()) return;
    const auto first = static_cast<std::uint32_t>(_mesh.vertices.size());
    const Vector2 right = toScreen[0], up = toScreen[1], origin = toScreen[3];
    const bool isTinted = tint != Color::White;

    Vector2 min(INFINITY), max(-INFINITY);
    for (const FlatVertex& vertex : mesh.vertices) {
        const Vector2 position = origin + right * vertex.position.x + up * vertex.position.y;
        min = glm::min(min, position);
        max = glm::max(max, position);
        _mesh.vertices.push_back(
            {position, vertex.uv, isTinted ? Pixel::From(vertex.color.ToColor() * tint) : vertex.color});
    }
    // The bounds are known only after the vertices were added, so a clipped mesh is taken back
    // here, before it has indexes or a batch.
    if (!style.clip.Overlaps(Rect::Between(min, max))) return _mesh.vertices.resize(first);

    if (_batches.empty() || _batches.back().style != style) _batches.push_back({style, _mesh.indexes.size(), 0});
    _batches.back().indexCount += mesh.indexes.size();
    // Indexes count from the mesh's own first vertex: after 4 earlier vertices, 2 becomes 6.
    for (const std::uint32_t index : mesh.indexes) _mesh.indexes.push_back(first + index);
}

void DrawList::Clear() {
    _mesh.Clear();
    _batches.clear();
}

}  // namespace Engine
