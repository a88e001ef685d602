#pragma once

#include <mutex>

#include "framework/notifications/Notification.h"

namespace Halvane {

class IObserver : public virtual INotioficationHandler {
public:
    virtual void SetNotifyHandler(Ref<INotioficationHandler> notifyHandler) = 0;

    /// Delivers at once, or through the queue when that has started. A failure of the first kind is only logged.
    virtual void NotifyObserver(const Ref<INotification>& notification) = 0;

    /// Whether `obj` is the handler.
    virtual bool CompareNotifyContext(const INotioficationHandler* obj) const = 0;
};

/// Carries notifications to one handler: the controller or a mediator.
class Observer : public Object, public virtual IObserver {
public:
    explicit Observer(Ref<INotioficationHandler> notifyHandler) : _notifyHandler(std::move(notifyHandler)) {}

    Ref<INotioficationHandler> GetNotifyHandler() const;
    void SetNotifyHandler(Ref<INotioficationHandler> notifyHandler) override;
    void NotifyObserver(const Ref<INotification>& notification) override;
    bool CompareNotifyContext(const INotioficationHandler* obj) const override;
    void HandleNotification(const Ref<INotification>&) override {}

    /// From now on, every delivery waits for `ExecuteQueue`.
    static void StartQueue();

    /// Makes at most `limit` + 1 deliveries, or all for a limit of 0 or less. A handler's failure ends the call.
    static void ExecuteQueue(int limit);

private:
    mutable std::mutex _mutex;
    Ref<INotioficationHandler> _notifyHandler;
};

}  // namespace Halvane
