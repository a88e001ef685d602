/*
 * Offers the renderers to Lua: the common base, the mesh renderer and the particle system. The
 * shared members, such as materials, bounds and sorting order, are bound once on Renderer, which
 * the other two name as their base. MeshRenderer is passed to OnFirstUse, while the base and the
 * particle system are registered directly. The mesh itself is reached through the MeshFilter on
 * the same object.
 */
#include "bindings/Unit.h"
#include "bindings/engine/SceneMembers.h"
#include "engine/graphics/scene/MeshRenderer.h"
#include "engine/graphics/scene/ParticleSystem.h"

namespace Bindings {
namespace {

// Scripts see `mesh` as a property of the renderer, although the engine keeps it in a separate
// MeshFilter component. The getter and setter look that component up on each use, so they follow a
// filter that is added or removed later.
void BindMeshRenderer(LuaState& lua) {
    lua.Class<MeshRenderer, Renderer>("MeshRenderer")
        .Constructor(AddTo<MeshRenderer>, Names("object"))
        .Property(
            "mesh",
            [](const MeshRenderer& self) {
                // An object may have a renderer and no filter. Reading then gives null and raises
                // no error.
                const auto filter = self.GetSceneObject().GetComponent<MeshFilter>();
                return filter ? filter->GetSharedMesh() : nullptr;
            },
            [](MeshRenderer& self, Ref<Mesh> mesh) {
                // Writing has nowhere to put the mesh without a filter, so the filter goes through
                // Require and is not created on the way.
                Require(self.GetSceneObject().GetComponent<MeshFilter>(), "the MeshFilter")
                    .SetSharedMesh(std::move(mesh));
            });
}

}  // namespace

// The constructor returns Ref<Renderer> even though the component it adds is a MeshRenderer.
// `materials` and `material` both use the engine's shared accessors, one for the whole list and
// one for a single entry. `materialCount` is taken from that same list and cast to int. Bounds is
// registered without a name, so scripts have no constructor for it here and meet it as the value
// of `bounds`; its entries are methods and getters, so a script cannot assign to its parts.
BRASCA_UNIT(Engine_RendererWrap) {
    // A renderer is of some kind: the one that a constructor adds draws the object's mesh.
    lua.Class<Renderer, Component>("Renderer")
        .Constructor([](SceneObject& object) -> Ref<Renderer> { return AddTo<MeshRenderer>(object); }, Names("object"))
        .Property("isEnabled", &Renderer::IsEnabled, &Renderer::SetEnabled)
        .Property("materials", &Renderer::GetSharedMaterials, &Renderer::SetSharedMaterials)
        .Property("material", &Renderer::GetSharedMaterial, &Renderer::SetSharedMaterial)
        .Property("materialCount",
                  [](const Renderer& self) { return static_cast<int>(self.GetSharedMaterials().size()); })
        .Property("bounds", &Renderer::GetBounds)
        .Property("sortingOrder", &Renderer::GetSortingOrder, &Renderer::SetSortingOrder)
        .Property("isVisible", &Renderer::IsVisible)
        .Property("lightmapIndex", &Renderer::GetLightmapIndex, &Renderer::SetLightmapIndex)
        .Property("lightmapScaleOffset", &Renderer::GetLightmapScaleOffset, &Renderer::SetLightmapScaleOffset)
        .Constant("NoLightmap", Renderer::NoLightmap);

    // What `bounds` gives.
    lua.UnnamedClass<Bounds>()
        .Method("Encapsulate", &Bounds::Encapsulate, Names("point"))
        .Method("Intersect", &Bounds::Intersect, Names("ray"))
        .Property("center", &Bounds::center)
        .Property("extents", &Bounds::extents)
        .Property("min", &Bounds::GetMin)
        .Property("max", &Bounds::GetMax)
        .Property("size", &Bounds::GetSize);
}

// The settings are bare fields, so assigning one runs no engine code at that moment. `time` is the
// exception and goes through SetTime. The four state flags are read-only: a script changes the
// state with Play, Pause, Stop and Clear, then reads the result. `particleCount` is the size of
// the particle list at the moment of reading, and the list itself is not offered.
BRASCA_UNIT(Engine_ParticleSystemWrap) {
    lua.Class<ParticleSystem, Renderer>("ParticleSystem")
        .Constructor(AddTo<ParticleSystem>, Names("object"))
        .Method("Play", &ParticleSystem::Play)
        .Method("Pause", &ParticleSystem::Pause)
        .Method("Stop", &ParticleSystem::Stop)
        .Method("Clear", &ParticleSystem::Clear)
        .Method("Emit", &ParticleSystem::Emit, Names("count"))
        .Method("Simulate", &ParticleSystem::Simulate, Names("seconds"))
        .Field("duration", &ParticleSystem::duration)
        .Field("looping", &ParticleSystem::looping)
        .Field("playOnAwake", &ParticleSystem::playOnAwake)
        .Field("startLifetime", &ParticleSystem::startLifetime)
        .Field("startSpeed", &ParticleSystem::startSpeed)
        .Field("startSize", &ParticleSystem::startSize)
        .Field("startColor", &ParticleSystem::startColor)
        .Field("gravity", &ParticleSystem::gravity)
        .Field("emissionRate", &ParticleSystem::emissionRate)
        .Field("coneAngle", &ParticleSystem::coneAngle)
        .Field("coneRadius", &ParticleSystem::coneRadius)
        .Field("simulationSpeed", &ParticleSystem::simulationSpeed)
        .Field("maxParticles", &ParticleSystem::maxParticles)
        .Field("fadesOut", &ParticleSystem::fadesOut)
        .Property("time", &ParticleSystem::GetTime, &ParticleSystem::SetTime)
        .Property("isPlaying", &ParticleSystem::IsPlaying)
        .Property("isPaused", &ParticleSystem::IsPaused)
        .Property("isStopped", &ParticleSystem::IsStopped)
        .Property("isAlive", &ParticleSystem::IsAlive)
        .Property("particleCount",
                  [](const ParticleSystem& self) { return static_cast<int>(self.GetParticles().size()); });
}

// The binder is passed on under the full name `Engine.MeshRenderer`. Its class names Renderer as
// base, so the entries bound above need not be repeated for it.
BRASCA_UNIT(Engine_MeshRendererWrap) {
    lua.OnFirstUse<MeshRenderer>("Engine.MeshRenderer", BindMeshRenderer);
}

}  // namespace Bindings
