/*
 * Turns the scene, as one camera sees it, into a sorted list of draws. Prepare empties the lists
 * of the last call, takes the camera's matrices, view planes and axes, gathers the lights, then
 * adds renderers and terrains that are on a visible layer and in view. Bones and particle geometry
 * go into shared arrays, and each draw notes its own range in them. Last, opaque draws are moved
 * to the front and both groups are sorted. Draws hold plain pointers to meshes and materials, so
 * these must outlive the use of the list.
 */
#include "engine/graphics/scene/SceneDraws.h"

#include <algorithm>

#include "engine/core/Lasting.h"
#include "engine/graphics/scene/Camera.h"
#include "engine/graphics/scene/Light.h"
#include "engine/graphics/scene/MeshRenderer.h"
#include "engine/graphics/scene/ParticleSystem.h"
#include "engine/graphics/scene/SkinnedMeshRenderer.h"
#include "engine/graphics/scene/Terrain.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace Engine {
namespace {

/// What draws a surface that has no material: plain white, lit and opaque.
const Material& Plain() {
    // Set up on the first call only; later calls return the same material.
    static Material& plain = []() -> Material& {
        Ref<Material>& material = Lasting<Ref<Material>>();
        material = Make<Material>();
        material->blending = Blending::Opaque;
        return *material;
    }();
    return plain;
}

bool IsBlended(const SceneDraw& draw) {
    return draw.material->blending != Blending::Opaque;
}

/// The material of sub-mesh `index`: its own, the last for those beyond, the plain one for none or a destroyed one.
const Material& MaterialFor(std::span<const Ref<Material>> materials, int index) {
    if (materials.empty()) return Plain();
    // With two materials, sub-meshes 1, 2 and beyond all use the second.
    const Ref<Material>& material = materials[std::min(static_cast<std::size_t>(index), materials.size() - 1)];
    return Alive(material) ? *material : Plain();
}

std::uint8_t ToByte(float share) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(share, 0.0f, 1.0f) * 255));
}

/// The six sides of the view, each pointing inward, from the matrix that takes the world to clip space.
std::array<Vector4, 6> PlanesOf(const Matrix& toClip) {
    // GLM stores columns, so transposing makes rows[i] the i-th row. A point is in view when each
    // of its clip x, y and z lies within -w..w. For the left side, x + w >= 0 is the dot product
    // of the point with row 3 plus row 0.
    const Matrix rows = glm::transpose(toClip);
    std::array<Vector4, 6> planes{rows[3] + rows[0], rows[3] - rows[0], rows[3] + rows[1],
                                  rows[3] - rows[1], rows[3] + rows[2], rows[3] - rows[2]};
    // Gives each normal unit length, so that IsInView works in world distances.
    for (Vector4& plane : planes) plane /= glm::length(Vector3(plane));
    return planes;
}

}  // namespace

// Rejects a box only when it lies wholly behind one plane. A box outside near a corner of the view
// may still pass, which costs a draw but loses nothing.
bool SceneDraws::IsInView(const Bounds& bounds) const {
    for (const Vector4& plane : _planes) {
        const Vector3 normal(plane);
        // How far the box extends along the normal. With a reach of 1, a centre 0.5 behind the
        // plane is kept and one 1.5 behind is rejected.
        const float reach = glm::dot(bounds.extents, glm::abs(normal));
        if (glm::dot(normal, bounds.center) + plane.w + reach < 0) return false;
    }
    return true;
}

