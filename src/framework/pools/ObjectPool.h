#pragma once

#include "framework/pools/IObjectPool.h"
#include "framework/pools/PoolStack.h"
#include "framework/pools/Poolable.h"
#include "framework/singletons/Singleton.h"

namespace Halvane {

/// Reuses objects of an `IPoolable` class, which are reset when they come back and again when they go out. Any thread
/// may use it.
template <class T>
class ObjectPool : public Singleton<ObjectPool<T>>, public virtual IObjectPool {
public:
    Ref<T> Create() {
        if (Ref<T> reused = _objectStack.Pop()) {
            reused->Reset();
            return reused;
        }
        Ref<T> object = Make<T>();
        object->SetCreatedFromPool(true);
        return object;
    }

    void Store(const Ref<T>& obj) {
        if (obj && obj->IsCreatedFromPool()) _objectStack.Push(obj, [](T& object) { object.Reset(); });
    }

    void SetCapacity(int capacity) override { _objectStack.SetCapacity(capacity); }
    void Clear() override { _objectStack.Clear(); }

private:
    PoolStack<T> _objectStack{0};
};

}  // namespace Halvane
