#include "bindings/Unit.h"
#include "framework/notifications/Facade.h"
#include "framework/notifications/Mediator.h"
#include "framework/notifications/Proxy.h"

namespace Bindings {

BRASCA_UNIT(Halvane_FacadeWrap) {
    lua.Class<Facade>("Facade")
        .Method("RegisterProxy", &Facade::RegisterProxy)
        .Method("RetrieveProxy", &Facade::RetrieveProxy)
        .Method("RemoveProxy", &Facade::RemoveProxy)
        .Method("HasProxy", &Facade::HasProxy)
        .Method("RegisterCommand", &Facade::RegisterCommand)
        .Method("RemoveCommand", &Facade::RemoveCommand)
        .Method("HasCommand", &Facade::HasCommand)
        .Method("RegisterMediator", &Facade::RegisterMediator)
        .Method("RetrieveMediator", &Facade::RetrieveMediator)
        .Method("RemoveMediator", &Facade::RemoveMediator)
        .Method("HasMediator", &Facade::HasMediator)
        .Method("NotifyObservers", &Facade::NotifyObservers)
        .Method("SendNotification", &Facade::SendNotification, Defaults(nullptr, nullptr))
        .StaticProperty("Instance", &Facade::Instance);
}

}  // namespace Bindings