void SceneDraws::Prepare(Camera& camera) {
    _draws.clear();
    _bones.clear();
    _particleVertices.clear();
    _particleIndexes.clear();
    const Transform& eye = camera.GetTransform();
    _worldToCamera = camera.GetWorldToCamera();
    _projection = camera.GetProjectionMatrix();
    _planes = PlanesOf(_projection * _worldToCamera);
    _cameraPosition = eye.GetPosition();
    const Rotation turn = eye.GetRotation();
    // Set before the renderers are walked, since AddParticles builds its sprites from these axes.
    _cameraRight = turn * Axis::Right, _cameraUp = turn * Axis::Up, _cameraForward = turn * Axis::Forward;
    // Must also come first, because LightsFor reads the masks gathered here.
    AddLights();

    // The flag is overwritten for each camera, so it tells of the last one prepared.
    for (Renderer* renderer : Renderer::GetAll()) renderer->_isVisible = AddRenderer(*renderer, camera);
    for (Terrain* terrain : Terrain::GetAll()) {
        const int layer = terrain->GetSceneObject().GetLayer();
        if (!camera.Sees(layer)) continue;
        Mesh& mesh = *terrain->GetMesh();
        // Only the terrain's position counts; its rotation and scale are left out.
        const Matrix place = glm::translate(Matrix(1), terrain->GetTransform().GetPosition());
        const Bounds bounds = mesh.GetBounds().Transformed(place);
        if (!IsInView(bounds)) continue;
        const Ref<Material>& material = terrain->GetMaterial();
        // A dead material is passed as an empty list, for which MaterialFor gives the plain one.
        AddMesh(mesh, place, {&material, Alive(material) ? 1u : 0u},
                {.lightmapIndex = terrain->GetLightmapIndex(),
                 .lightmapScaleOffset = terrain->GetLightmapScaleOffset(),
                 .lights = LightsFor(layer),
                 .distance = glm::distance(_cameraPosition, bounds.center)});
    }

    // Blended draws must come after the opaque ones, so that they mix with what lies behind them.
    const auto blended = std::partition(_draws.begin(), _draws.end(), [](const SceneDraw& d) { return !IsBlended(d); });
    _opaqueCount = static_cast<int>(blended - _draws.begin());
    // Opaque ones by material and mesh, so that the painter changes less; blended ones from far to near.
    std::sort(_draws.begin(), blended, [](const SceneDraw& a, const SceneDraw& b) {
        return std::tie(a.sortingOrder, a.material, a.mesh, a.subMesh) <
               std::tie(b.sortingOrder, b.material, b.mesh, b.subMesh);
    });
    // The sorting order comes first, and distance only decides between equal orders.
    std::sort(blended, _draws.end(), [](const SceneDraw& a, const SceneDraw& b) {
        return a.sortingOrder != b.sortingOrder ? a.sortingOrder < b.sortingOrder : a.distance > b.distance;
    });
}

// Returns whether the renderer was taken, which becomes its visible flag. Particle systems branch
// off early because they have no mesh and build their own geometry.
bool SceneDraws::AddRenderer(Renderer& renderer, Camera& camera) {
    const int layer = renderer.GetSceneObject().GetLayer();
    if (!camera.Sees(layer)) return false;
    if (auto* particles = dynamic_cast<ParticleSystem*>(&renderer)) return AddParticles(*particles, layer);
    const Bounds bounds = renderer.GetBounds();
    if (!IsInView(bounds)) return false;
    SceneDraw draw{.lightmapIndex = renderer.GetLightmapIndex(),
                   .lightmapScaleOffset = renderer.GetLightmapScaleOffset(),
                   .lights = LightsFor(layer),
                   .sortingOrder = renderer.GetSortingOrder(),
                   .distance = glm::distance(_cameraPosition, bounds.center)};
    if (auto* skinned = dynamic_cast<SkinnedMeshRenderer*>(&renderer)) {
        if (!Alive(skinned->GetSharedMesh())) return false;
        // Computed only after the view test, so skinned meshes out of view cost no bone work.
        const std::span<const Matrix> skin = skinned->ComputeSkin();
        // If earlier renderers added 30 bones, this one's start at 30.
        draw.firstBone = static_cast<int>(_bones.size());
        draw.boneCount = static_cast<int>(skin.size());
        _bones.insert(_bones.end(), skin.begin(), skin.end());
        // The identity matrix leaves placing the vertices to the bone matrices.
        AddMesh(*skinned->GetSharedMesh(), Matrix(1), skinned->GetSharedMaterials(), draw);
        return true;
    }
    const auto filter = renderer.GetSceneObject().GetComponent<MeshFilter>();
    // Empty bounds can pass the view test, so the mesh is checked here as well.
    if (!filter || !Alive(filter->GetSharedMesh())) return false;
    AddMesh(*filter->GetSharedMesh(), renderer.GetTransform().GetLocalToWorld(), renderer.GetSharedMaterials(), draw);
    return true;
}

