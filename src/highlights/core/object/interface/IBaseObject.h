/*
 * Lets a caller place an object without knowing whether it stores the pose, applies it at once or
 * ignores it.
 */
#pragma once

#include "engine/core/Maths.h"

namespace Tovarin::Qor::Highlights::Core::Object::Interface {

/// Something that takes a pose.
class IBaseObject {
public:
    virtual ~IBaseObject() = default;

    virtual void SetPosition(Engine::Vector3 position) = 0;
    virtual void SetRotation(Engine::Rotation rotation) = 0;
};

}  // namespace Tovarin::Qor::Highlights::Core::Object::Interface
