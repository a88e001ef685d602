/*
 * Asks the enabled colliders in turn, passing the nearest distance so far as the limit for the
 * next.
 */
#include "engine/physics/Physics.h"

namespace Engine {

std::optional<RaycastHit> Physics::Raycast(const Ray& ray, float maxDistance, std::uint32_t layerMask) {
    std::optional<RaycastHit> nearest;
    for (Collider* collider : Collider::GetAll()) {
        // Layer n is bit n of the mask, so the default mask skips layer 2.
        if (!((layerMask >> collider->GetSceneObject().GetLayer()) & 1u)) continue;
        std::optional<RaycastHit> hit = collider->Raycast(ray, nearest ? nearest->distance : maxDistance);
        if (hit && (!nearest || hit->distance < nearest->distance)) nearest = std::move(hit);
    }
    return nearest;
}

}  // namespace Engine
