/*
 * Casts a 2D ray against a rectangle centred on the collider's offset, using the slab test.
 */
#include "engine/physics/BoxCollider2D.h"

#include "engine/core/FieldList.h"
#include "engine/physics/Slabs.h"

namespace Engine {
namespace {

const Registration<BoxCollider2D> BoxCollider2DRegistration;

}  // namespace

void BoxCollider2D::ListFields(FieldList& fields) {
    Collider2D::ListFields(fields);
    fields.Add("size", _size);
}

std::optional<Collider2D::Crossing> BoxCollider2D::CrossLocal(Vector2 origin, Vector2 direction) const {
    const auto crossing = CrossSlabs<2>(origin - GetOffset(), direction, glm::abs(_size) * 0.5f);
    if (!crossing) return std::nullopt;
    // Steps of zero or less are passed on, because `Collider2D::CrossWorld` turns them into a hit
    // at distance 0.
    return Crossing{crossing->steps, crossing->normal};
}

}  // namespace Engine
