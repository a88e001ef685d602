#include "highlights/object/Player.h"

#include <cmath>

#include "engine/core/FieldList.h"
#include "engine/graphics/scene/Camera.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Transform.h"
#include "engine/system/display/Screen.h"
#include "framework/time/PlayingClock.h"

namespace Tovarin::Qor::Highlights::Object {
namespace {

const Registration<Player> PlayerRegistration;

/// Vector equality: closer than 1e-5.
bool SamePlace(Vector3 a, Vector3 b) {
    const Vector3 d = a - b;
    return glm::dot(d, d) < 1e-10f;
}

}  // namespace

void Player::SetPosition(Vector3 newPosition) {
    lastPosition = position;
    position = newPosition;
    if (SamePlace(position, lastPosition)) return;
    if (!clock) clock = Make<PlayingClock>();

    const float deltaTime = clock->GetDeltaTime();
    bool facesTravel = speed >= 0;
    // Scrubbing a preview backwards runs the route the other way.
    if (!Engine::FrameLoop::IsPlaying() && deltaTime < _lastDeltaTime) facesTravel = !facesTravel;
    _lastDeltaTime = deltaTime;

    Vector3 direction = facesTravel ? position - lastPosition : lastPosition - position;
    direction.y = 0;
    Transform& transform = GetTransform();
    if (glm::dot(direction, direction) > 0) {
        const Engine::Rotation facing = Engine::LookRotation(direction, Engine::Axis::Up);
        rotation = Engine::Slerp(Engine::Normalized(rotation), facing, Engine::Clamp01(deltaTime * rotateSpeed));
        transform.SetRotation(rotation);
    }
    transform.SetPosition(position);
}

bool Player::IsInShowRange(Vector3 point, Vector2 screenSize) const {
    // Comparisons with what is not a number fail, so such a point is out of range.
    return point.x >= showRangeMin.x && point.x <= screenSize.x + showRangeMax.x && point.y >= showRangeMin.y &&
           point.y <= screenSize.y + showRangeMax.y;
}

void Player::ListFields(FieldList& fields) {
    AnimationObject::ListFields(fields);
    fields.Add("mainCamera", mainCamera).Add("playerObject", playerObject);
    fields.Add("showRangeMin", showRangeMin).Add("showRangeMax", showRangeMax);
}

void Player::Step() {
    AnimationObject::Step();
    if (!Alive(mainCamera) || !Alive(playerObject)) return;
    const Vector3 point = mainCamera->WorldToScreenPoint(GetTransform().GetPosition());
    // The screen's, not the camera's: a camera may draw on part of it only.
    const Vector2 screen{Engine::Screen::GetWidth(), Engine::Screen::GetHeight()};
    const bool isInside = IsInShowRange(point, screen);
    if (isInside != playerObject->IsActiveInHierarchy()) playerObject->SetActive(isInside);
}

}  // namespace Tovarin::Qor::Highlights::Object
