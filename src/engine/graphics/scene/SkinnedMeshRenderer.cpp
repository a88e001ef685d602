#include "engine/graphics/scene/SkinnedMeshRenderer.h"

#include <fmt/format.h>
#include <stdexcept>

#include "engine/core/FieldList.h"
#include "engine/scene/SceneObject.h"

namespace Engine {
namespace {

const Registration<SkinnedMeshRenderer> SkinnedMeshRendererRegistration;

}  // namespace

void SkinnedMeshRenderer::SetBones(std::vector<Ref<Transform>> bones) {
    if (bones.size() > MostBones)
        throw std::invalid_argument(
            fmt::format("a skinned mesh takes at most {} bones, not {}", MostBones, bones.size()));
    _bones = std::move(bones);
}

std::span<const Matrix> SkinnedMeshRenderer::ComputeSkin() {
    const std::size_t count = _bones.size();
    _skin.resize(count);
    if (!Alive(_mesh)) return _skin;
    // A bone that is missing keeps its vertices in the mesh's space, placed where this object is.
    const Matrix& own = GetTransform().GetLocalToWorld();
    const std::span<const Matrix> bindPoses = _mesh->bindPoses;
    for (std::size_t i = 0; i < count; ++i) {
        const Transform* bone = _bones[i].get();
        if (!Alive(bone) || i >= bindPoses.size())
            _skin[i] = own;
        else
            _skin[i] = bone->GetLocalToWorld() * bindPoses[i];
    }
    return _skin;
}

Bounds SkinnedMeshRenderer::GetBounds() const {
    if (!Alive(_mesh)) return {};
    const Transform& root = Alive(_rootBone) ? *_rootBone : GetTransform();
    // The pose moves the vertices about the root; half again of the resting size leaves room for a stride or a dive.
    Bounds bounds = _mesh->GetBounds();
    bounds.extents *= 1.5f;
    if (Alive(_rootBone)) bounds.center = Vector3(0);
    return bounds.Transformed(root.GetLocalToWorld());
}

void SkinnedMeshRenderer::ListFields(FieldList& fields) {
    Renderer::ListFields(fields);
    fields.Add("mesh", _mesh).Add("bones", _bones).Add("rootBone", _rootBone);
}

void SkinnedMeshRenderer::OnFieldsChanged() {
    Renderer::OnFieldsChanged();
    if (_bones.size() > MostBones)
        throw std::invalid_argument(
            fmt::format("a skinned mesh takes at most {} bones, not {}", MostBones, _bones.size()));
}

}  // namespace Engine
