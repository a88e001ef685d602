/*
 * Exposes `EventManager` to Lua with its one writable limit; the rest comes from `ManagerMono`.
 */
#include "bindings/Unit.h"
#include "framework/events/EventManager.h"

namespace Bindings {

BRASCA_UNIT(Halvane_EventManagerWrap) {
    lua.Class<EventManager, ManagerMono<EventManager>>("EventManager")
        .Field("queueExecuteLimit", &EventManager::queueExecuteLimit);
}

}  // namespace Bindings
