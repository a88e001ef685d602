/*
 * Turns a square grid of heights into a triangle mesh and answers height queries from the same
 * samples. Setters and field changes only mark the mesh stale; `GetMesh` rebuilds it on the next
 * request. New heights pass `CheckGrid` whether they come from code or from fields, and the
 * indexing elsewhere relies on that check. Terrains add themselves to a shared list when enabled
 * and leave it when disabled.
 */
#include "engine/graphics/scene/Terrain.h"

#include <fmt/format.h>
#include <cmath>
#include <stdexcept>
#include <utility>

#include "engine/core/FieldList.h"
#include "engine/scene/Transform.h"

namespace Engine {
namespace {

const Registration<Terrain> TerrainRegistration;

std::vector<Terrain*>& Terrains() {
    static std::vector<Terrain*> terrains;
    return terrains;
}

// A resolution of 3 needs 9 heights. The lower limit is tested first, so a negative resolution
// never reaches the unsigned casts.
void CheckGrid(int resolution, std::size_t count) {
    if (resolution < 2 || count != static_cast<std::size_t>(resolution) * static_cast<std::size_t>(resolution))
        throw std::invalid_argument(
            fmt::format("a terrain of resolution {} needs {}² heights, not {}", resolution, resolution, count));
}

}  // namespace

std::span<Terrain* const> Terrain::GetAll() {
    return Terrains();
}

void Terrain::SetSize(Vector3 size) {
    _size = size;
    _isMeshStale = true;
}

void Terrain::SetHeights(int resolution, std::vector<float> heights) {
    // Checked before a member changes, so a throw leaves the old grid whole.
    CheckGrid(resolution, heights.size());
    _resolution = resolution;
    _heights = std::move(heights);
    _isMeshStale = true;
}

float Terrain::HeightAt(int x, int z) const {
    // Rows run along x: with resolution 3, sample (1, 2) is at index 2 × 3 + 1 = 7.
    return _heights[static_cast<std::size_t>(z) * _resolution + x] * _size.y;
}

float Terrain::SampleHeight(Vector3 worldPoint) const {
    const Vector3 origin = GetTransform().GetPosition();
    const float cells = static_cast<float>(_resolution - 1);
    // Converts to cell units: with resolution 3 and a width of 100, a point 25 from the origin has
    // u = 0.5.
    const float u = (worldPoint.x - origin.x) / _size.x * cells, v = (worldPoint.z - origin.z) / _size.z * cells;
    // Written as a negation so that NaN, as from 0 / 0 with a size of 0, also takes this way out.
    if (!(u >= 0 && u <= cells && v >= 0 && v <= cells)) return origin.y;
    // On the far edge u equals the cell count, so x is held back to keep x + 1 in the grid: at
    // resolution 3, u = 2 gives x = 1 and fx = 1.
    const int x = std::min(static_cast<int>(u), _resolution - 2), z = std::min(static_cast<int>(v), _resolution - 2);
    const float fx = u - static_cast<float>(x), fz = v - static_cast<float>(z);
    const float near = std::lerp(HeightAt(x, z), HeightAt(x + 1, z), fx);
    const float far = std::lerp(HeightAt(x, z + 1), HeightAt(x + 1, z + 1), fx);
    return origin.y + std::lerp(near, far, fz);
}

const Ref<Mesh>& Terrain::GetMesh() {
    if (!_mesh) {
        _mesh = Make<Mesh>();
        _mesh->SetName("Terrain");
    }
    // The same mesh object is refilled on a rebuild, so holders of the reference see the new
    // shape.
    if (!std::exchange(_isMeshStale, false)) return _mesh;
    Mesh& mesh = *_mesh;
    const int count = _resolution;
    const float cells = static_cast<float>(count - 1);
    mesh.positions.clear(), mesh.uvs.clear(), mesh.lightmapUvs.clear(), mesh.colors.clear();
    for (int z = 0; z < count; ++z)
        for (int x = 0; x < count; ++x) {
            const Vector2 uv{static_cast<float>(x) / cells, static_cast<float>(z) / cells};
            mesh.positions.emplace_back(uv.x * _size.x, HeightAt(x, z), uv.y * _size.z);
            mesh.uvs.push_back(uv);
            mesh.lightmapUvs.push_back(uv);
        }
    std::vector<std::int32_t> triangles;
    triangles.reserve(static_cast<std::size_t>(count - 1) * (count - 1) * 6);
    for (int z = 0; z + 1 < count; ++z)
        for (int x = 0; x + 1 < count; ++x) {
            // At resolution 3, cell (1, 0) has a = 1, b = 2, c = 4, d = 5, giving triangles 1-4-2
            // and 2-4-5.
            const std::int32_t a = z * count + x, b = a + 1, c = a + count, d = c + 1;
            // Clockwise seen from above.
            triangles.insert(triangles.end(), {a, c, b, b, c, d});
        }
    mesh.SetSubMeshCount(1);
    mesh.normals.clear();
    mesh.SetTriangles(0, std::move(triangles));
    // Comes last because normals are worked out from the positions and triangles set above.
    mesh.RecalculateNormals();
    return _mesh;
}

void Terrain::ListFields(FieldList& fields) {
    Behaviour::ListFields(fields);
    fields.Add("size", _size).Add("resolution", _resolution).Add("heights", _heights).Add("material", _material);
    fields.Add("lightmapIndex", _lightmapIndex).Add("lightmapScaleOffset", _lightmapScaleOffset);
}

void Terrain::OnFieldsChanged() {
    Behaviour::OnFieldsChanged();
    // Loaded fields bypass `SetHeights`, so resolution and heights are matched here before
    // anything indexes them.
    CheckGrid(_resolution, _heights.size());
    _isMeshStale = true;
}

void Terrain::OnEnable() {
    Terrains().push_back(this);
}

void Terrain::OnDisable() {
    std::erase(Terrains(), this);
}

}  // namespace Engine
