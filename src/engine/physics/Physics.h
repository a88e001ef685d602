#pragma once

#include <cstdint>
#include <limits>
#include <optional>

#include "engine/physics/Collider.h"

namespace Engine {

/// Ray casts against the 3D colliders.
class Physics {
public:
    static constexpr int IgnoreRaycastLayer = 2;

    /// Every layer but "Ignore Raycast".
    static constexpr std::uint32_t DefaultRaycastLayers = ~(1u << IgnoreRaycastLayer);

    /// The nearest collider that `ray` meets within `maxDistance`, on a layer of `layerMask`.
    static std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance = std::numeric_limits<float>::infinity(),
                                             std::uint32_t layerMask = DefaultRaycastLayers);
};

}  // namespace Engine
