#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/Color.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/scene/Mesh.h"
#include "engine/graphics/scene/SceneVertex.h"

namespace Engine {

class Camera;

/// One thing to draw: a sub-mesh with its material, or a run of the frame's particle quads.
struct SceneDraw {
    /// Null for particle quads, which lie in the world among `SceneDraws::GetParticleVertices`.
    Mesh* mesh = nullptr;
    int subMesh = 0;
    const Material* material = nullptr;
    Matrix localToWorld{1};

    /// The skin matrices in `SceneDraws::GetBones`, when it is bent by bones.
    int firstBone = 0;
    int boneCount = 0;

    int lightmapIndex = -1;
    Vector4 lightmapScaleOffset{1, 1, 0, 0};

    /// Bit i for light i of `SceneDraws::GetLights`.
    std::uint32_t lights = 0;

    /// The renderer's: blended draws go by it first, then by distance.
    int sortingOrder = 0;
    /// From the camera to the centre of its bounds.
    float distance = 0;
    std::uint32_t firstIndex = 0;
    std::uint32_t indexCount = 0;
};

/// A sunlight as the shader takes it: the way the light goes, and its colour times its intensity.
struct SceneLight {
    Vector3 direction;
    Color color;
};

/// What one camera draws in a frame, worked out without the GPU: the renderers on the layers it sees that lie in its
/// view, opaque ones first and the blended ones by sorting order and then back to front, with the skin matrices, lights
/// and particle quads they need. Preparing again reuses its lists, so a steady scene allocates nothing.
class SceneDraws {
public:
    static constexpr int MostLights = 4;

    void Prepare(Camera& camera);

    /// The opaque ones come first.
    std::span<const SceneDraw> GetDraws() const { return _draws; }
    int GetOpaqueCount() const { return _opaqueCount; }

    std::span<const Matrix> GetBones() const { return _bones; }
    std::span<const SceneLight> GetLights() const { return _lights; }
    std::span<const SceneVertex> GetParticleVertices() const { return _particleVertices; }
    std::span<const std::uint32_t> GetParticleIndexes() const { return _particleIndexes; }

    const Matrix& GetWorldToCamera() const { return _worldToCamera; }
    const Matrix& GetProjection() const { return _projection; }

    /// Whether a box in the world lies at least partly inside the view that was prepared last.
    bool IsInView(const Bounds& bounds) const;

private:
    void AddLights();
    /// Whether it gave anything to draw.
    bool AddRenderer(class Renderer& renderer, Camera& camera);
    void AddMesh(Mesh& mesh, const Matrix& localToWorld, std::span<const Ref<Material>> materials, SceneDraw draw);
    bool AddParticles(class ParticleSystem& particles, int layer);
    std::uint32_t LightsFor(int layer) const;

    std::vector<SceneDraw> _draws;
    std::vector<Matrix> _bones;
    std::vector<SceneLight> _lights;
    std::vector<std::uint32_t> _lightMasks;
    std::vector<SceneVertex> _particleVertices;
    std::vector<std::uint32_t> _particleIndexes;
    int _opaqueCount = 0;
    Matrix _worldToCamera{1}, _projection{1};
    Vector3 _cameraPosition{0}, _cameraRight{1, 0, 0}, _cameraUp{0, 1, 0}, _cameraForward{0, 0, 1};
    std::array<Vector4, 6> _planes{};
};

}  // namespace Engine
