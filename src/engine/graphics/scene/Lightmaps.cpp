/*
 * Holds the lightmap slots and their mode in one Lightmaps value, which the static accessors all
 * fetch through Lasting.
 */
#include "engine/graphics/scene/Lightmaps.h"

#include "engine/core/FieldList.h"
#include "engine/core/Lasting.h"

namespace Engine {
namespace {

struct Lightmaps {
    std::vector<LightmapData> slots;
    LightmapsMode mode = LightmapsMode::NonDirectional;
};

}  // namespace

void LightmapData::ListFields(FieldList& fields) {
    fields.Add("color", color).Add("direction", direction);
}

std::span<const EnumEntry> EnumEntries(LightmapsMode) {
    using enum LightmapsMode;
    static constexpr EnumEntry Entries[] = {{"NonDirectional", NonDirectional},
                                            {"CombinedDirectional", CombinedDirectional}};
    return Entries;
}

std::span<const LightmapData> LightmapSettings::GetLightmaps() {
    // The span points into the stored list, so it must not be used after SetLightmaps has replaced
    // that list.
    return Lasting<Lightmaps>().slots;
}

void LightmapSettings::SetLightmaps(std::vector<LightmapData> lightmaps) {
    // Replaces every slot at once: changing one means passing the full list again, and an empty
    // list leaves no slots. The mode is untouched.
    Lasting<Lightmaps>().slots = std::move(lightmaps);
}

LightmapsMode LightmapSettings::GetMode() {
    return Lasting<Lightmaps>().mode;
}

void LightmapSettings::SetMode(LightmapsMode mode) {
    Lasting<Lightmaps>().mode = mode;
}

}  // namespace Engine
