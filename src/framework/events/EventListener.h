#pragma once

#include <mutex>

#include "framework/events/Event.h"

namespace Halvane {

/// The callbacks of one event type on one dispatcher.
class EventListener final {
public:
    using Delegate = Engine::Delegate<void(const Ref<IEvent>&)>;

    void Add(const Delegate& callback);

    /// The occurrence that was added last.
    void Remove(const Delegate& callback);

    /// Calls the callbacks that are there at this moment.
    void Execute(const Ref<IEvent>& evt) const;

private:
    mutable std::mutex _mutex;
    Delegate _onEvent;
};

}  // namespace Halvane
