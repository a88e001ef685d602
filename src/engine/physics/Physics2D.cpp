/*
 * Finds the nearest 2D hit by narrowing the allowed distance with each closer one.
 */
#include "engine/physics/Physics2D.h"

namespace Engine {

std::optional<RaycastHit2D> Physics2D::Raycast(Vector2 origin, Vector2 direction, float distance,
                                               std::uint32_t layerMask) {
    if (!(glm::dot(direction, direction) > 0)) return std::nullopt;
    // With length 1, steps along the ray are world distances: (3, 4) becomes (0.6, 0.8).
    direction = Normalized(direction);
    std::optional<RaycastHit2D> nearest;
    for (Collider2D* collider : Collider2D::GetAll()) {
        if (!((layerMask >> collider->GetSceneObject().GetLayer()) & 1u)) continue;
        std::optional<RaycastHit2D> hit = collider->Raycast(origin, direction, nearest ? nearest->distance : distance);
        // On equal distances the collider found first stays.
        if (hit && (!nearest || hit->distance < nearest->distance)) nearest = std::move(hit);
    }
    return nearest;
}

}  // namespace Engine
