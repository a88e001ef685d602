#pragma once

#include <span>

#include "engine/graphics/scene/Mesh.h"
#include "engine/graphics/scene/Renderer.h"
#include "engine/scene/Transform.h"

namespace Engine {

/// Draws a mesh bent by bones: bone i of the mesh's weights is the transform at place i of the list. The bones are
/// usually objects of the same model, which an animation controller moves.
class SkinnedMeshRenderer final : public Renderer {
public:
    static constexpr int MostBones = 64;

    const Ref<Mesh>& GetSharedMesh() const { return _mesh; }
    void SetSharedMesh(Ref<Mesh> mesh) { _mesh = std::move(mesh); }

    /// Throws for more than `MostBones`.
    const std::vector<Ref<Transform>>& GetBones() const { return _bones; }
    void SetBones(std::vector<Ref<Transform>> bones);

    /// What the bounds are measured from; its own object when null.
    const Ref<Transform>& GetRootBone() const { return _rootBone; }
    void SetRootBone(Ref<Transform> bone) { _rootBone = std::move(bone); }

    /// For each bone, from the mesh's space into the world as the bones stand now. Missing bones leave the vertex where
    /// the mesh has it. Allocates nothing once the list has its size.
    std::span<const Matrix> ComputeSkin();

    Bounds GetBounds() const override;

    void ListFields(FieldList& fields) override;
    void OnFieldsChanged() override;

private:
    Ref<Mesh> _mesh;
    std::vector<Ref<Transform>> _bones;
    Ref<Transform> _rootBone;
    std::vector<Matrix> _skin;
};

}  // namespace Engine
