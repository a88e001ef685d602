#include "highlights/object/Ball.h"

#include <cmath>
#include <numbers>

#include "engine/scene/Transform.h"

namespace Tovarin::Qor::Highlights::Object {
namespace {

const Registration<Ball> BallRegistration;

}  // namespace

void Ball::SetPosition(Vector3 newPosition) {
    Transform& transform = GetTransform();
    const Vector3 current = transform.GetPosition();
    const Vector3 travel{newPosition.x - current.x, 0, newPosition.z - current.z};
    const float distance = glm::length(newPosition - current);
    const float heightFactor = std::sqrt(std::sqrt(std::max(1 - std::min(newPosition.y, RotateFixWithHeight), 0.01f)));

    // A quarter turn about up, so that the top of the ball rolls toward the travel. Straight up or down there is no
    // axis, and the ball keeps its orientation.
    const Vector3 axis{travel.z, 0, -travel.x};
    if (glm::dot(axis, axis) > 0) {
        const float angle = rotateSpeed * (distance * heightFactor / std::numbers::pi_v<float> * 360);
        transform.SetRotation(Engine::AroundAxis(angle, glm::normalize(axis)) * transform.GetRotation());
    }
    transform.SetPosition(newPosition);
}

}  // namespace Tovarin::Qor::Highlights::Object
