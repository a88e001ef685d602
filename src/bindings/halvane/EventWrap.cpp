/*
 * Binds `Event` for Lua: type, params and target are set at construction and exposed through
 * getters.
 */
#include "bindings/Unit.h"
#include "framework/events/Event.h"

namespace Bindings {

BRASCA_UNIT(Halvane_EventWrap) {
    // `Event("x")` gets null params and target.
    lua.Class<Event>("Event")
        .Constructor(New<std::string, Value, Value>(), Names("eventType", "eventParams", "eventTarget"),
                     Defaults(nullptr, nullptr))
        .Property("Type", &Event::GetEventType)
        .Property("Params", &Event::GetParams)
        .Property("Target", &Event::GetTarget);
}

}  // namespace Bindings
