#pragma once

#include "engine/physics/Collider.h"

namespace Engine {

/// A ball about a point of its object. It stays round under any scale, with the radius grown by the largest.
class SphereCollider final : public Collider {
public:
    Vector3 GetCenter() const { return _center; }
    void SetCenter(Vector3 center) { _center = center; }

    float GetRadius() const { return _radius; }
    void SetRadius(float radius) { _radius = radius; }

    void ListFields(FieldList& fields) override;

private:
    std::optional<Crossing> CrossLocal(Vector3 origin, Vector3 direction) const override;
    std::optional<RaycastHit> CrossWorld(const Ray& ray) override;

    Vector3 _center{0};
    float _radius = 0.5f;
};

}  // namespace Engine
