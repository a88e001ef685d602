/*
 * Declares the one interface through which proxies, commands, mediators and notifications are
 * handled, and the smaller `INotifier` for code that only sends.
 */
#pragma once

#include <string>
#include <vector>

#include "framework/notifications/Notification.h"

namespace Halvane {

// Names alone are enough here, as the interface handles both only through `Ref`.
class IMediator;
class IProxy;

// Inherited virtually, so a class that reaches it along two paths still has a single `INotifier`
// base.
class INotifier {
public:
    virtual ~INotifier() = default;

    virtual void SendNotification(const std::string& notificationName, const Value& body = {},
                                  const Value& target = {}) = 0;
};

/// The model's, the controller's and the view's operations in one place; their interfaces say what each does.
class IFacade : public virtual INotifier {
public:
    virtual void RegisterProxy(const Ref<IProxy>& proxy) = 0;
    virtual Ref<IProxy> RetrieveProxy(const std::string& proxyName) const = 0;
    virtual Ref<IProxy> RemoveProxy(const std::string& proxyName) = 0;
    virtual bool HasProxy(const std::string& proxyName) const = 0;

    // Takes the type, not an object: a new command is made for each note.
    virtual void RegisterCommand(const std::string& notificationName, const Type& commandType) = 0;
    virtual void RemoveCommand(const std::string& notificationName) = 0;
    virtual bool HasCommand(const std::string& notificationName) const = 0;

    virtual void RegisterMediator(const Ref<IMediator>& mediator) = 0;
    virtual Ref<IMediator> RetrieveMediator(const std::string& mediatorName) const = 0;
    virtual void RemoveMediator(const std::string& mediatorName) = 0;
    virtual bool HasMediator(const std::string& mediatorName) const = 0;
    virtual void NotifyObservers(const Ref<INotification>& note) = 0;
};

}  // namespace Halvane
