/*
 * Binds `TimerManager` for Lua: creating, adding, pausing and removing timer events, with the
 * `CreateTimer` overloads supplied by `TimerForms`.
 */
#include "bindings/Unit.h"
#include "bindings/halvane/TimerForms.h"

namespace Bindings {

BRASCA_UNIT(Halvane_TimerManagerWrap) {
    auto table = lua.Class<TimerManager, ManagerMono<TimerManager>>("TimerManager");
    // The reference lead registers these as methods that call `CreateTimer` on the manager.
    TimerForms<TimerManager&>::Add(table, "CreateTimer");
    // `AddTimer(e)` passes start as true. `invokeMethod` is shared by the class, while
    // `timerInterval` belongs to the instance.
    table.Method("StartTimer", &TimerManager::StartTimer, Names("interval"))
        .Method("DestroyTimer", &TimerManager::DestroyTimer, Names("timerEvent"))
        .Method("AddTimer", &TimerManager::AddTimer, Names("timerEvent", "start"), Defaults(true))
        .Method("RemoveTimer", &TimerManager::RemoveTimer, Names("timerEvent"))
        .Method("HasTimer", &TimerManager::HasTimer, Names("timerEvent"))
        .Method("Clear", &TimerManager::Clear)
        .Method("StopTimerEvent", &TimerManager::StopTimerEvent, Names("timerEvent"))
        .Method("ResumeTimerEvent", &TimerManager::ResumeTimerEvent, Names("info"))
        .StaticField("invokeMethod", &TimerManager::invokeMethod)
        .Field("timerInterval", &TimerManager::timerInterval);
}

}  // namespace Bindings
