/*
 * Binds `Mediator` for Lua, with its notification list, handler and register and remove hooks.
 */
#include "bindings/Unit.h"
#include "framework/notifications/Mediator.h"

namespace Bindings {

BRASCA_UNIT(Halvane_MediatorWrap) {
    // `ListNotifications` wraps its result in a new `List<std::string>` object for Lua. `Name` is
    // a class constant, while `MediatorName` is read from each instance.
    lua.Class<Mediator, Notifier>("Mediator")
        .Method("ListNotifications", [](Mediator& self) { return Make<List<std::string>>(self.ListNotifications()); })
        .Method("HandleNotification", &Mediator::HandleNotification, Names("notification"))
        .Method("OnRegister", &Mediator::OnRegister)
        .Method("OnRemove", &Mediator::OnRemove)
        .Constructor(New<>())
        .Constructor(New<std::string>(), Names("mediatorName"))
        .Constant("Name", Mediator::Name)
        .Property("MediatorName", &Mediator::GetMediatorName);
}

}  // namespace Bindings
