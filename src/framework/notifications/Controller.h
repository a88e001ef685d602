#pragma once

#include <mutex>

#include "framework/notifications/Notification.h"
#include "framework/singletons/Singleton.h"

namespace Halvane {

class IView;

/// Commands go by the exact name of their notification.
class IController : public virtual INotioficationHandler {
public:
    /// The type is an `ICommand` with a `Registration`; one that is not fails at delivery.
    virtual void RegisterCommand(const std::string& notificationName, const Type& commandType) = 0;
    virtual void RemoveCommand(const std::string& notificationName) = 0;
    virtual bool HasCommand(const std::string& notificationName) const = 0;
};

/// Runs a new command for every notification that has one. Any thread may use it.
class Controller : public Singleton<Controller>, public virtual IController {
public:
    void HandleNotification(const Ref<INotification>& note) override;
    void RegisterCommand(const std::string& notificationName, const Type& commandType) override;
    void RemoveCommand(const std::string& notificationName) override;
    bool HasCommand(const std::string& notificationName) const override;

protected:
    virtual void InitializeController();

    void OnConstructed() override { InitializeController(); }

    Ref<IView> _view;

private:
    const Type* FindCommand(const std::string& notificationName) const;

    mutable std::mutex _mutex;
    Map<const Type*> _commandMap;
};

}  // namespace Halvane
