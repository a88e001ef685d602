/*
 * Switches events and notifications from immediate to queued delivery when the component starts,
 * and from then on empties the queues bit by bit.
 */
#include "framework/events/EventManager.h"

#include "engine/core/FieldList.h"
#include "framework/notifications/Observer.h"

namespace Halvane {
namespace {

const Registration<EventManager> EventManagerRegistration;

}  // namespace

void EventManager::ListFields(FieldList& fields) {
    BaseMono::ListFields(fields);
    fields.Add("queueExecuteLimit", queueExecuteLimit);
}

void EventManager::Start() {
    BaseMono::Start();
    EventDispatcher::StartQueue();
    Observer::StartQueue();
}

void EventManager::OnFrame() {
    // Events go first, so notifications sent by their listeners can still go out in this frame.
    EventDispatcher::ExecuteQueue(queueExecuteLimit);
    Observer::ExecuteQueue(queueExecuteLimit);
}

}  // namespace Halvane
