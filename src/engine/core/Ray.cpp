/*
 * Grows, moves and ray-tests boxes kept as a center and half sizes.
 */
#include "engine/core/Ray.h"

#include <algorithm>
#include <limits>

namespace Engine {

void Bounds::Encapsulate(Vector3 point) {
    const Vector3 low = glm::min(GetMin(), point), high = glm::max(GetMax(), point);
    center = (low + high) * 0.5f;
    extents = (high - low) * 0.5f;
}

Bounds Bounds::Transformed(const Matrix& matrix) const {
    Bounds moved{TransformPoint(matrix, center), {}};
    // Each column is a box axis after the move; summing absolute values gives the farthest reach,
    // whatever the signs.
    for (int axis = 0; axis < 3; ++axis) moved.extents += glm::abs(Vector3(matrix[axis]) * extents[axis]);
    return moved;
}

float Bounds::Intersect(const Ray& ray) const {
    // Starting at 0 makes a ray that begins inside return 0, and a box wholly behind it miss.
    float enter = 0, leave = std::numeric_limits<float>::max();
    const Vector3 low = GetMin(), high = GetMax();
    for (int axis = 0; axis < 3; ++axis) {
        const float origin = ray.origin[axis], direction = ray.direction[axis];
        // A ray parallel to these faces never crosses them, and dividing could give NaN.
        if (direction == 0) {
            if (origin < low[axis] || origin > high[axis]) return -1;
            continue;
        }
        float near = (low[axis] - origin) / direction, far = (high[axis] - origin) / direction;
        if (near > far) std::swap(near, far);
        enter = std::max(enter, near);
        leave = std::min(leave, far);
        if (enter > leave) return -1;
    }
    return enter;
}

}  // namespace Engine
