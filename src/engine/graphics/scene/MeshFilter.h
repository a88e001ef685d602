#pragma once

#include "engine/graphics/scene/Mesh.h"
#include "engine/scene/Component.h"

namespace Engine {

/// Holds the mesh that a `MeshRenderer` on the same object draws.
class MeshFilter final : public Component {
public:
    const Ref<Mesh>& GetSharedMesh() const { return _mesh; }
    void SetSharedMesh(Ref<Mesh> mesh) { _mesh = std::move(mesh); }

    void ListFields(FieldList& fields) override;

protected:
    bool RunsInPreview() const override { return true; }

private:
    Ref<Mesh> _mesh;
};

}  // namespace Engine
