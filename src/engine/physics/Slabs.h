#pragma once

#include <glm/glm.hpp>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

namespace Engine {

/// Where a ray enters a box about the origin, counted in steps of its direction, and the face it enters by.
template <int N>
struct SlabCrossing {
    float steps = 0;
    glm::vec<N, float> normal{0};
};

/// The ray enters the box with `halfSize` about the origin, or starts inside it (then the steps are 0 or fewer and the
/// normal faces back along the ray). Nothing when the ray misses, or the box lies behind it.
template <int N>
std::optional<SlabCrossing<N>> CrossSlabs(glm::vec<N, float> origin, glm::vec<N, float> direction,
                                          glm::vec<N, float> halfSize) {
    float enter = -std::numeric_limits<float>::infinity(), exit = std::numeric_limits<float>::infinity();
    int face = -1;
    for (int axis = 0; axis < N; ++axis) {
        if (direction[axis] == 0) {
            if (std::abs(origin[axis]) > halfSize[axis]) return std::nullopt;
            continue;
        }
        const float near = (-halfSize[axis] - origin[axis]) / direction[axis];
        const float far = (halfSize[axis] - origin[axis]) / direction[axis];
        if (std::min(near, far) > enter) enter = std::min(near, far), face = axis;
        exit = std::min(exit, std::max(near, far));
    }
    if (enter > exit || exit < 0 || face < 0) return std::nullopt;
    SlabCrossing<N> crossing{enter};
    crossing.normal[face] = direction[face] > 0 ? -1.0f : 1.0f;
    return crossing;
}

}  // namespace Engine
