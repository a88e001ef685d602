/*
 * Binds Transform to scripts, both as an object's position, rotation and scale and as its place in
 * the scene tree. Tree calls go through the transform's SceneObject, and their results come back
 * by way of TransformOf, so a script deals in transforms throughout. Moves and turns are worked
 * out here from the world position and rotation and written back through the Transform setters.
 */
#include "bindings/Unit.h"
#include "bindings/engine/Space.h"
#include "engine/scene/Transform.h"

namespace Bindings {
namespace {

using Self = Transform&;

// Takes a pointer so that a lookup with no result, such as FindChild on an unknown path, comes
// back to the script as null instead of being dereferenced.
Transform* TransformOf(const SceneObject* object) {
    return object ? &object->GetTransform() : nullptr;
}

// A null parent is valid and is passed on as no parent. The parent property comes here with
// keepWorldPosition true, which is also the method's default, so both ways of setting a parent
// agree.
void SetParent(Self self, Transform* parent, bool keepWorldPosition) {
    self.GetSceneObject().SetParent(parent ? &parent->GetSceneObject() : nullptr, keepWorldPosition);
}

void DetachChildren(Self self) {
    // Walks a copy of the child list, because SetParent can change the real one and upset the
    // iterators. Alive passes over a child that is gone by the time its turn comes.
    for (const Ref<SceneObject>& child : std::vector(self.GetSceneObject().GetChildren()))
        if (Alive(child)) child->SetParent(nullptr);
}

// A local offset is rotated into world axes before it is added, and scale plays no part: a local
// offset of length 2 moves the object by 2 units however it is scaled.
void Move(Self self, Vector3 offset, Space space) {
    self.SetPosition(self.GetPosition() + (space == Space::Local ? self.GetRotation() * offset : offset));
}

void Turn(Self self, Vector3 angles, Space space) {
    const Rotation turn = FromAngles(angles);
    // The order of the product decides the axes. With the turn on the right it acts first, about
    // the object's own axes; on the left it acts after the present rotation, about the world's.
    // For an unrotated object both give the same result.
    self.SetRotation(space == Space::Local ? self.GetRotation() * turn : turn * self.GetRotation());
}

// Swings the position about the point and turns the object by the same rotation, so it keeps the
// same side towards the point. With the point at (1, 0, 0) and the object at (3, 0, 0), a half
// turn about Y makes the difference (-2, 0, 0), and the object lands at (-1, 0, 0).
void TurnAround(Self self, Vector3 point, Vector3 axis, float angle) {
    const Rotation turn = AroundAxis(angle, axis);
    self.SetPosition(point + turn * (self.GetPosition() - point));
    self.SetRotation(turn * self.GetRotation());
}

}  // namespace

// The Vector conversions go through the full matrices, while the Direction ones use the rotation
// alone and so keep the length. ToLocalDirection relies on the rotation being a unit quaternion,
// for which the conjugate equals the inverse.
BRASCA_UNIT(Engine_TransformWrap) {
    lua.Class<Transform, Component>("Transform")
        .Method("SetParent", SetParent, Names("parent", "keepWorldPosition"), Defaults(true))
        .Method(
            "FindChild",
            [](Self self, std::string_view path) { return TransformOf(self.GetSceneObject().FindChild(path).get()); },
            Names("path"))
        .Method(
            "GetChild", [](Self self, int index) { return TransformOf(&self.GetSceneObject().GetChild(index)); },
            Names("index"))
        .Method(
            "IsWithin", [](Self self, Self other) { return self.GetSceneObject().IsWithin(other.GetSceneObject()); },
            Names("other"))
        .Method("DetachChildren", DetachChildren)
        .Method("GetSiblingIndex", [](Self self) { return self.GetSceneObject().GetSiblingIndex(); })
        .Method(
            "SetSiblingIndex", [](Self self, int index) { self.GetSceneObject().SetSiblingIndex(index); },
            Names("index"))
        .Method("MakeFirstSibling", [](Self self) { self.GetSceneObject().SetSiblingIndex(0); })
        .Method("MakeLastSibling", [](Self self) { self.GetSceneObject().MakeLastSibling(); })
        .Method("Move", Move, Names("offset", "space"), Defaults(Space::Local))
        .Method("Turn", Turn, Names("angles", "space"), Defaults(Space::Local))
        .Method("TurnAround", TurnAround, Names("point", "axis", "angle"))
        .Method("LookAt", &Transform::LookAt, Names("point", "up"), Defaults(Axis::Up))
        .Method("ToWorldPoint", &Transform::ToWorldPoint, Names("point"))
        .Method("ToLocalPoint", &Transform::ToLocalPoint, Names("point"))
        .Method(
            "ToWorldVector", [](Self self, Vector3 vector) { return TransformVector(self.GetLocalToWorld(), vector); },
            Names("vector"))
        .Method(
            "ToLocalVector", [](Self self, Vector3 vector) { return TransformVector(self.GetWorldToLocal(), vector); },
            Names("vector"))
        .Method(
            "ToWorldDirection", [](Self self, Vector3 direction) { return self.GetRotation() * direction; },
            Names("direction"))
        .Method(
            "ToLocalDirection",
            [](Self self, Vector3 direction) { return glm::conjugate(self.GetRotation()) * direction; },
            Names("direction"))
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
