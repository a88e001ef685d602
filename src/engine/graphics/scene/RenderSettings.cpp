/*
 * Keeps one set of fog and ambient light values for the whole program and works out fog from it.
 * The static getters and setters read and write the same Settings through Current, so a change
 * shows in the next FogAmount call. Values are stored as given; FogAmount copes with odd ones when
 * it reads them.
 */
#include "engine/graphics/scene/RenderSettings.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Lasting.h"

namespace Engine {
namespace {

struct Settings {
    // While this is false the other fog values are kept but FogAmount ignores them.
    bool isFog = false;
    FogMode fogMode = FogMode::ExponentialSquared;
    Color fogColor{0.5f, 0.5f, 0.5f, 1};
    float fogStart = 0;
    float fogEnd = 300;
    float fogDensity = 0.01f;
    Color ambient{0.2f, 0.2f, 0.2f, 1};
};

Settings& Current() {
    return Lasting<Settings>();
}

}  // namespace

std::span<const EnumEntry> EnumEntries(FogMode) {
    using enum FogMode;
    // Static, because the returned span points into it after the call.
    static constexpr EnumEntry Entries[] = {
        {"Linear", Linear}, {"Exponential", Exponential}, {"ExponentialSquared", ExponentialSquared}};
    return Entries;
}

bool RenderSettings::IsFog() {
    return Current().isFog;
}

void RenderSettings::SetFog(bool isFog) {
    Current().isFog = isFog;
}

FogMode RenderSettings::GetFogMode() {
    return Current().fogMode;
}

void RenderSettings::SetFogMode(FogMode mode) {
    Current().fogMode = mode;
}

Color RenderSettings::GetFogColor() {
    return Current().fogColor;
}

void RenderSettings::SetFogColor(Color color) {
    Current().fogColor = color;
}

float RenderSettings::GetFogStartDistance() {
    return Current().fogStart;
}

void RenderSettings::SetFogStartDistance(float distance) {
    Current().fogStart = distance;
}

float RenderSettings::GetFogEndDistance() {
    return Current().fogEnd;
}

void RenderSettings::SetFogEndDistance(float distance) {
    Current().fogEnd = distance;
}

float RenderSettings::GetFogDensity() {
    return Current().fogDensity;
}

void RenderSettings::SetFogDensity(float density) {
    Current().fogDensity = density;
}

Color RenderSettings::GetAmbientLight() {
    return Current().ambient;
}

void RenderSettings::SetAmbientLight(Color color) {
    Current().ambient = color;
}

float RenderSettings::FogAmount(float distance) {
    const Settings& settings = Current();
    if (!settings.isFog) return 0;
    // A negative distance counts as being at the camera.
    distance = std::max(distance, 0.0f);
    switch (settings.fogMode) {
        case FogMode::Linear: {
            const float span = settings.fogEnd - settings.fogStart;
            // Equal distances make a wall: nothing before it, all behind it.
            if (span <= 0) return distance >= settings.fogEnd ? 1.0f : 0.0f;
            // With the defaults of 0 and 300, a point at 150 gets 0.5.
            return std::clamp((distance - settings.fogStart) / span, 0.0f, 1.0f);
        }
        // At density 0.01, a distance of 100 gives 1 - 1/e, about 0.63. The clamp turns the
        // negative result of a negative density into 0.
        case FogMode::Exponential: return std::clamp(1 - std::exp(-settings.fogDensity * distance), 0.0f, 1.0f);
        case FogMode::ExponentialSquared: {
            // Squaring keeps near things clearer: at density 0.01 and distance 50 this gives about
            // 0.22, where the plain exponential gives 0.39. It also drops the density's sign.
            const float thickness = settings.fogDensity * distance;
            return std::clamp(1 - std::exp(-thickness * thickness), 0.0f, 1.0f);
        }
    }
    // Reached only by a mode that is none of the named values, such as 0.
    return 0;
}

}  // namespace Engine