void SceneDraws::AddLights() {
    _lights.clear();
    _lightMasks.clear();
    for (const Light* light : Light::GetAll()) {
        // Lights past the limit are left out, in the order of Light::GetAll.
        if (static_cast<int>(_lights.size()) == MostLights) break;
        const Color color = light->GetColor() * light->GetIntensity();
        // Colour and mask are pushed together, so that one index serves both lists.
        _lights.push_back({light->GetTransform().GetForward(), color.WithAlpha(1)});
        _lightMasks.push_back(light->GetCullingMask());
    }
}

// Bit i of the result stands for _lights[i]. If lights 0 and 2 reach the layer, the result is 5.
std::uint32_t SceneDraws::LightsFor(int layer) const {
    std::uint32_t bits = 0;
    for (std::size_t i = 0; i < _lightMasks.size(); ++i)
        if ((_lightMasks[i] >> (layer & 31)) & 1u) bits |= 1u << i;
    return bits;
}

// Takes the draw by value as a template: the caller fills in what all sub-meshes share, and each
// one with triangles adds a copy with its own number and material.
void SceneDraws::AddMesh(Mesh& mesh, const Matrix& localToWorld, std::span<const Ref<Material>> materials,
                         SceneDraw draw) {
    draw.mesh = &mesh;
    draw.localToWorld = localToWorld;
    for (int subMesh = 0; subMesh < mesh.GetSubMeshCount(); ++subMesh) {
        if (mesh.GetTriangles(subMesh).empty()) continue;
        draw.subMesh = subMesh;
        draw.material = &MaterialFor(materials, subMesh);
        _draws.push_back(draw);
    }
}

// Builds one camera-facing square per particle, in world space, and adds a single draw for the
// whole system.
bool SceneDraws::AddParticles(ParticleSystem& particles, int layer) {
    const std::span<const ParticleSystem::Particle> living = particles.GetParticles();
    // Tested before the bounds, which are empty for a system without particles and could still
    // pass as in view.
    if (living.empty()) return false;
    const Bounds bounds = particles.GetBounds();
    if (!IsInView(bounds)) return false;
    const auto first = static_cast<std::uint32_t>(_particleIndexes.size());
    for (const ParticleSystem::Particle& particle : living) {
        // Indexes count from the particle's first vertex: the second one in the array starts at 4
        // and gets 4, 5, 6, 4, 6, 7.
        const auto corner = static_cast<std::uint32_t>(_particleVertices.size());
        const Vector3 right = _cameraRight * (particle.size / 2), up = _cameraUp * (particle.size / 2);
        const Color& color = particle.color;
        const std::array<std::uint8_t, 4> bytes{ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
        // Goes from bottom left to top left, top right and bottom right. The same signs give the
        // texture coordinates, as -1 becomes 0 and 1 stays 1.
        for (const auto& [side, rise] : {std::pair{-1.0f, -1.0f}, {-1.0f, 1.0f}, {1.0f, 1.0f}, {1.0f, -1.0f}})
            _particleVertices.push_back({.position = particle.position + right * side + up * rise,
                                         .normal = -_cameraForward,
                                         .uv = {(side + 1) / 2, (rise + 1) / 2},
                                         .color = bytes});
        // Clockwise as the camera sees them.
        for (const std::uint32_t index : {0u, 1u, 2u, 0u, 2u, 3u}) _particleIndexes.push_back(corner + index);
    }
    // The range covers just the indexes added above, six for each particle.
    _draws.push_back({.material = &MaterialFor(particles.GetSharedMaterials(), 0),
                      .lights = LightsFor(layer),
                      .sortingOrder = particles.GetSortingOrder(),
                      .distance = glm::distance(_cameraPosition, bounds.center),
                      .firstIndex = first,
                      .indexCount = static_cast<std::uint32_t>(_particleIndexes.size()) - first});
    return true;
}

}  // namespace Engine
