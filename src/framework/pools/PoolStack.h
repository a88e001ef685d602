#pragma once

#include <mutex>
#include <vector>

#include "framework/Prelude.h"

namespace Halvane {

/// Whether a pool that holds `count` items takes no more.
inline bool IsPoolFull(std::size_t count, int capacity) {
    return capacity != 0 && std::cmp_greater(count, capacity);
}

/// What the plain pools keep their items in. Any thread may use it.
template <class T>
class PoolStack {
public:
    explicit PoolStack(int capacity) : _capacity(capacity) {}

    /// Null when there is none.
    Ref<T> Pop() {
        const std::scoped_lock lock(_mutex);
        if (_items.empty()) return nullptr;
        Ref<T> item = std::move(_items.back());
        _items.pop_back();
        return item;
    }

    /// Calls `reset` on an item that there is room for. Null is ignored.
    template <class Reset>
    void Push(const Ref<T>& item, Reset reset) {
        const std::scoped_lock lock(_mutex);
        if (!item || IsPoolFull(_items.size(), _capacity)) return;
        reset(*item);
        _items.push_back(item);
    }

    void SetCapacity(int capacity) {
        const std::scoped_lock lock(_mutex);
        _capacity = capacity;
    }

    void Clear() {
        const std::scoped_lock lock(_mutex);
        std::exchange(_items, {});
    }

private:
    std::recursive_mutex _mutex;
    std::vector<Ref<T>> _items;
    int _capacity;
};

}  // namespace Halvane
