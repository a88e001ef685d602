/*
 * Declares a box shape whose centre and size are read afresh by each cast, so the setters have
 * nothing to refresh.
 */
#pragma once

#include "engine/physics/Collider.h"

namespace Engine {

/// A box along its object's axes.
class BoxCollider final : public Collider {
public:
    Vector3 GetCenter() const { return _center; }
    void SetCenter(Vector3 center) { _center = center; }

    Vector3 GetSize() const { return _size; }
    void SetSize(Vector3 size) { _size = size; }

    void ListFields(FieldList& fields) override;

private:
    std::optional<Crossing> CrossLocal(Vector3 origin, Vector3 direction) const override;

    Vector3 _center{0};
    // A negative component acts as its absolute value.
    Vector3 _size{1};
};

}  // namespace Engine
