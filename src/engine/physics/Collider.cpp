#include "engine/physics/Collider.h"

#include <algorithm>
#include <vector>

#include "engine/scene/Transform.h"

namespace Engine {
namespace {

std::vector<Collider*>& Enabled() {
    static std::vector<Collider*> colliders;
    return colliders;
}

}  // namespace

SceneObject& RaycastHit::GetSceneObject() const {
    return collider->GetSceneObject();
}

std::optional<RaycastHit> Collider::Raycast(const Ray& ray, float maxDistance) {
    if (!IsActiveAndEnabled() || !(maxDistance >= 0)) return std::nullopt;
    std::optional<RaycastHit> hit = CrossWorld(ray);
    if (!hit || !(hit->distance <= maxDistance)) return std::nullopt;
    return hit;
}

std::span<Collider* const> Collider::GetAll() {
    return Enabled();
}

// A point on the ray is origin + t × direction in both spaces, since the map between them is linear: the steps in the
// object's space are the distance in the world's.
std::optional<RaycastHit> Collider::CrossWorld(const Ray& ray) {
    const Matrix toLocal = GetTransform().GetWorldToLocal();
    const std::optional<Crossing> crossing =
        CrossLocal(TransformPoint(toLocal, ray.origin), TransformVector(toLocal, ray.direction));
    if (!crossing) return std::nullopt;
    const Vector3 normal = glm::transpose(glm::mat3(toLocal)) * crossing->normal;
    return RaycastHit{Share(this), ray.GetPoint(crossing->steps), Normalized(normal), crossing->steps};
}

void Collider::OnEnable() {
    Enabled().push_back(this);
}

void Collider::OnDisable() {
    std::erase(Enabled(), this);
}

}  // namespace Engine
