#pragma once

#include "framework/events/EventDispatcher.h"
#include "framework/notifications/Facade.h"

namespace Halvane {

/// The base of commands, mediators and proxies: it sends notifications through the shared facade.
class Notifier : public EventDispatcher, public virtual INotifier {
public:
    void SendNotification(const std::string& notificationName, const Value& body = {},
                          const Value& target = {}) override {
        _facade->SendNotification(notificationName, body, target);
    }

    const Ref<IFacade>& GetFacade() const { return _facade; }

private:
    Ref<IFacade> _facade = Facade::Instance();
};

}  // namespace Halvane
