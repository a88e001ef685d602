/*
 * Keeps one listener object per lower-cased event type and routes events to it through a queue
 * that all dispatchers share. The map is made at the first AddListener and dropped by
 * RemoveAllListeners, so a dispatcher that was never listened to holds none. An event whose type
 * has no listener at dispatch is never queued.
 */
#include "framework/events/EventDispatcher.h"

#include "engine/text/Strings.h"
#include "framework/events/DeliveryQueue.h"

namespace Halvane {
namespace {

struct EventQueue : DeliveryQueue {};

// One lock for all listener maps: it is held for a look-up only, and every record of every sheet is a dispatcher.
// Listeners are freed after it is released, since that may free anything.
std::mutex listenersMutex;

}  // namespace

void EventDispatcher::AddListener(std::string_view evtType, const EventListener::Delegate& callback) {
    const std::string key = Engine::ToLower(evtType);
    const std::scoped_lock lock(listenersMutex);
    if (!_eventListeners) _eventListeners = std::make_unique<Map<Ref<EventListener>>>();
    if (!_eventListeners->Contains(key)) _eventListeners->Set(key, std::make_shared<EventListener>());
    _eventListeners->Get(key)->Add(callback);
}

void EventDispatcher::RemoveListener(std::string_view evtType, const EventListener::Delegate& callback) {
    // Looked up before the lock below, because FindListener takes the same mutex. This reference
    // also puts off freeing the callbacks until the lock is released.
    const Ref<EventListener> listener = FindListener(evtType);
    if (!listener) return;
    if (callback) return listener->Remove(callback);
    const std::scoped_lock lock(listenersMutex);
    _eventListeners->Remove(Engine::ToLower(evtType));
}

void EventDispatcher::RemoveAllListeners() {
    // Declared before the lock, so it is destroyed after the lock is released.
    decltype(_eventListeners) dropped;
    const std::scoped_lock lock(listenersMutex);
    dropped.swap(_eventListeners);
}

void EventDispatcher::DispatchEvent(const Ref<IEvent>& eventObject) {
    // The listener is fixed now but its callbacks are read at delivery, so one removed singly in
    // the meantime is not called.
    if (const Ref<EventListener> listener = FindListener(Require(eventObject, "the event").GetEventType()))
        Lasting<EventQueue>().Deliver([listener, eventObject] { listener->Execute(eventObject); });
}

void EventDispatcher::DeliverInTurn(std::function<void()> delivery) {
    Lasting<EventQueue>().Deliver(std::move(delivery));
}

void EventDispatcher::StartQueue() {
    Lasting<EventQueue>().Start();
}

void EventDispatcher::ExecuteQueue(int limit) {
    Lasting<EventQueue>().Drain(limit);
}

Ref<EventListener> EventDispatcher::FindListener(std::string_view evtType) const {
    const std::string key = Engine::ToLower(evtType);
    const std::scoped_lock lock(listenersMutex);
    return _eventListeners ? _eventListeners->Get(key) : nullptr;
}

}  // namespace Halvane
