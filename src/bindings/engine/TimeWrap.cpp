/*
 * Shows the engine's clock to scripts as static properties of Time. Only scale, fixedDelta and
 * maximumDelta have setters; the other values are bound with a getter alone, so a script can read
 * them but has no way to assign them.
 */
#include "bindings/Unit.h"
#include "engine/core/Time.h"

namespace Bindings {

BRASCA_UNIT(Engine_TimeWrap) {
    lua.Library("Time")
        .StaticProperty("time", &Time::GetTime)
        .StaticProperty("delta", &Time::GetDelta)
        .StaticProperty("unscaledTime", &Time::GetUnscaledTime)
        .StaticProperty("unscaledDelta", &Time::GetUnscaledDelta)
        .StaticProperty("frameCount", &Time::GetFrameCount)
        .StaticProperty("scale", &Time::GetScale, &Time::SetScale)
        .StaticProperty("fixedTime", &Time::GetFixedTime)
        .StaticProperty("fixedDelta", &Time::GetFixedDelta, &Time::SetFixedDelta)
        .StaticProperty("maximumDelta", &Time::GetMaximumDelta, &Time::SetMaximumDelta)
        .StaticProperty("realTime", &Time::GetRealTime);
}

}  // namespace Bindings
