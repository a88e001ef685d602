/*
 * Guards the callbacks of one event type with a mutex of their own.
 */
#include "framework/events/EventListener.h"

namespace Halvane {

void EventListener::Add(const Delegate& callback) {
    const std::scoped_lock lock(_mutex);
    _onEvent += callback;
}

void EventListener::Remove(const Delegate& callback) {
    const std::scoped_lock lock(_mutex);
    _onEvent -= callback;
}

void EventListener::Execute(const Ref<IEvent>& evt) const {
    std::unique_lock lock(_mutex);
    const Delegate callbacks = _onEvent;
    // Released before the calls, since a callback may add or remove here and the mutex is not
    // recursive.
    lock.unlock();
    callbacks(evt);
}

}  // namespace Halvane
