/*
 * Gives components events by handing the calls on to a dispatcher that is a member. AddListener
 * does nothing once OnDestroy or Release has dropped the listeners, so that a destroyed component
 * gathers no new ones.
 */
#include "framework/events/BaseMono.h"

namespace Halvane {
namespace {

const Registration<BaseMono> BaseMonoRegistration;

}  // namespace

void BaseMono::AddListener(std::string_view evtType, const EventListener::Delegate& callback) {
    if (_takesListeners) _eventDispatcher.AddListener(evtType, callback);
}

void BaseMono::RemoveListener(std::string_view evtType, const EventListener::Delegate& callback) {
    _eventDispatcher.RemoveListener(evtType, callback);
}

void BaseMono::RemoveAllListeners() {
    _eventDispatcher.RemoveAllListeners();
}

void BaseMono::DispatchEvent(const Ref<IEvent>& eventObject) {
    _eventDispatcher.DispatchEvent(eventObject);
}

void BaseMono::Release() {
    ScriptComponent::Release();
    DropListeners();
}

void BaseMono::DropListeners() {
    // Cleared first, so that nothing can be added while the listeners go.
    _takesListeners = false;
    _eventDispatcher.RemoveAllListeners();
}

}  // namespace Halvane
