/*
 * Binds `Notifier` for Lua, an `EventDispatcher` that also sends notifications; body and target
 * default to null.
 */
#include "bindings/Unit.h"
#include "framework/notifications/Notifier.h"

namespace Bindings {

BRASCA_UNIT(Halvane_NotifierWrap) {
    lua.Class<Notifier, EventDispatcher>("Notifier")
        .Method("SendNotification", &Notifier::SendNotification, Names("notificationName", "body", "target"),
                Defaults(nullptr, nullptr))
        .Constructor(New<>());
}

}  // namespace Bindings
