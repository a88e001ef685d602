#pragma once

#include <string_view>

#include "framework/events/EventListener.h"

namespace Halvane {

/// An object whose events can be listened to. Event types are matched without regard to case.
class IEventDispatcher {
public:
    virtual ~IEventDispatcher() = default;

    virtual void AddListener(std::string_view evtType, const EventListener::Delegate& callback) = 0;

    /// Without a callback, all of the type's; those still hear the events that are queued already.
    virtual void RemoveListener(std::string_view evtType, const EventListener::Delegate& callback = {}) = 0;
    virtual void RemoveAllListeners() = 0;

    /// At once, or in a later drain when the event queue has started. Any thread may dispatch.
    virtual void DispatchEvent(const Ref<IEvent>& eventObject) = 0;
};

}  // namespace Halvane
