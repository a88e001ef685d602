/*
 * Keeps the list of enabled 2D colliders and carries a ray through the cast they share. `Raycast`
 * filters by state and distance, `CrossWorld` takes the ray into the object's plane and back, and
 * the shape's own `CrossLocal` finds the edge.
 */
#include "engine/physics/Collider2D.h"

#include <algorithm>
#include <vector>

#include "engine/core/FieldList.h"
#include "engine/scene/Transform.h"

namespace Engine {
namespace {

std::vector<Collider2D*>& Enabled() {
    static std::vector<Collider2D*> colliders;
    return colliders;
}

}  // namespace

SceneObject& RaycastHit2D::GetSceneObject() const {
    return collider->GetSceneObject();
}

std::optional<RaycastHit2D> Collider2D::Raycast(Vector2 origin, Vector2 direction, float maxDistance) {
    // The negated comparison turns away a NaN distance as well as a negative one.
    if (!IsActiveAndEnabled() || !(maxDistance >= 0)) return std::nullopt;
    std::optional<RaycastHit2D> hit = CrossWorld(origin, direction);
    if (!hit || !(hit->distance <= maxDistance)) return std::nullopt;
    return hit;
}

std::span<Collider2D* const> Collider2D::GetAll() {
    return Enabled();
}

void Collider2D::ListFields(FieldList& fields) {
    Behaviour::ListFields(fields);
    fields.Add("offset", _offset);
}

std::optional<RaycastHit2D> Collider2D::CrossWorld(Vector2 origin, Vector2 direction) {
    const glm::mat3 toWorld = GetPlaneToWorld();
    // A scale of 0 flattens the shape and leaves no inverse to cast with.
    if (glm::determinant(toWorld) == 0) return std::nullopt;
    const glm::mat3 toLocal = glm::inverse(toWorld);
    // The 1 lets translation move the origin; the 0 keeps it off the direction. The direction is
    // not normalized again, so local steps equal world distance: at scale 2 it has length 0.5, and
    // an edge 1 unit away locally takes 2 steps.
    const std::optional<Crossing> crossing =
        CrossLocal(Vector2(toLocal * Vector3(origin, 1)), Vector2(toLocal * Vector3(direction, 0)));
    if (!crossing) return std::nullopt;
    const float distance = std::max(crossing->steps, 0.0f);
    // Normals go through the inverse transpose, which keeps them perpendicular to the edge under
    // uneven scale.
    const Vector2 normal =
        crossing->steps <= 0 ? -direction : Vector2(glm::transpose(toLocal) * Vector3(crossing->normal, 0));
    return RaycastHit2D{Share(this), origin + direction * distance, Normalized(normal), distance};
}

glm::mat3 Collider2D::GetPlaneToWorld() const {
    const Matrix& m = GetTransform().GetLocalToWorld();
    return glm::mat3(Vector3(m[0].x, m[0].y, 0), Vector3(m[1].x, m[1].y, 0), Vector3(m[3].x, m[3].y, 1));
}

void Collider2D::OnEnable() {
    Enabled().push_back(this);
}

void Collider2D::OnDisable() {
    std::erase(Enabled(), this);
}

}  // namespace Engine
