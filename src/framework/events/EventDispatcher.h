#pragma once

#include <functional>

#include "framework/events/IEventDispatcher.h"

namespace Halvane {

/// Raises named events to the listeners of one object.
class EventDispatcher : public Object, public virtual IEventDispatcher {
public:
    void AddListener(std::string_view evtType, const EventListener::Delegate& callback) override;
    void RemoveListener(std::string_view evtType, const EventListener::Delegate& callback = {}) override;
    void RemoveAllListeners() override;
    void DispatchEvent(const Ref<IEvent>& eventObject) override;

    /// From now on, every dispatcher's events wait for `ExecuteQueue`.
    static void StartQueue();

    /// Delivers at most `limit` + 1 events, or all for a limit of 0 or less.
    static void ExecuteQueue(int limit);

protected:
    /// Whether an event of that type is worth building. Only for the thread that changes the listeners.
    bool HasListener(std::string_view evtType) const { return _eventListeners && FindListener(evtType); }

    /// Runs `delivery` where an event dispatched now would reach its listeners: behind the events before it, so after
    /// their listeners have run.
    static void DeliverInTurn(std::function<void()> delivery);

private:
    Ref<EventListener> FindListener(std::string_view evtType) const;

    std::unique_ptr<Map<Ref<EventListener>>> _eventListeners;
};

}  // namespace Halvane
