#pragma once

#include "engine/physics/Collider2D.h"

namespace Engine {

/// A rectangle along its object's x and y axes.
class BoxCollider2D final : public Collider2D {
public:
    Vector2 GetSize() const { return _size; }
    void SetSize(Vector2 size) { _size = size; }

    void ListFields(FieldList& fields) override;

private:
    std::optional<Crossing> CrossLocal(Vector2 origin, Vector2 direction) const override;

    Vector2 _size{1};
};

}  // namespace Engine
