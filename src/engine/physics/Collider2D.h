#pragma once

#include <optional>
#include <span>

#include "engine/core/Maths.h"
#include "engine/scene/Behaviour.h"

namespace Engine {

class Collider2D;

/// Where a 2D ray met a collider, in world space.
struct RaycastHit2D {
    SceneObject& GetSceneObject() const;

    Ref<Collider2D> collider;
    Vector2 point;

    /// Of the edge that was met, of length 1; against the ray for a ray that starts inside.
    Vector2 normal;
    float distance = 0;
};

/// A flat shape in its object's XY plane, placed, turned and scaled by its object's transform (depth is ignored). A ray
/// that starts inside a shape meets it at once.
class Collider2D : public Behaviour {
public:
    Vector2 GetOffset() const { return _offset; }
    void SetOffset(Vector2 offset) { _offset = offset; }

    /// Where the ray from `origin` along `direction` (of length 1) first meets the shape within `maxDistance`.
    std::optional<RaycastHit2D> Raycast(Vector2 origin, Vector2 direction, float maxDistance);

    /// The colliders that are active and enabled now, in no particular order.
    static std::span<Collider2D* const> GetAll();

    void ListFields(FieldList& fields) override;

    /// Steps along a ray to the shape's edge, and the edge's normal, both in the ray's space.
    struct Crossing {
        float steps = 0;
        Vector2 normal;
    };

protected:
    /// `origin` and `direction` are in the plane of the object's own space, the direction not of length 1.
    virtual std::optional<Crossing> CrossLocal(Vector2 origin, Vector2 direction) const = 0;

    /// By default a shape is cast in its object's own space; one that keeps its form under any scale overrides this.
    virtual std::optional<RaycastHit2D> CrossWorld(Vector2 origin, Vector2 direction);

    /// The object's transform in its XY plane.
    glm::mat3 GetPlaneToWorld() const;

    void OnEnable() override;
    void OnDisable() override;

private:
    Vector2 _offset{0};
};

}  // namespace Engine
