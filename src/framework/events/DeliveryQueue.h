#pragma once

#include <atomic>
#include <functional>

#include "engine/core/SyncQueue.h"

namespace Halvane {

/// Holds events or notifications, from any thread, for the main thread's next drain.
class DeliveryQueue {
public:
    void Start() { _isStarted = true; }

    /// Runs `delivery` at once while the queue has not started.
    void Deliver(std::function<void()> delivery);

    /// Stops after the item that exceeds `limit`, if that is above 0, or at the first that throws.
    void Drain(int limit);

private:
    Engine::SyncQueue<std::function<void()>> _items;
    std::atomic<bool> _isStarted = false;
};

}  // namespace Halvane
