#pragma once

#include "engine/graphics/scene/Mesh.h"
#include "engine/physics/Collider.h"

namespace Engine {

/// The triangles of a mesh, met from either side.
class MeshCollider final : public Collider {
public:
    const Ref<Mesh>& GetSharedMesh() const { return _mesh; }
    void SetSharedMesh(Ref<Mesh> mesh) { _mesh = std::move(mesh); }

    void ListFields(FieldList& fields) override;

private:
    std::optional<Crossing> CrossLocal(Vector3 origin, Vector3 direction) const override;

    Ref<Mesh> _mesh;
};

}  // namespace Engine
