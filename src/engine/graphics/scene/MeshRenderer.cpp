/*
 * Takes the world bounds from the mesh of the filter on the same object, and names that filter as
 * a required component.
 */
#include "engine/graphics/scene/MeshRenderer.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace Engine {
namespace {

const Registration<MeshRenderer> MeshRendererRegistration;

}  // namespace

Bounds MeshRenderer::GetBounds() const {
    const auto filter = GetSceneObject().GetComponent<MeshFilter>();
    // Without a filter or a living mesh the bounds are empty.
    if (!filter || !Alive(filter->GetSharedMesh())) return {};
    return filter->GetSharedMesh()->GetBounds().Transformed(GetTransform().GetLocalToWorld());
}

std::vector<const Type*> MeshRenderer::GetRequiredComponents() const {
    return {&TypeOf<MeshFilter>()};
}

}  // namespace Engine
