/*
 * Casts a ray against a mesh by testing its triangles one by one and keeping the nearest crossing.
 * A test against the mesh's bounds comes first, so a ray that misses the box skips the triangles
 * altogether.
 */
#include "engine/physics/MeshCollider.h"

#include "engine/core/FieldList.h"
#include "engine/physics/Slabs.h"

namespace Engine {
namespace {

const Registration<MeshCollider> MeshColliderRegistration;

/// Below this a ray runs along the triangle's plane.
constexpr float Parallel = 1e-12f;

/// Steps along the ray to the triangle, and its normal as the mesh winds it.
std::optional<Collider::Crossing> CrossTriangle(Vector3 origin, Vector3 direction, Vector3 a, Vector3 b, Vector3 c) {
    const Vector3 ab = b - a, ac = c - a;
    const Vector3 across = glm::cross(direction, ac);
    const float determinant = glm::dot(ab, across);
    // The sign of the determinant tells which side the ray comes from; taking the absolute value
    // lets both sides be met.
    if (std::abs(determinant) < Parallel) return std::nullopt;
    const Vector3 fromA = origin - a;
    // u and v are the weights of b and c at the crossing. For a = (0, 0, 0), b = (1, 0, 0), c =
    // (0, 1, 0) and a ray from (0.25, 0.25, -1) along z, the determinant is -1, u and v are 0.25,
    // and steps is 1.
    const float u = glm::dot(fromA, across) / determinant;
    if (u < 0 || u > 1) return std::nullopt;
    const Vector3 up = glm::cross(fromA, ab);
    const float v = glm::dot(direction, up) / determinant;
    if (v < 0 || u + v > 1) return std::nullopt;
    const float steps = glm::dot(ac, up) / determinant;
    if (!(steps > 0)) return std::nullopt;
    // This normal is not of length 1; `Collider::CrossWorld` normalizes it after the change of
    // space.
    return Collider::Crossing{steps, glm::cross(ab, ac)};
}

}  // namespace

void MeshCollider::ListFields(FieldList& fields) {
    Collider::ListFields(fields);
    fields.Add("sharedMesh", _mesh);
}

std::optional<Collider::Crossing> MeshCollider::CrossLocal(Vector3 origin, Vector3 direction) const {
    if (!Alive(_mesh) || _mesh->GetVertexCount() == 0) return std::nullopt;
    const Bounds& bounds = _mesh->GetBounds();
    // Only whether the box is crossed matters here; its steps are not those of the surface inside.
    if (!CrossSlabs<3>(origin - bounds.center, direction, bounds.extents)) return std::nullopt;

    const std::vector<Vector3>& positions = _mesh->positions;
    std::optional<Crossing> nearest;
    for (int subMesh = 0; subMesh < _mesh->GetSubMeshCount(); ++subMesh) {
        const std::span<const std::int32_t> triangles = _mesh->GetTriangles(subMesh);
        // An incomplete triple at the end of the list is passed over.
        for (size_t i = 0; i + 2 < triangles.size(); i += 3) {
            const auto crossing = CrossTriangle(origin, direction, positions[triangles[i]], positions[triangles[i + 1]],
                                                positions[triangles[i + 2]]);
            if (crossing && (!nearest || crossing->steps < nearest->steps)) nearest = crossing;
        }
    }
    // Met from behind, the surface faces the ray.
    if (nearest && glm::dot(nearest->normal, direction) > 0) nearest->normal = -nearest->normal;
    return nearest;
}

}  // namespace Engine
