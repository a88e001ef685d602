#pragma once

#include "engine/physics/Collider2D.h"

namespace Engine {

/// A disc in its object's XY plane. It stays round under any scale, with the radius grown by the larger of x and y.
class CircleCollider2D final : public Collider2D {
public:
    float GetRadius() const { return _radius; }
    void SetRadius(float radius) { _radius = radius; }

    void ListFields(FieldList& fields) override;

private:
    std::optional<Crossing> CrossLocal(Vector2 origin, Vector2 direction) const override;
    std::optional<RaycastHit2D> CrossWorld(Vector2 origin, Vector2 direction) override;

    float _radius = 0.5f;
};

}  // namespace Engine
