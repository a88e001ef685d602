#pragma once

#include <vector>

#include "engine/graphics/scene/Lightmaps.h"
#include "engine/graphics/scene/RenderSettings.h"
#include "engine/scene/Behaviour.h"
#include "framework/Prelude.h"

namespace Engine {
class MeshRenderer;
class Terrain;
}  // namespace Engine

namespace Tovarin::Qor::Highlights::Utils {

/// Carries a template's baked lighting into the scene it is made in: `SaveData` captures the scene's lightmaps, the
/// lightmap slot of every lightmapped renderer below it, a terrain's, and the fog; `SetUp` puts them back.
///
/// When it starts in play mode holding a capture, it restores, so that a lit template shows its lighting as soon as it
/// is made. The last template restored decides the lighting of the whole scene.
class PrefabLightmapData : public Engine::Behaviour {
public:
    struct RendererInfo {
        void ListFields(FieldList& fields);

        Ref<Engine::MeshRenderer> renderer;
        int lightmapIndex = 0;
        /// Scale in x and y, offset in z and w.
        Engine::Vector4 lightmapOffsetScale{0};
    };

    struct FogInfo {
        void ListFields(FieldList& fields);

        bool fog = false;
        Engine::FogMode fogMode = Engine::FogMode::Linear;
        Engine::Color fogColor{0, 0, 0, 0};
        float fogStartDistance = 0;
        float fogEndDistance = 0;
        float fogDensity = 0;
    };

    /// Captures the scene's lighting, for the tools that bake a template.
    void SaveData();

    /// Puts the captured lighting into the scene.
    void SetUp();

    /// The renderers' and the terrain's part of `SetUp`.
    void LoadLightmap();

    /// Whether anything was captured that a restore would put back.
    bool HasCapture() const;

    void ListFields(FieldList& fields) override;

    FogInfo fogInfo;
    std::vector<RendererInfo> rendererInfo;

    /// By lightmap slot, with an empty entry where a slot lacks that texture, so that each goes back to its own slot.
    std::vector<Ref<Engine::Texture>> lightmapDir;
    std::vector<Ref<Engine::Texture>> lightmapLight;

    /// Made by `SetUp` from the two texture lists.
    std::vector<Engine::LightmapData> lightmapData;
    Engine::LightmapsMode lightmapsMode = Engine::LightmapsMode::NonDirectional;
    Ref<Engine::Terrain> terrain;

    /// Its renderer stays empty.
    RendererInfo terrainRendererInfo;

protected:
    void Start() override;

private:
    void SaveLightmap();
};

}  // namespace Tovarin::Qor::Highlights::Utils
