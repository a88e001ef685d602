#pragma once

#include <span>

#include "engine/core/Color.h"
#include "engine/core/Enumeration.h"

namespace Engine {

/// How fog thickens with distance from the camera.
enum class FogMode { Linear = 1, Exponential = 2, ExponentialSquared = 3 };
std::span<const EnumEntry> EnumEntries(FogMode);

/// The scene's fog and the light that reaches every surface. One for the run.
class RenderSettings {
public:
    static bool IsFog();
    static void SetFog(bool isFog);
    static FogMode GetFogMode();
    static void SetFogMode(FogMode mode);
    static Color GetFogColor();
    static void SetFogColor(Color color);

    /// Linear fog starts at one distance and hides all at the other.
    static float GetFogStartDistance();
    static void SetFogStartDistance(float distance);
    static float GetFogEndDistance();
    static void SetFogEndDistance(float distance);

    /// For the exponential fogs.
    static float GetFogDensity();
    static void SetFogDensity(float density);

    static Color GetAmbientLight();
    static void SetAmbientLight(Color color);

    /// How much of the fog colour a point at that distance takes, in 0..1: 0 without fog.
    static float FogAmount(float distance);
};

}  // namespace Engine
