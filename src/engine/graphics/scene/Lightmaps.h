#pragma once

#include <span>
#include <vector>

#include "engine/core/Enumeration.h"
#include "engine/graphics/Texture.h"

namespace Engine {

/// One slot of baked light: the light's colour and, for directional lightmaps, where it came from.
struct LightmapData {
    void ListFields(FieldList& fields);

    Ref<Texture> color;
    Ref<Texture> direction;
};

enum class LightmapsMode { NonDirectional, CombinedDirectional };
std::span<const EnumEntry> EnumEntries(LightmapsMode);

/// The scene's lightmaps, which renderers name by slot. One for the run.
class LightmapSettings {
public:
    static std::span<const LightmapData> GetLightmaps();
    static void SetLightmaps(std::vector<LightmapData> lightmaps);
    static LightmapsMode GetMode();
    static void SetMode(LightmapsMode mode);
};

}  // namespace Engine
