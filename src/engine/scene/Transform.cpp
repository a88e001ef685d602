/*
 * Holds position, rotation and scale relative to the parent and derives world values by climbing
 * the parents. The world matrix is cached: a change marks it stale together with those below, and
 * GetLocalToWorld rebuilds it on demand, parents first. So whatever lies below a stale transform
 * is stale too, which lets Invalidate stop early.
 */
#include "engine/scene/Transform.h"

#include "engine/core/Error.h"
#include "engine/core/FieldList.h"

namespace Engine {
namespace {

const Registration<Transform> TransformRegistration;

Vector3 Reciprocal(Vector3 scale) {
    // Zero, subnormal, infinite and NaN factors give 0 instead of spreading infinities: (2, 0, 4)
    // becomes (0.5, 0, 0.25).
    const auto reciprocal = [](float factor) { return std::isnormal(factor) ? 1 / factor : 0; };
    return {reciprocal(scale.x), reciprocal(scale.y), reciprocal(scale.z)};
}

}  // namespace

Vector3 Transform::GetLocalPosition() const {
    RequireAlive();
    return _position;
}

void Transform::SetLocalPosition(Vector3 position) {
    if (position == GetLocalPosition()) return;
    _position = position;
    Invalidate();
}

Rotation Transform::GetLocalRotation() const {
    RequireAlive();
    return _rotation;
}

void Transform::SetLocalRotation(Rotation rotation) {
    if (rotation == GetLocalRotation()) return;
    // Unit length matters, because the conjugate stands in for the inverse elsewhere.
    _rotation = Normalized(rotation);
    Invalidate();
}

Vector3 Transform::GetLocalScale() const {
    RequireAlive();
    return _scale;
}

void Transform::SetLocalScale(Vector3 scale) {
    if (scale == GetLocalScale()) return;
    _scale = scale;
    Invalidate();
}

void Transform::SetPosition(Vector3 position) {
    const Transform* parent = GetParentTransform();
    SetLocalPosition(parent ? parent->ToLocalPoint(position) : position);
}

Rotation Transform::GetRotation() const {
    const Transform* parent = GetParentTransform();
    return parent ? parent->GetRotation() * _rotation : _rotation;
}

void Transform::SetRotation(Rotation rotation) {
    const Transform* parent = GetParentTransform();
    // The parent's rotation cancels out when GetRotation multiplies it back on from the left.
    SetLocalRotation(parent ? glm::conjugate(parent->GetRotation()) * Normalized(rotation) : rotation);
}

Vector3 Transform::GetScale() const {
    const Transform* parent = GetParentTransform();
    // A product by component, which leaves out the skew that a rotated child gets under an
    // unevenly scaled parent.
    return parent ? parent->GetScale() * _scale : _scale;
}

void Transform::SetScale(Vector3 scale) {
    const Transform* parent = GetParentTransform();
    // World scale 6 under a parent of 2 gives 3. Where the parent's factor is 0, the local one
    // becomes 0 as well.
    SetLocalScale(parent ? scale * Reciprocal(parent->GetScale()) : scale);
}

void Transform::LookAt(Vector3 point, Vector3 up) {
    const Vector3 forward = Normalized(point - GetPosition());
    // A point at the object's own position gives no direction, and the rotation stays.
    if (forward != Vector3()) SetRotation(LookRotation(forward, up));
}

const Matrix& Transform::GetLocalToWorld() const {
    RequireAlive();
    if (_isStale) {
        const Transform* parent = GetParentTransform();
        const Matrix local = Compose(_position, _rotation, _scale);
        _localToWorld = parent ? parent->GetLocalToWorld() * local : local;
        _isStale = false;
        // Counts rebuilds, not changes: three moves between two reads raise it by one.
        ++_worldVersion;
    }
    return _localToWorld;
}

Matrix Transform::GetWorldToLocal() const {
    const Transform* parent = GetParentTransform();
    const Rotation back = glm::conjugate(_rotation);
    // Undoes the steps in reverse: position and rotation first, in the right-hand matrix, then
    // scale. The position itself maps to zero.
    const Matrix fromParent = Compose({}, {}, Reciprocal(_scale)) * Compose(back * -_position, back, Vector3(1));
    return parent ? fromParent * parent->GetWorldToLocal() : fromParent;
}

std::uint32_t Transform::GetWorldVersion() const {
    // Rebuilds a stale matrix first, so that the count includes changes not yet read.
    GetLocalToWorld();
    return _worldVersion;
}

void Transform::ListFields(FieldList& fields) {
    fields.Add("position", _position).Add("rotation", _rotation).Add("scale", _scale);
}

void Transform::OnFieldsChanged() {
    _rotation = Normalized(_rotation);
    Invalidate();
}

void Transform::DestroyNow() {
    if (!IsEnding()) throw Error("the transform of \"{}\" ends only with its object", GetName());
}

void Transform::TakeOver(const Transform& earlier) {
    _position = earlier._position;
    _rotation = earlier._rotation;
    _scale = earlier._scale;
    // A transform marked stale would make Invalidate return at once, leaving the children with
    // matrices they cached earlier.
    _isStale = false;
    Invalidate();
}

Transform* Transform::GetParentTransform() const {
    const SceneObject* parent = GetSceneObject().GetParent();
    return parent ? &parent->GetTransform() : nullptr;
}

void Transform::Invalidate() {
    if (_isStale) return;
    _isStale = true;
    for (const Ref<SceneObject>& child : GetSceneObject().GetChildren()) child->GetTransform().Invalidate();
}

}  // namespace Engine
