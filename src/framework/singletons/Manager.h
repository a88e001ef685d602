/*
 * Gives plain and component singletons the same access to the notification facade, through an
 * interface that does not depend on the kind of singleton.
 */
#pragma once

#include "framework/notifications/Facade.h"
#include "framework/singletons/Singleton.h"
#include "framework/singletons/SingletonMono.h"

namespace Halvane {

class IManager {
public:
    virtual ~IManager() = default;

    virtual Ref<IFacade> GetFacade() const = 0;
};

/// A singleton that sends notifications.
template <class T>
class Manager : public Singleton<T>, public virtual IManager {
public:
    // Asks for the shared facade at each call, so the manager stores no reference.
    Ref<IFacade> GetFacade() const override { return Facade::Instance(); }
};

/// A component singleton that sends notifications.
template <class T>
class ManagerMono : public SingletonMono<T>, public virtual IManager {
public:
    Ref<IFacade> GetFacade() const override { return Facade::Instance(); }
};

}  // namespace Halvane
