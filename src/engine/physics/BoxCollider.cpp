/*
 * Casts a ray against a box by shifting the ray so that the box is centred on the origin, then
 * running the slab test with half the size.
 */
#include "engine/physics/BoxCollider.h"

#include "engine/core/FieldList.h"
#include "engine/physics/Slabs.h"

namespace Engine {
namespace {

const Registration<BoxCollider> BoxColliderRegistration;

}  // namespace

void BoxCollider::ListFields(FieldList& fields) {
    Collider::ListFields(fields);
    fields.Add("center", _center).Add("size", _size);
}

std::optional<Collider::Crossing> BoxCollider::CrossLocal(Vector3 origin, Vector3 direction) const {
    const std::optional<SlabCrossing<3>> crossing = CrossSlabs<3>(origin - _center, direction, glm::abs(_size) * 0.5f);
    // Zero or negative steps count as a miss.
    if (!crossing || crossing->steps <= 0) return std::nullopt;
    return Crossing{crossing->steps, crossing->normal};
}

}  // namespace Engine
