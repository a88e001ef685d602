#pragma once

#include <span>
#include <vector>

#include "engine/graphics/Material.h"
#include "engine/graphics/scene/Mesh.h"
#include "engine/scene/Behaviour.h"

namespace Engine {

/// Ground of a grid of heights: `resolution` by `resolution` samples spread over `size` in x and z from its object's
/// place, each sample's height being its value times `size.y`. It draws itself, and may have a lightmap as renderers
/// do.
class Terrain final : public Behaviour {
public:
    static constexpr int NoLightmap = -1;

    /// The enabled terrains on active objects.
    static std::span<Terrain* const> GetAll();

    Vector3 GetSize() const { return _size; }
    void SetSize(Vector3 size);
    int GetResolution() const { return _resolution; }

    /// Row by row along z; throws unless there are resolution² of them, with a resolution of at least 2.
    const std::vector<float>& GetHeights() const { return _heights; }
    void SetHeights(int resolution, std::vector<float> heights);

    /// Between the samples, in the world; the object's own height outside the grid.
    float SampleHeight(Vector3 worldPoint) const;

    const Ref<Material>& GetMaterial() const { return _material; }
    void SetMaterial(Ref<Material> material) { _material = std::move(material); }
    int GetLightmapIndex() const { return _lightmapIndex; }
    void SetLightmapIndex(int index) { _lightmapIndex = index; }
    Vector4 GetLightmapScaleOffset() const { return _lightmapScaleOffset; }
    void SetLightmapScaleOffset(Vector4 scaleOffset) { _lightmapScaleOffset = scaleOffset; }

    /// The grid as triangles, remade when the heights or the size change.
    const Ref<Mesh>& GetMesh();

    void ListFields(FieldList& fields) override;
    void OnFieldsChanged() override;

protected:
    bool RunsInPreview() const override { return true; }

private:
    void OnEnable() override;
    void OnDisable() override;
    float HeightAt(int x, int z) const;

    Vector3 _size{100, 10, 100};
    int _resolution = 2;
    std::vector<float> _heights{0, 0, 0, 0};
    Ref<Material> _material;
    int _lightmapIndex = NoLightmap;
    Vector4 _lightmapScaleOffset{1, 1, 0, 0};
    Ref<Mesh> _mesh;
    bool _isMeshStale = true;
};

}  // namespace Engine
