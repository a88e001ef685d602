#pragma once

#include <optional>

#include "engine/core/Ray.h"
#include "engine/scene/Behaviour.h"

namespace Engine {

class Collider;

/// Where a ray met a collider, in world space.
struct RaycastHit {
    SceneObject& GetSceneObject() const;

    Ref<Collider> collider;
    Vector3 point;

    /// Of the surface that was met, of length 1.
    Vector3 normal;
    float distance = 0;
};

/// A shape on a scene object that rays can meet, placed, turned and scaled by its object's transform. Only enabled
/// colliders on active objects are met, and a ray that starts inside a shape does not meet it.
class Collider : public Behaviour {
public:
    /// Where `ray`, given in world space, first meets the shape within `maxDistance`.
    std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance);

    /// The colliders that are active and enabled now, in no particular order.
    static std::span<Collider* const> GetAll();

    /// Along a ray whose direction need not be of length 1: how many of its steps lead to the surface, and the
    /// surface's normal, both in the same space as the ray.
    struct Crossing {
        float steps = 0;
        Vector3 normal;
    };

protected:
    /// `ray` is in the object's own space.
    virtual std::optional<Crossing> CrossLocal(Vector3 origin, Vector3 direction) const = 0;

    /// By default a shape is cast in its object's own space; one that keeps its form under any scale overrides this.
    virtual std::optional<RaycastHit> CrossWorld(const Ray& ray);

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Engine
