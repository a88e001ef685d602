/*
 * Holds the CPU side of a mesh: editing sub-meshes, deriving normals and bounds, joining meshes
 * and checking the result. Callers fill the public vertex lists, then OnFieldsChanged checks them
 * against positions, recomputes the bounds and raises _version. Bind compares that version with
 * the one it last uploaded, so a change that raises no version doesn't reach the GPU. SetTriangles
 * and Combine end in OnFieldsChanged themselves, while SetSubMeshCount and RecalculateNormals only
 * raise the version, as they leave positions and so the bounds alone.
 */
#include "engine/graphics/scene/Mesh.h"

#include <fmt/format.h>
#include <stdexcept>

#include "engine/core/FieldList.h"
#include "engine/core/Type.h"

namespace Engine {
namespace {

const Registration<Mesh> MeshRegistration;

// An empty list means the mesh lacks that attribute, so it passes for any number of vertices.
template <class T>
void CheckLength(const std::vector<T>& list, std::size_t vertices, const char* name) {
    if (!list.empty() && list.size() != vertices)
        throw std::invalid_argument(fmt::format("a mesh has {} vertices and {} {}", vertices, list.size(), name));
}

/// Appends a part's list, or fills the part's share when it has none and others do.
template <class T>
void Append(std::vector<T>& into, const std::vector<T>& from, std::size_t count, bool isWanted, const T& blank) {
    // No part has this list, so the combined one stays empty, which keeps it valid under
    // CheckLength.
    if (!isWanted) return;
    // Either branch adds exactly count entries, so the list stays in step with the combined
    // positions.
    if (from.size() == count)
        into.insert(into.end(), from.begin(), from.end());
    else
        into.insert(into.end(), count, blank);
}

}  // namespace

void BoneWeight::ListFields(FieldList& fields) {
    fields.Add("bone0", bones[0]).Add("bone1", bones[1]).Add("bone2", bones[2]).Add("bone3", bones[3]);
    fields.Add("weight0", weights[0]).Add("weight1", weights[1]).Add("weight2", weights[2]);
    fields.Add("weight3", weights[3]);
}

void Mesh::SubMesh::ListFields(FieldList& fields) {
    fields.Add("triangles", triangles);
}

// A negative count acts as 0. Growing adds sub-meshes without triangles, shrinking drops those at
// the end.
void Mesh::SetSubMeshCount(int count) {
    _subMeshes.resize(static_cast<std::size_t>(std::max(count, 0)));
    ++_version;
}

std::span<const std::int32_t> Mesh::GetTriangles(int subMesh) const {
    if (subMesh < 0 || subMesh >= GetSubMeshCount())
        throw std::out_of_range(fmt::format("mesh {} has no sub-mesh {}", GetName(), subMesh));
    return _subMeshes[static_cast<std::size_t>(subMesh)].triangles;
}

// An index past the end grows the mesh: setting sub-mesh 2 of an empty mesh makes three, the first
// two without triangles. Set positions first, as the new indexes are checked against them at once.
void Mesh::SetTriangles(int subMesh, std::vector<std::int32_t> indexes) {
    if (subMesh >= GetSubMeshCount()) SetSubMeshCount(subMesh + 1);
    if (subMesh < 0) throw std::out_of_range(fmt::format("mesh {} has no sub-mesh {}", GetName(), subMesh));
    _subMeshes[static_cast<std::size_t>(subMesh)].triangles = std::move(indexes);
    OnFieldsChanged();
}

// Sums the face normals at each vertex, then scales the sums to unit length. The cross product is
// as long as twice the triangle's area, so large faces weigh more than small ones. For a =
// (0,0,0), b = (0,1,0), c = (1,0,0) the face normal is (0,0,-1), towards a viewer who looks along
// +z.
void Mesh::RecalculateNormals() {
    normals.assign(positions.size(), Vector3(0));
    for (const SubMesh& subMesh : _subMeshes)
        for (std::size_t i = 0; i + 2 < subMesh.triangles.size(); i += 3) {
            const auto a = static_cast<std::size_t>(subMesh.triangles[i]);
            const auto b = static_cast<std::size_t>(subMesh.triangles[i + 1]);
            const auto c = static_cast<std::size_t>(subMesh.triangles[i + 2]);
            // Left-handed: clockwise seen from the front.
            const Vector3 face = glm::cross(positions[b] - positions[a], positions[c] - positions[a]);
            normals[a] += face, normals[b] += face, normals[c] += face;
        }
    for (Vector3& normal : normals) normal = Normalized(normal);
    ++_version;
}

// Builds the result in a mesh of its own and moves it over only at the end, so a part may name
// this very mesh.
void Mesh::Combine(std::span<const CombineInstance> parts, bool mergeSubMeshes) {
    bool hasNormals = false, hasUvs = false, hasLightmapUvs = false, hasColors = false;
    // A first pass finds which lists some part has, since earlier parts must already be padded
    // when only a later one has colours, say.
    for (const CombineInstance& part : parts) {
        if (!Alive(part.mesh)) continue;
        hasNormals |= !part.mesh->normals.empty();
        hasUvs |= !part.mesh->uvs.empty();
        hasLightmapUvs |= !part.mesh->lightmapUvs.empty();
        hasColors |= !part.mesh->colors.empty();
    }
    Mesh combined;
    combined._subMeshes.resize(mergeSubMeshes ? 1 : parts.size());
    for (std::size_t index = 0; index < parts.size(); ++index) {
        const CombineInstance& part = parts[index];
        if (!Alive(part.mesh) || part.subMesh < 0 || part.subMesh >= part.mesh->GetSubMeshCount()) continue;
        const Mesh& mesh = *part.mesh;
        // Counts the vertices already taken. After a part with 4 vertices, index 0 of the next
        // becomes 4. Each part brings its mesh's whole vertex list, even though only one
        // sub-mesh's triangles are used.
        const auto first = static_cast<std::int32_t>(combined.positions.size());
        const std::size_t count = mesh.positions.size();
        // The inverse transpose keeps normals at right angles to their surface under uneven scale:
        // stretching x by 2 halves a normal's x before it is normalized.
        const glm::mat3 turn = glm::transpose(glm::inverse(glm::mat3(part.transform)));
        for (const Vector3& position : mesh.positions)
            combined.positions.push_back(TransformPoint(part.transform, position));
        if (hasNormals) {
            if (mesh.normals.size() == count)
                for (const Vector3& normal : mesh.normals) combined.normals.push_back(Normalized(turn * normal));
            else
                combined.normals.insert(combined.normals.end(), count, Vector3(0));
        }
        Append(combined.uvs, mesh.uvs, count, hasUvs, Vector2(0));
        Append(combined.lightmapUvs, mesh.lightmapUvs, count, hasLightmapUvs, Vector2(0));
        Append(combined.colors, mesh.colors, count, hasColors, Color::White);
        auto& triangles = combined._subMeshes[mergeSubMeshes ? 0 : index].triangles;
        for (const std::int32_t vertex : mesh.GetTriangles(part.subMesh)) triangles.push_back(first + vertex);
    }
    positions = std::move(combined.positions);
    normals = std::move(combined.normals);
    uvs = std::move(combined.uvs);
    lightmapUvs = std::move(combined.lightmapUvs);
    colors = std::move(combined.colors);
    // Skinning data isn't combined, and the old weights would no longer match the new vertices.
    boneWeights.clear();
    bindPoses.clear();
    _subMeshes = std::move(combined._subMeshes);
    OnFieldsChanged();
}

void Mesh::ListFields(FieldList& fields) {
    fields.Add("positions", positions).Add("normals", normals).Add("uvs", uvs).Add("lightmapUvs", lightmapUvs);
    fields.Add("colors", colors).Add("boneWeights", boneWeights).Add("subMeshes", _subMeshes);
}

// Checks everything before it touches the bounds or the version, so when it throws, both stay as
// they were on entry.
void Mesh::OnFieldsChanged() {
    const std::size_t vertices = positions.size();
    CheckLength(normals, vertices, "normals");
    CheckLength(uvs, vertices, "texture coordinates");
    CheckLength(lightmapUvs, vertices, "lightmap coordinates");
    CheckLength(colors, vertices, "colours");
    CheckLength(boneWeights, vertices, "bone weights");
    for (const SubMesh& subMesh : _subMeshes) {
        if (subMesh.triangles.size() % 3 != 0)
            throw std::invalid_argument(fmt::format("a sub-mesh of mesh {} has a broken triangle", GetName()));
        for (const std::int32_t vertex : subMesh.triangles)
            if (vertex < 0 || static_cast<std::size_t>(vertex) >= vertices)
                throw std::invalid_argument(
                    fmt::format("mesh {} points to vertex {} of {}", GetName(), vertex, vertices));
    }
    RecalculateBounds();
    ++_version;
}

void Mesh::RecalculateBounds() {
    _bounds = {};
    if (positions.empty()) return;
    // Starts the box at a real vertex. From the default centre, a mesh far from its origin would
    // get a box stretched back to it.
    _bounds.center = positions.front();
    for (const Vector3& position : positions) _bounds.Encapsulate(position);
}

}  // namespace Engine
