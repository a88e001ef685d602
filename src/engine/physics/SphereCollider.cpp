/*
 * Finds where a ray first meets a ball by moving the ray into a space where the ball is the unit
 * sphere about the origin. `CrossWorld` makes that change and turns the answer of `CrossLocal`
 * back into world units.
 */
#include "engine/physics/SphereCollider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/FieldList.h"
#include "engine/scene/Transform.h"

namespace Engine {
namespace {

const Registration<SphereCollider> SphereColliderRegistration;

float LargestScale(const Matrix& matrix) {
    return std::max(
        {glm::length(Vector3(matrix[0])), glm::length(Vector3(matrix[1])), glm::length(Vector3(matrix[2]))});
}

}  // namespace

void SphereCollider::ListFields(FieldList& fields) {
    Collider::ListFields(fields);
    fields.Add("center", _center).Add("radius", _radius);
}

// About the origin with radius 1 and a direction of length 1.
std::optional<Collider::Crossing> SphereCollider::CrossLocal(Vector3 origin, Vector3 direction) const {
    // Steps to the point of the ray's line nearest the centre; `apart` is that point's squared
    // distance. From (0, 0, -3) along +z, `along` is 3, `apart` 0 and `steps` 2.
    const float along = -glm::dot(origin, direction);
    const float apart = glm::dot(origin, origin) - along * along;
    // A ray that starts inside or on the ball hits nothing.
    if (glm::dot(origin, origin) <= 1 || apart > 1) return std::nullopt;
    const float steps = along - std::sqrt(1 - apart);
    if (steps <= 0) return std::nullopt;
    return Crossing{steps, origin + direction * steps};
}

std::optional<RaycastHit> SphereCollider::CrossWorld(const Ray& ray) {
    const Matrix& toWorld = GetTransform().GetLocalToWorld();
    const float radius = std::abs(_radius) * LargestScale(toWorld);
    // Negated so that a NaN radius misses too.
    if (!(radius > 0)) return std::nullopt;
    const Vector3 center = TransformPoint(toWorld, _center);
    // Only the origin is divided, so the direction keeps its length and the steps count radii: 2
    // steps at radius 3 are a distance of 6.
    const std::optional<Crossing> crossing = CrossLocal((ray.origin - center) / radius, ray.direction);
    if (!crossing) return std::nullopt;
    const float distance = crossing->steps * radius;
    return RaycastHit{Share(this), ray.GetPoint(distance), Normalized(crossing->normal), distance};
}

}  // namespace Engine
