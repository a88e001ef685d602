/*
 * Checks the ranges and capacities that scripts pass, and walks a list view for a generic `for`
 * loop.
 */
#include "bindings/system/Collections.h"

namespace Bindings {

void RequireRange(int index, int count, std::size_t size) {
    // Adding as size_t avoids int overflow; 0 places from 3 on in a size of 3 pass.
    if (index < 0 || count < 0 || static_cast<std::size_t>(index) + count > size)
        throw Error("{} places from {} on are out of range", count, index);
}

std::size_t RequireCapacity(int capacity) {
    constexpr int Largest = 1 << 24;
    if (capacity < 0 || capacity > Largest) throw Error("a capacity must be from 0 to {}", Largest);
    return capacity;
}

Ref<Enumerator> ListView::Items() const {
    return Make<Enumerator>([view = Share(this)](std::size_t index) -> Variadic<Value> {
        // Counted anew at each step, so a list that shrinks ends the loop early.
        if (index >= view->count()) return {};
        return {{static_cast<std::int64_t>(index), view->at(index)}};
    });
}

}  // namespace Bindings
