/*
 * Copies lighting between the scene's global settings and the fields of a component. `SaveData`
 * reads fog, lightmap textures, renderer slots, terrain and mode into the fields; at start `SetUp`
 * writes them back, if `HasCapture` finds something. A renderer's index is a position in the
 * lightmap list, so the texture lists and the indices belong to one capture and must not be
 * reordered separately.
 */
#include "highlights/utils/PrefabLightmapData.h"

#include "engine/core/FieldList.h"
#include "engine/graphics/scene/MeshRenderer.h"
#include "engine/graphics/scene/Terrain.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/SceneObject.h"

namespace Tovarin::Qor::Highlights::Utils {
namespace {

using Engine::LightmapSettings, Engine::RenderSettings;

const Registration<PrefabLightmapData> PrefabLightmapDataRegistration;

}  // namespace

void PrefabLightmapData::RendererInfo::ListFields(FieldList& fields) {
    fields.Add("renderer", renderer).Add("lightmapIndex", lightmapIndex);
    fields.Add("lightmapOffsetScale", lightmapOffsetScale);
}

void PrefabLightmapData::FogInfo::ListFields(FieldList& fields) {
    fields.Add("fog", fog).Add("fogMode", fogMode).Add("fogColor", fogColor);
    fields.Add("fogStartDistance", fogStartDistance).Add("fogEndDistance", fogEndDistance);
    fields.Add("fogDensity", fogDensity);
}

void PrefabLightmapData::SaveData() {
    SaveLightmap();
}

void PrefabLightmapData::SaveLightmap() {
    fogInfo = {.fog = RenderSettings::IsFog(),
               .fogMode = RenderSettings::GetFogMode(),
               .fogColor = RenderSettings::GetFogColor(),
               .fogStartDistance = RenderSettings::GetFogStartDistance(),
               .fogEndDistance = RenderSettings::GetFogEndDistance(),
               .fogDensity = RenderSettings::GetFogDensity()};

    // A new capture replaces the old one; without the clearing, old textures would stay in front
    // and shift the slots that the indices refer to.
    lightmapDir.clear();
    lightmapLight.clear();
    for (const Engine::LightmapData& slot : LightmapSettings::GetLightmaps()) {
        lightmapDir.push_back(slot.direction);
        lightmapLight.push_back(slot.color);
    }

    rendererInfo.clear();
    // Renderers without a lightmap are left out, so a restore does not touch them.
    for (const Ref<Engine::MeshRenderer>& renderer : GetSceneObject().GetComponentsInChildren<Engine::MeshRenderer>())
        if (const int index = renderer->GetLightmapIndex(); index != Engine::Renderer::NoLightmap)
            rendererInfo.push_back({renderer, index, renderer->GetLightmapScaleOffset()});

    terrain = GetSceneObject().GetComponentInChildren<Engine::Terrain>();
    // Without a terrain the old values stay here, but `LoadLightmap` reads them only when
    // `terrain` is alive.
    if (terrain) terrainRendererInfo = {nullptr, terrain->GetLightmapIndex(), terrain->GetLightmapScaleOffset()};

    lightmapsMode = LightmapSettings::GetMode();
}

void PrefabLightmapData::SetUp() {
    // Built anew from the two lists, whatever was stored in it. The longer list sets the size:
    // with three colors and two directions, slot 2 gets a color and an empty direction, and keeps
    // its number.
    lightmapData.assign(std::max(lightmapDir.size(), lightmapLight.size()), {});
    for (std::size_t i = 0; i < lightmapData.size(); ++i) {
        if (i < lightmapLight.size()) lightmapData[i].color = lightmapLight[i];
        if (i < lightmapDir.size()) lightmapData[i].direction = lightmapDir[i];
    }
    LightmapSettings::SetMode(lightmapsMode);
    // This replaces the lightmaps of the whole scene, and the indices set next refer to this list.
    LightmapSettings::SetLightmaps(lightmapData);

    LoadLightmap();

    RenderSettings::SetFog(fogInfo.fog);
    RenderSettings::SetFogMode(fogInfo.fogMode);
    RenderSettings::SetFogColor(fogInfo.fogColor);
    RenderSettings::SetFogStartDistance(fogInfo.fogStartDistance);
    RenderSettings::SetFogEndDistance(fogInfo.fogEndDistance);
    RenderSettings::SetFogDensity(fogInfo.fogDensity);
}

void PrefabLightmapData::LoadLightmap() {
    // A terrain is lit on its own, so it comes back also where no renderer below it was lightmapped.
    if (Alive(terrain)) {
        terrain->SetLightmapScaleOffset(terrainRendererInfo.lightmapOffsetScale);
        terrain->SetLightmapIndex(terrainRendererInfo.lightmapIndex);
    }
    for (const RendererInfo& info : rendererInfo) {
        // Destroyed since the capture: nothing to light.
        if (!Alive(info.renderer)) continue;
        info.renderer->SetLightmapIndex(info.lightmapIndex);
        info.renderer->SetLightmapScaleOffset(info.lightmapOffsetScale);
    }
}

bool PrefabLightmapData::HasCapture() const {
    // Fog counts only when it is on, so a capture of nothing but switched-off fog, or of a mode
    // alone, is taken for none.
    return !lightmapDir.empty() || !lightmapLight.empty() || !rendererInfo.empty() || terrain != nullptr || fogInfo.fog;
}

void PrefabLightmapData::ListFields(FieldList& fields) {
    Behaviour::ListFields(fields);
    fields.Add("fogInfo", fogInfo).Add("rendererInfo", rendererInfo);
    fields.Add("lightmapDir", lightmapDir).Add("lightmapLight", lightmapLight).Add("lightmapData", lightmapData);
    fields.Add("lightmapsMode", lightmapsMode).Add("terrain", terrain);
    fields.Add("terrainRendererInfo", terrainRendererInfo);
}

void PrefabLightmapData::Start() {
    // Without the check for a capture, an empty component would clear the scene's lightmaps and
    // turn its fog off.
    if (Engine::FrameLoop::IsPlaying() && HasCapture()) SetUp();
}

}  // namespace Tovarin::Qor::Highlights::Utils
