#include "bindings/Unit.h"
#include "bindings/halvane/TimerForms.h"

namespace Bindings {

BRASCA_UNIT(Halvane_TimerManagerWrap) {
    auto table = lua.Class<TimerManager, ManagerMono<TimerManager>>("TimerManager");
    TimerForms<TimerManager&>::Add(table, "CreateTimer");
    table.Method("StartTimer", &TimerManager::StartTimer)
        .Method("DestroyTimer", &TimerManager::DestroyTimer)
        .Method("AddTimer", &TimerManager::AddTimer, Defaults(true))
        .Method("RemoveTimer", &TimerManager::RemoveTimer)
        .Method("HasTimer", &TimerManager::HasTimer)
        .Method("Clear", &TimerManager::Clear)
        .Method("StopTimerEvent", &TimerManager::StopTimerEvent)
        .Method("ResumeTimerEvent", &TimerManager::ResumeTimerEvent)
        .StaticField("invokeMethod", &TimerManager::invokeMethod)
        .Field("timerInterval", &TimerManager::timerInterval);
}

}  // namespace Bindings
