#include "bindings/Unit.h"
#include "framework/events/EventDispatcher.h"

namespace Bindings {

BRASCA_UNIT(Halvane_EventDispatcherWrap) {
    lua.Class<EventDispatcher>("EventDispatcher")
        .Method("AddListener", &EventDispatcher::AddListener)
        .Method("RemoveListener", &EventDispatcher::RemoveListener, Defaults(nullptr))
        .Method("RemoveAllListeners", &EventDispatcher::RemoveAllListeners)
        .Method("DispatchEvent", &EventDispatcher::DispatchEvent)
        .Constructors<New<>>();
}

}  // namespace Bindings
