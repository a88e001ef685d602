#pragma once

#include <cstdint>

#include "engine/core/Maths.h"
#include "engine/scene/Component.h"

namespace Engine {

/// Where a scene object is. Every object has exactly one, for as long as it lives; adding a subclass puts that in the
/// plain one's place. The tree itself belongs to `SceneObject`.
class Transform : public Component {
public:
    Vector3 GetLocalPosition() const;
    virtual void SetLocalPosition(Vector3 position);
    Rotation GetLocalRotation() const;
    void SetLocalRotation(Rotation rotation);
    Vector3 GetLocalAngles() const { return ToAngles(GetLocalRotation()); }
    void SetLocalAngles(Vector3 angles) { SetLocalRotation(FromAngles(angles)); }
    Vector3 GetLocalScale() const;
    void SetLocalScale(Vector3 scale);

    Vector3 GetPosition() const { return GetLocalToWorld()[3]; }
    void SetPosition(Vector3 position);
    Rotation GetRotation() const;
    void SetRotation(Rotation rotation);
    Vector3 GetAngles() const { return ToAngles(GetRotation()); }
    void SetAngles(Vector3 angles) { SetRotation(FromAngles(angles)); }

    /// The product of the scales from the root down: exact unless a rotation lies under an uneven scale.
    Vector3 GetScale() const;
    void SetScale(Vector3 scale);

    Vector3 GetRight() const { return GetRotation() * Axis::Right; }
    Vector3 GetUp() const { return GetRotation() * Axis::Up; }
    Vector3 GetForward() const { return GetRotation() * Axis::Forward; }

    /// Keeps its rotation when `point` is where it stands.
    void LookAt(Vector3 point, Vector3 up = Axis::Up);

    const Matrix& GetLocalToWorld() const;

    /// An axis that is scaled to nothing maps to 0.
    Matrix GetWorldToLocal() const;

    Vector3 ToWorldPoint(Vector3 point) const { return TransformPoint(GetLocalToWorld(), point); }
    Vector3 ToLocalPoint(Vector3 point) const { return TransformPoint(GetWorldToLocal(), point); }

    /// Changes whenever the world matrix may have: a cheap test for what is derived from it.
    std::uint32_t GetWorldVersion() const;

    void ListFields(FieldList& fields) override;
    void OnFieldsChanged() override;
    void DestroyNow() override;

protected:
    bool RunsInPreview() const override { return true; }

    /// Takes the place of the object's earlier transform.
    virtual void TakeOver(const Transform& earlier);

    /// The object has another parent, and its local values are still the old ones. Comes also before creation.
    virtual void OnReparented() { Invalidate(); }

    /// Null for a root.
    Transform* GetParentTransform() const;

private:
    friend SceneObject;

    void Invalidate();

    Vector3 _position;
    Rotation _rotation;
    Vector3 _scale{1};

    // Stale here means stale in every object below.
    mutable bool _isStale = true;
    mutable std::uint32_t _worldVersion = 0;
    mutable Matrix _localToWorld;
};

}  // namespace Engine
