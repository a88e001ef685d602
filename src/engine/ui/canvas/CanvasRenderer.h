#pragma once

#include "engine/graphics/FlatMesh.h"
#include "engine/graphics/Material.h"
#include "engine/scene/Component.h"

namespace Engine {

/// What the canvas draws for the graphic on this object, while that is enabled. The graphic fills it when it rebuilds;
/// anything else may too.
class CanvasRenderer final : public Component {
public:
    /// In the object's local space.
    FlatMesh mesh;

    /// None is the material's texture, or else plain white.
    Ref<Texture> texture;
    Ref<Material> material;

    /// Multiplies the mesh's colours without a rebuild.
    Color tint = Color::White;

    /// Puts the object's origin on a whole pixel, for a mesh that is laid out in whole pixels from there.
    bool snapsToPixels = false;

private:
    void Release() override;
};

}  // namespace Engine
