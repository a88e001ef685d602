/*
 * Binds the plain `EventDispatcher` for Lua, the base that `Data`, `Database`, `Table` and
 * `Notifier` name for their listener methods.
 */
#include "bindings/Unit.h"
#include "framework/events/EventDispatcher.h"

namespace Bindings {

BRASCA_UNIT(Halvane_EventDispatcherWrap) {
    // `RemoveListener` may omit its callback, which then arrives as null.
    lua.Class<EventDispatcher>("EventDispatcher")
        .Method("AddListener", &EventDispatcher::AddListener, Names("evtType", "callback"))
        .Method("RemoveListener", &EventDispatcher::RemoveListener, Names("evtType", "callback"), Defaults(nullptr))
        .Method("RemoveAllListeners", &EventDispatcher::RemoveAllListeners)
        .Method("DispatchEvent", &EventDispatcher::DispatchEvent, Names("eventObject"))
        .Constructor(New<>());
}

}  // namespace Bindings
