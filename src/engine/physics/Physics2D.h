#pragma once

#include <cstdint>
#include <limits>
#include <optional>

#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics.h"

namespace Engine {

/// Ray casts against the 2D colliders, in the world's XY plane.
class Physics2D {
public:
    /// The nearest collider met by the ray from `origin` along `direction` within `distance`, on a layer of
    /// `layerMask`. Nothing for a direction of length 0.
    static std::optional<RaycastHit2D> Raycast(Vector2 origin, Vector2 direction,
                                               float distance = std::numeric_limits<float>::infinity(),
                                               std::uint32_t layerMask = Physics::DefaultRaycastLayers);
};

}  // namespace Engine
