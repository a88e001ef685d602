#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/EngineObject.h"
#include "engine/core/Ray.h"
#include "engine/graphics/GpuHandle.h"

namespace Engine {

/// Up to four bones that move a vertex, and their shares, which add up to 1.
struct BoneWeight {
    void ListFields(FieldList& fields);
    bool operator==(const BoneWeight&) const = default;

    std::array<std::int32_t, 4> bones{};
    std::array<float, 4> weights{};
};

class Mesh;

/// One part of a combined mesh: which mesh, which of its sub-meshes, and where it goes.
struct CombineInstance {
    Ref<Mesh> mesh;
    int subMesh = 0;
    Matrix transform;
};

/// Triangles in 3D. Its vertex lists are all as long as `positions`, or empty. Each sub-mesh is a list of triangles
/// (three indexes each) drawn with a material of its own.
///
/// Change the lists, then call `OnFieldsChanged`, which checks them and says the GPU's copy is stale.
class Mesh final : public EngineObject {
public:
    std::vector<Vector3> positions;
    std::vector<Vector3> normals;
    std::vector<Vector2> uvs;

    /// Where each vertex lies in its lightmap.
    std::vector<Vector2> lightmapUvs;
    std::vector<Color> colors;
    std::vector<BoneWeight> boneWeights;

    /// For each bone, from the mesh's space into the bone's, as it stood when the mesh was bound to it.
    std::vector<Matrix> bindPoses;

    int GetSubMeshCount() const { return static_cast<int>(_subMeshes.size()); }
    void SetSubMeshCount(int count);

    /// Throws for an index out of range.
    std::span<const std::int32_t> GetTriangles(int subMesh) const;
    void SetTriangles(int subMesh, std::vector<std::int32_t> indexes);

    int GetVertexCount() const { return static_cast<int>(positions.size()); }

    /// In the mesh's own space.
    const Bounds& GetBounds() const { return _bounds; }

    /// Normals that average those of the faces about each vertex.
    void RecalculateNormals();

    /// Replaces what it holds by the parts, moved by their matrices. Merged, every part goes into one sub-mesh; else
    /// each part is a sub-mesh of its own, in order, and a part without a mesh gives an empty one. Lists that only some
    /// parts have are filled with zeros, white for colours.
    void Combine(std::span<const CombineInstance> parts, bool mergeSubMeshes = true);

    /// Changes whenever the mesh does.
    std::uint32_t GetVersion() const { return _version; }

    void ListFields(FieldList& fields) override;

    /// Throws when a list has the wrong length or an index points past the vertices.
    void OnFieldsChanged() override;

    /// For drawing: brings the GPU's copy up to date and binds its vertex array, whose indexes are 32 bits. Needs a
    /// window.
    void Bind();

    /// Where the sub-mesh's triangles start among the indexes that `Bind` bound.
    std::size_t GetFirstIndex(int subMesh) const { return _firstIndexes.at(static_cast<std::size_t>(subMesh)); }

protected:
    void Release() override;

private:
    void RecalculateBounds();
    void Upload();

    struct SubMesh {
        void ListFields(FieldList& fields);
        std::vector<std::int32_t> triangles;
    };

    std::vector<SubMesh> _subMeshes;
    Bounds _bounds;
    std::uint32_t _version = 0;

    std::uint32_t _uploadedVersion = 0;
    bool _isUploaded = false;
    std::vector<std::size_t> _firstIndexes;
    GpuHandle _layout{GpuHandle::Kind::VertexArray};
    GpuHandle _vertices{GpuHandle::Kind::Buffer};
    GpuHandle _indexes{GpuHandle::Kind::Buffer};
};

}  // namespace Engine
