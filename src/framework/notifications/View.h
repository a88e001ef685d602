#pragma once

#include <mutex>

#include "framework/notifications/Observer.h"
#include "framework/singletons/Singleton.h"

namespace Halvane {

class IMediator;

/// Notifications and mediators go by their lower-cased names. An empty name is an error where one is sent or
/// registered.
class IView {
public:
    virtual ~IView() = default;

    virtual void RegisterObserver(const std::string& notificationName, const Ref<IObserver>& observer) = 0;

    /// The first observer of that name whose handler is `notifyContext`.
    virtual void RemoveObserver(const std::string& notificationName, const INotioficationHandler* notifyContext) = 0;

    /// Those that are registered at this moment, in order.
    virtual void NotifyObservers(const Ref<INotification>& note) = 0;

    /// Removes a mediator that had the name before.
    virtual void RegisterMediator(const Ref<IMediator>& mediator) = 0;
    virtual Ref<IMediator> RetrieveMediator(const std::string& mediatorName) const = 0;
    virtual void RemoveMediator(const std::string& mediatorName) = 0;
    virtual bool HasMediator(const std::string& mediatorName) const = 0;
};

/// Keeps the mediators, and who hears which notification. Any thread may use it.
class View : public Singleton<View>, public virtual IView {
public:
    void RegisterObserver(const std::string& notificationName, const Ref<IObserver>& observer) override;
    void RemoveObserver(const std::string& notificationName, const INotioficationHandler* notifyContext) override;
    void NotifyObservers(const Ref<INotification>& note) override;
    void RegisterMediator(const Ref<IMediator>& mediator) override;
    Ref<IMediator> RetrieveMediator(const std::string& mediatorName) const override;
    void RemoveMediator(const std::string& mediatorName) override;
    bool HasMediator(const std::string& mediatorName) const override {
        return RetrieveMediator(mediatorName) != nullptr;
    }

protected:
    virtual void InitializeView() {}

    void OnConstructed() override { InitializeView(); }

private:
    mutable std::recursive_mutex _mutex;
    Map<Ref<IMediator>> _mediatorMap;
    Map<std::vector<Ref<IObserver>>> _observerMap;
};

}  // namespace Halvane
