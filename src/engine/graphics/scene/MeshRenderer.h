#pragma once

#include "engine/graphics/scene/MeshFilter.h"
#include "engine/graphics/scene/Renderer.h"

namespace Engine {

/// Draws the mesh of the `MeshFilter` on its object.
class MeshRenderer final : public Renderer {
public:
    Bounds GetBounds() const override;

protected:
    std::vector<const Type*> GetRequiredComponents() const override;
};

}  // namespace Engine
