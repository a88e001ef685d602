// The GPU side of `Mesh`, apart from its maths.
#include <GLES3/gl3.h>

#include <algorithm>

#include "engine/graphics/scene/Mesh.h"
#include "engine/graphics/scene/SceneVertex.h"

namespace Engine {
namespace {

// Maps 0..1 to 0..255 with rounding, so 0.5 gives 128. Shares outside the range are clamped first,
// as they would wrap in a byte.
std::uint8_t ToByte(float share) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(share, 0.0f, 1.0f) * 255));
}

// Bone numbers are stored in a byte: 300 becomes 255 instead of wrapping to 44.
std::uint8_t ToBone(std::int32_t bone) {
    return static_cast<std::uint8_t>(std::clamp(bone, 0, 255));
}

}  // namespace

void Mesh::Bind() {
    RequireAlive();
    // Bound before the version test, since the caller needs it either way and Upload records its
    // layout and index buffer in it.
    glBindVertexArray(_layout.Get());
    // Both versions start at 0, so the flag is what makes a fresh mesh upload the first time.
    if (_isUploaded && _uploadedVersion == _version) return;
    Upload();
    _isUploaded = true;
    _uploadedVersion = _version;
}

// Interleaves the separate lists into one vertex buffer and joins all sub-meshes into one index
// buffer. A list that is not empty is read at every vertex, so it must be as long as positions.
void Mesh::Upload() {
    std::vector<SceneVertex> vertices(positions.size());
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        SceneVertex& vertex = vertices[i];
        vertex.position = positions[i];
        if (!normals.empty()) vertex.normal = normals[i];
        if (!uvs.empty()) vertex.uv = uvs[i];
        if (!lightmapUvs.empty()) vertex.lightmapUv = lightmapUvs[i];
        if (!colors.empty()) {
            const Color& color = colors[i];
            vertex.color = {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
        }
        if (!boneWeights.empty()) {
            const BoneWeight& weight = boneWeights[i];
            for (std::size_t k = 0; k < 4; ++k) vertex.bones[k] = ToBone(weight.bones[k]);
            vertex.weights = {weight.weights[0], weight.weights[1], weight.weights[2], weight.weights[3]};
        }
    }
    std::vector<std::uint32_t> indexes;
    _firstIndexes.clear();
    for (const SubMesh& subMesh : _subMeshes) {
        // Sub-meshes with 6 and 3 indexes start at 0 and 6.
        _firstIndexes.push_back(indexes.size());
        indexes.insert(indexes.end(), subMesh.triangles.begin(), subMesh.triangles.end());
    }
    glBindBuffer(GL_ARRAY_BUFFER, _vertices.Get());
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(SceneVertex)), vertices.data(),
                 GL_STATIC_DRAW);
    // Vertex attributes refer to the buffer bound at the time, so the vertex buffer must be bound
    // before this.
    SceneVertex::DescribeLayout();
    // The vertex array remembers this binding, so later calls to Bind need only bind the array.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indexes.Get());
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indexes.size() * sizeof(std::uint32_t)),
                 indexes.data(), GL_STATIC_DRAW);
}

void Mesh::Release() {
    EngineObject::Release();
    for (GpuHandle* handle : {&_layout, &_vertices, &_indexes}) handle->Reset();
}

}  // namespace Engine
