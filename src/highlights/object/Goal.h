#pragma once

#include "highlights/core/object/AnimationObject.h"

namespace Tovarin::Qor::Highlights::Object {

/// A goal net: it stays where its template put it and only plays its actions.
class Goal : public Core::Object::AnimationObject {
public:
    void SetPosition(Vector3) override {}
    void SetRotation(Engine::Rotation) override {}

protected:
    void Step() override {}
};

}  // namespace Tovarin::Qor::Highlights::Object
