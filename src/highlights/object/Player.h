#pragma once

#include "highlights/core/object/AnimationObject.h"

namespace Engine {
class Camera;
}

namespace Tovarin::Qor::Highlights::Object {

/// A player: it walks its route, turning toward its travel, and shows `playerObject` only near the screen.
class Player : public Core::Object::AnimationObject {
public:
    /// Moves there at once and turns toward the travel; backwards when the speed is negative.
    void SetPosition(Vector3 newPosition) override;
    void SetRotation(Engine::Rotation) override {}

    /// Whether the screen point, in pixels, lies within the screen grown by the show range.
    bool IsInShowRange(Vector3 screenPoint, Vector2 screenSize) const;

    void ListFields(FieldList& fields) override;

    Ref<Engine::Camera> mainCamera;
    Ref<SceneObject> playerObject;
    /// How far left of and below the screen the player may be, and still be shown.
    Vector2 showRangeMin{-100, -100};
    /// How far right of and above it.
    Vector2 showRangeMax{100, 100};

protected:
    void Step() override;

private:
    float _lastDeltaTime = 0;
};

}  // namespace Tovarin::Qor::Highlights::Object
