/*
 * Casts a 2D ray against a disc that stays round under uneven scale. `CrossWorld` replaces the
 * inherited cast: it shifts and shrinks the world so that the disc has radius 1 at the origin,
 * lets `CrossLocal` solve that case, and scales the result back.
 */
#include "engine/physics/CircleCollider2D.h"

#include <algorithm>
#include <cmath>

#include "engine/core/FieldList.h"

namespace Engine {
namespace {

const Registration<CircleCollider2D> CircleCollider2DRegistration;

}  // namespace

void CircleCollider2D::ListFields(FieldList& fields) {
    Collider2D::ListFields(fields);
    fields.Add("radius", _radius);
}

// About the origin with radius 1 and a direction of length 1; inside, the ray meets it at step 0.
std::optional<Collider2D::Crossing> CircleCollider2D::CrossLocal(Vector2 origin, Vector2 direction) const {
    if (glm::dot(origin, origin) <= 1) return Crossing{0, -direction};
    const float along = -glm::dot(origin, direction);
    // Squared distance from the centre to the ray's line. From (-3, 0) along (1, 0), `along` is 3
    // and `apart` 0, so the edge is 3 - 1 = 2 steps away.
    const float apart = glm::dot(origin, origin) - along * along;
    if (apart > 1) return std::nullopt;
    const float steps = along - std::sqrt(1 - apart);
    // The disc lies behind the start.
    if (steps < 0) return std::nullopt;
    return Crossing{steps, origin + direction * steps};
}

std::optional<RaycastHit2D> CircleCollider2D::CrossWorld(Vector2 origin, Vector2 direction) {
    const glm::mat3 toWorld = GetPlaneToWorld();
    const float radius =
        std::abs(_radius) * std::max(glm::length(Vector2(toWorld[0])), glm::length(Vector2(toWorld[1])));
    // Also keeps the division below from meeting a radius of 0.
    if (!(radius > 0)) return std::nullopt;
    const Vector2 center(toWorld * Vector3(GetOffset(), 1));
    const std::optional<Crossing> crossing = CrossLocal((origin - center) / radius, direction);
    if (!crossing) return std::nullopt;
    const float distance = crossing->steps * radius;
    return RaycastHit2D{Share(this), origin + direction * distance, Normalized(crossing->normal), distance};
}

}  // namespace Engine
