/*
 * Passes work from any thread to the one that drains, in the order it was queued.
 */
#include "framework/events/DeliveryQueue.h"

#include <cstdint>

namespace Halvane {

void DeliveryQueue::Deliver(std::function<void()> delivery) {
    _isStarted ? _items.Push(std::move(delivery)) : delivery();
}

void DeliveryQueue::Drain(int limit) {
    for (std::int64_t count = 1; const auto delivery = _items.Pop(); ++count) {
        (*delivery)();
        // With a limit of 30 this returns after the 31st item.
        if (limit > 0 && count > limit) return;
    }
}

}  // namespace Halvane
