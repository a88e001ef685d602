/*
 * Binds the `Facade` for Lua, the hub where proxies, mediators and commands are registered, looked
 * up and removed by name, and through which notifications are sent.
 */
#include "bindings/Unit.h"
#include "framework/notifications/Facade.h"
#include "framework/notifications/Mediator.h"
#include "framework/notifications/Proxy.h"

namespace Bindings {

BRASCA_UNIT(Halvane_FacadeWrap) {
    // No constructor is registered, so scripts obtain the object from the static `Instance`.
    // Proxies and mediators are registered as objects, but a command is registered as a type under
    // a notification name. `SendNotification("n")` passes a null body and target, while
    // `NotifyObservers` takes a notification that already exists.
    lua.Class<Facade>("Facade")
        .Method("RegisterProxy", &Facade::RegisterProxy, Names("proxy"))
        .Method("RetrieveProxy", &Facade::RetrieveProxy, Names("proxyName"))
        .Method("RemoveProxy", &Facade::RemoveProxy, Names("proxyName"))
        .Method("HasProxy", &Facade::HasProxy, Names("proxyName"))
        .Method("RegisterCommand", &Facade::RegisterCommand, Names("notificationName", "commandType"))
        .Method("RemoveCommand", &Facade::RemoveCommand, Names("notificationName"))
        .Method("HasCommand", &Facade::HasCommand, Names("notificationName"))
        .Method("RegisterMediator", &Facade::RegisterMediator, Names("mediator"))
        .Method("RetrieveMediator", &Facade::RetrieveMediator, Names("mediatorName"))
        .Method("RemoveMediator", &Facade::RemoveMediator, Names("mediatorName"))
        .Method("HasMediator", &Facade::HasMediator, Names("mediatorName"))
        .Method("NotifyObservers", &Facade::NotifyObservers, Names("notification"))
        .Method("SendNotification", &Facade::SendNotification, Names("notificationName", "body", "target"),
                Defaults(nullptr, nullptr))
        .StaticProperty("Instance", &Facade::Instance);
}

}  // namespace Bindings
