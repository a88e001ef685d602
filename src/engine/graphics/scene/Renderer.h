#pragma once

#include <span>
#include <vector>

#include "engine/core/Ray.h"
#include "engine/graphics/Material.h"
#include "engine/scene/Behaviour.h"

namespace Engine {

/// What draws something in 3D: sub-mesh i with material i, the last material for the sub-meshes beyond.
class Renderer : public Behaviour {
public:
    static constexpr int NoLightmap = -1;

    /// The enabled renderers on active objects, in the order they were enabled.
    static std::span<Renderer* const> GetAll();

    const std::vector<Ref<Material>>& GetSharedMaterials() const { return _materials; }
    void SetSharedMaterials(std::vector<Ref<Material>> materials) { _materials = std::move(materials); }

    /// The first, or null.
    Ref<Material> GetSharedMaterial() const { return _materials.empty() ? nullptr : _materials.front(); }
    void SetSharedMaterial(Ref<Material> material) { _materials = {std::move(material)}; }

    /// The slot of its lightmap in `LightmapSettings`, or `NoLightmap`.
    int GetLightmapIndex() const { return _lightmapIndex; }
    void SetLightmapIndex(int index) { _lightmapIndex = index; }

    /// Scale in x and y, offset in z and w, from the mesh's lightmap coordinates into the lightmap.
    Vector4 GetLightmapScaleOffset() const { return _lightmapScaleOffset; }
    void SetLightmapScaleOffset(Vector4 scaleOffset) { _lightmapScaleOffset = scaleOffset; }

    /// Among the blended draws of a camera, a lower order draws first, and so further back; distance decides within an
    /// order. Opaque draws keep it too, which matters where depth ties.
    int GetSortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }

    /// Whether the camera that drew last took it: on a layer it sees, inside its view, with something to draw.
    bool IsVisible() const { return _isVisible; }

    /// In the world; empty while there is nothing to draw.
    virtual Bounds GetBounds() const = 0;

    void ListFields(FieldList& fields) override;

protected:
    bool RunsInPreview() const override { return true; }
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class SceneDraws;

    std::vector<Ref<Material>> _materials;
    int _sortingOrder = 0;
    bool _isVisible = false;
    int _lightmapIndex = NoLightmap;
    Vector4 _lightmapScaleOffset{1, 1, 0, 0};
};

}  // namespace Engine
