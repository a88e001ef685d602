/*
 * Lends lists from a locked stack and makes a new one when the stack is empty.
 */
#pragma once

#include "framework/pools/IObjectPool.h"
#include "framework/pools/PoolStack.h"
#include "framework/singletons/Singleton.h"

namespace Halvane {

/// Reuses lists. Any thread may use it.
template <class T>
class ListPool : public Singleton<ListPool<T>>, public virtual IObjectPool {
public:
    /// An empty list.
    Ref<List<T>> Create() {
        Ref<List<T>> list = _listStack.Pop();
        if (!list) return Make<List<T>>();
        // Needed although stored lists were emptied: a caller that kept its reference may have
        // filled the list since.
        list->clear();
        return list;
    }

    void Store(const Ref<List<T>>& list) {
        // Swapping in a fresh vector also gives up the memory, which clearing would keep.
        _listStack.Push(list, [](std::vector<T>& items) { std::exchange(items, {}); });
    }

    void SetCapacity(int capacity) override { _listStack.SetCapacity(capacity); }
    void Clear() override { _listStack.Clear(); }

private:
    // The 17th list is still taken, as 16 is not over 16; the 18th is refused.
    static constexpr int FirstCapacity = 16;

    PoolStack<List<T>> _listStack{FirstCapacity};
};

}  // namespace Halvane
