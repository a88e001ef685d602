#pragma once

#include "highlights/core/object/AnimationObject.h"

namespace Tovarin::Qor::Highlights::Object {

/// The ball: it rolls along its route, spinning less the higher it flies.
class Ball : public Core::Object::AnimationObject {
public:
    /// The height at and above which the ball spins least.
    static constexpr float RotateFixWithHeight = 1.0f;

    /// Rolls the ball there at once.
    void SetPosition(Vector3 newPosition) override;
    void SetRotation(Engine::Rotation) override {}

protected:
    void Step() override {}
};

}  // namespace Tovarin::Qor::Highlights::Object
