/*
 * The setters store a pose and keep the one before it; Step then writes the stored pose to the
 * transform, so of several set within a frame the last is shown.
 */
#include "highlights/core/object/BaseObject.h"

#include "engine/core/FieldList.h"
#include "engine/scene/Transform.h"

namespace Tovarin::Qor::Highlights::Core::Object {

void BaseObject::SetPosition(Vector3 newPosition) {
    lastPosition = position;
    position = newPosition;
}

void BaseObject::SetRotation(Engine::Rotation newRotation) {
    lastRotation = rotation;
    rotation = newRotation;
}

void BaseObject::ListFields(FieldList& fields) {
    BaseMono::ListFields(fields);
    fields.Add("rotateSpeed", rotateSpeed).Add("position", position).Add("rotation", rotation);
    fields.Add("lastPosition", lastPosition).Add("lastRotation", lastRotation);
}

void BaseObject::Start() {
    BaseMono::Start();
    // Without this, the first Step would move the object away from where it was placed.
    position = lastPosition = GetTransform().GetPosition();
}

void BaseObject::Step() {
    Transform& transform = GetTransform();
    transform.SetRotation(Engine::Normalized(rotation));
    transform.SetPosition(position);
}

}  // namespace Tovarin::Qor::Highlights::Core::Object
