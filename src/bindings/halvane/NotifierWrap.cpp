#include "bindings/Unit.h"
#include "framework/notifications/Notifier.h"

namespace Bindings {

BRASCA_UNIT(Halvane_NotifierWrap) {
    lua.Class<Notifier, EventDispatcher>("Notifier")
        .Method("SendNotification", &Notifier::SendNotification, Defaults(nullptr, nullptr))
        .Constructors<New<>>();
}

}  // namespace Bindings
