/*
 * Binds `ScalableClock` for Lua, a clock with adjustable scale and time.
 */
#include "bindings/Unit.h"
#include "framework/time/ScalableClock.h"

namespace Bindings {

BRASCA_UNIT(Halvane_ScalableClockWrap) {
    // `timeScale` is bound as a field, so assigning it writes the member directly, whereas
    // `SetScale` runs the class's own method.
    lua.Class<ScalableClock>("ScalableClock")
        .Method("GetScale", &ScalableClock::GetScale)
        .Method("SetScale", &ScalableClock::SetScale, Names("value"))
        .Method("Initialize", &ScalableClock::Initialize)
        .Method("SetTime", &ScalableClock::SetTime, Names("time"))
        .Method("GetTime", &ScalableClock::GetTime)
        .Method("GetDeltaTime", &ScalableClock::GetDeltaTime)
        .Constructor(New<>())
        .Field("timeScale", &ScalableClock::timeScale);
}

}  // namespace Bindings
