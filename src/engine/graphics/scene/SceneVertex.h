#pragma once

#include <array>
#include <cstdint>

#include "engine/core/Maths.h"

namespace Engine {

/// One vertex as the 3D shader takes it.
struct SceneVertex {
    Vector3 position;
    Vector3 normal;
    Vector2 uv;
    Vector2 lightmapUv;
    std::array<std::uint8_t, 4> color{255, 255, 255, 255};
    std::array<std::uint8_t, 4> bones{};
    Vector4 weights{0};

    /// Describes the layout to the bound vertex array, for the bound buffer. Needs a window.
    static void DescribeLayout();
};

}  // namespace Engine
