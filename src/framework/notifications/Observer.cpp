/*
 * Passes a note to its handler at once or by way of one queue shared by all observers.
 */
#include "framework/notifications/Observer.h"

#include "framework/events/DeliveryQueue.h"
#include "framework/log/DebugEx.h"

namespace Halvane {
namespace {

struct NotifyQueue : DeliveryQueue {};

}  // namespace

Ref<INotioficationHandler> Observer::GetNotifyHandler() const {
    const std::scoped_lock lock(_mutex);
    return _notifyHandler;
}

void Observer::SetNotifyHandler(Ref<INotioficationHandler> notifyHandler) {
    const std::scoped_lock lock(_mutex);
    // The old handler leaves in the parameter, which is destroyed after the lock, so its release
    // runs unlocked.
    _notifyHandler.swap(notifyHandler);
}

void Observer::NotifyObserver(const Ref<INotification>& notification) {
    // The handler is fixed now and kept alive by the capture: a later `SetNotifyHandler` does not
    // redirect a delivery that is still queued.
    const auto delivery = [handler = GetNotifyHandler(), notification] {
        if (handler) handler->HandleNotification(notification);
    };
    DebugEx::Guard([&] { Lasting<NotifyQueue>().Deliver(delivery); });
}

bool Observer::CompareNotifyContext(const INotioficationHandler* obj) const {
    return GetNotifyHandler().get() == obj;
}

void Observer::StartQueue() {
    Lasting<NotifyQueue>().Start();
}

void Observer::ExecuteQueue(int limit) {
    Lasting<NotifyQueue>().Drain(limit);
}

}  // namespace Halvane
