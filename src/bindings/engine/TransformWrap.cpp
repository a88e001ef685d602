#include "bindings/Unit.h"
#include "bindings/engine/Space.h"
#include "engine/scene/Transform.h"

namespace Bindings {
namespace {

using Self = Transform&;

Transform* TransformOf(const SceneObject* object) {
    return object ? &object->GetTransform() : nullptr;
}

void SetParent(Self self, Transform* parent, bool keepWorldPosition) {
    self.GetSceneObject().SetParent(parent ? &parent->GetSceneObject() : nullptr, keepWorldPosition);
}

void DetachChildren(Self self) {
    for (const Ref<SceneObject>& child : std::vector(self.GetSceneObject().GetChildren()))
        if (Alive(child)) child->SetParent(nullptr);
}

void Move(Self self, Vector3 offset, Space space) {
    self.SetPosition(self.GetPosition() + (space == Space::Local ? self.GetRotation() * offset : offset));
}

void Turn(Self self, Vector3 angles, Space space) {
    const Rotation turn = FromAngles(angles);
    self.SetRotation(space == Space::Local ? self.GetRotation() * turn : turn * self.GetRotation());
}

void TurnAround(Self self, Vector3 point, Vector3 axis, float angle) {
    const Rotation turn = AroundAxis(angle, axis);
    self.SetPosition(point + turn * (self.GetPosition() - point));
    self.SetRotation(turn * self.GetRotation());
}

}  // namespace

BRASCA_UNIT(Engine_TransformWrap) {
    lua.Class<Transform, Component>("Transform")
        .Method("SetParent", SetParent, Defaults(true))
        .Method(
            "FindChild",
            [](Self self, std::string_view path) { return TransformOf(self.GetSceneObject().FindChild(path).get()); })
        .Method("GetChild", [](Self self, int index) { return TransformOf(&self.GetSceneObject().GetChild(index)); })
        .Method("IsWithin",
                [](Self self, Self other) { return self.GetSceneObject().IsWithin(other.GetSceneObject()); })
        .Method("DetachChildren", DetachChildren)
        .Method("GetSiblingIndex", [](Self self) { return self.GetSceneObject().GetSiblingIndex(); })
        .Method("SetSiblingIndex", [](Self self, int index) { self.GetSceneObject().SetSiblingIndex(index); })
        .Method("MakeFirstSibling", [](Self self) { self.GetSceneObject().SetSiblingIndex(0); })
        .Method("MakeLastSibling", [](Self self) { self.GetSceneObject().MakeLastSibling(); })
        .Method("Move", Move, Defaults(Space::Local))
        .Method("Turn", Turn, Defaults(Space::Local))
        .Method("TurnAround", TurnAround)
        .Method("LookAt", &Transform::LookAt, Defaults(Axis::Up))
        .Method("ToWorldPoint", &Transform::ToWorldPoint)
        .Method("ToLocalPoint", &Transform::ToLocalPoint)
        .Method("ToWorldVector",
                [](Self self, Vector3 vector) { return TransformVector(self.GetLocalToWorld(), vector); })
        .Method("ToLocalVector",
                [](Self self, Vector3 vector) { return TransformVector(self.GetWorldToLocal(), vector); })
        .Method("ToWorldDirection", [](Self self, Vector3 direction) { return self.GetRotation() * direction; })
        .Method("ToLocalDirection",
                [](Self self, Vector3 direction) { return glm::conjugate(self.GetRotation()) * direction; })
        .Property("position", &Transform::GetPosition, &Transform::SetPosition)
        .Property("localPosition", &Transform::GetLocalPosition, &Transform::SetLocalPosition)
        .Property("rotation", &Transform::GetRotation, &Transform::SetRotation)
        .Property("localRotation", &Transform::GetLocalRotation, &Transform::SetLocalRotation)
        .Property("angles", &Transform::GetAngles, &Transform::SetAngles)
        .Property("localAngles", &Transform::GetLocalAngles, &Transform::SetLocalAngles)
        .Property("scale", &Transform::GetScale, &Transform::SetScale)
        .Property("localScale", &Transform::GetLocalScale, &Transform::SetLocalScale)
        .Property("right", &Transform::GetRight)
        .Property("up", &Transform::GetUp)
        .Property("forward", &Transform::GetForward)
        .Property(
            "parent", [](Self self) { return TransformOf(self.GetSceneObject().GetParent()); },
            [](Self self, Transform* parent) { SetParent(self, parent, true); })
        .Property("root", [](Self self) { return TransformOf(&self.GetSceneObject().GetRoot()); })
        .Property("childCount", [](Self self) { return self.GetSceneObject().GetChildCount(); });
}

}  // namespace Bindings
