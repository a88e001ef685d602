/*
 * Guards a deque with one mutex, held for the whole of each operation.
 */
#pragma once

#include <deque>
#include <mutex>
#include <optional>

namespace Engine {

/// A first-in-first-out queue that any thread may use.
template <class T>
class SyncQueue {
public:
    void Push(T item) {
        const std::scoped_lock lock(_mutex);
        _items.push_back(std::move(item));
    }

    // Never waits for an item. Testing and removing under one lock keeps two threads from taking
    // the same one.
    std::optional<T> Pop() {
        const std::scoped_lock lock(_mutex);
        if (_items.empty()) return std::nullopt;
        std::optional<T> item = std::move(_items.front());
        _items.pop_front();
        return item;
    }

    std::size_t Count() const {
        const std::scoped_lock lock(_mutex);
        return _items.size();
    }

    void Clear() {
        // Declared before the lock, so it is destroyed after it; an item's destructor may then use
        // this queue without deadlock.
        std::deque<T> dropped;  // Freed after the lock is released.
        const std::scoped_lock lock(_mutex);
        dropped.swap(_items);
    }

private:
    mutable std::mutex _mutex;
    std::deque<T> _items;
};

}  // namespace Engine
