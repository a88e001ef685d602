/*
 * Bakes a group of meshes into one at start. It walks the mesh filters from its own object down,
 * switches their renderers off, collects mesh, matrix and material, then puts the result on its
 * own filter, renderer and, if present, collider.
 */
#include "highlights/utils/CombineMesh.h"

#include "engine/graphics/scene/MeshRenderer.h"
#include "engine/physics/MeshCollider.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace {

using namespace Engine;

const Registration<CombineMesh> CombineMeshRegistration;

}  // namespace

std::vector<const Type*> CombineMesh::GetRequiredComponents() const {
    return {&TypeOf<MeshFilter>(), &TypeOf<MeshRenderer>()};
}

void CombineMesh::Start() {
    const SceneObject& own = GetSceneObject();
    // Parts are placed in the own object's space: into the world by their own matrix, then out of it by ours.
    const Matrix worldToLocal = GetTransform().GetWorldToLocal();
    std::vector<CombineInstance> parts;
    std::vector<Ref<Material>> materials;
    // The own filter is among these, so its original mesh is collected before the combined one
    // replaces it below.
    for (const Ref<MeshFilter>& filter : own.GetComponentsInChildren<MeshFilter>()) {
        const Ref<MeshRenderer> renderer = filter->GetComponent<MeshRenderer>();
        if (!renderer) continue;
        renderer->SetEnabled(false);
        if (!Alive(filter->GetSharedMesh())) continue;
        parts.push_back({filter->GetSharedMesh(), 0, worldToLocal * filter->GetTransform().GetLocalToWorld()});
        // Pushed in step with `parts`, so that material i belongs to sub-mesh i; a part skipped
        // above must add to neither list.
        materials.push_back(renderer->GetSharedMaterial());
    }

    const auto combined = Make<Mesh>();
    combined->SetName(std::string(CombinedName));
    combined->Combine(parts, false);
    GetComponent<MeshFilter>()->SetSharedMesh(combined);
    const Ref<MeshRenderer> renderer = GetComponent<MeshRenderer>();
    renderer->SetSharedMaterials(std::move(materials));
    // The loop has switched this renderer off along with the others.
    renderer->SetEnabled(true);
    if (const Ref<MeshCollider> collider = GetComponent<MeshCollider>()) collider->SetSharedMesh(combined);
}
