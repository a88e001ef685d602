#include "bindings/Unit.h"
#include "framework/time/ScalableClock.h"

namespace Bindings {

BRASCA_UNIT(Halvane_ScalableClockWrap) {
    lua.Class<ScalableClock>("ScalableClock")
        .Method("GetScale", &ScalableClock::GetScale)
        .Method("SetScale", &ScalableClock::SetScale)
        .Method("Initialize", &ScalableClock::Initialize)
        .Method("SetTime", &ScalableClock::SetTime)
        .Method("GetTime", &ScalableClock::GetTime)
        .Method("GetDeltaTime", &ScalableClock::GetDeltaTime)
        .Constructors<New<>>()
        .Field("timeScale", &ScalableClock::timeScale);
}

}  // namespace Bindings
