#pragma once

#include <mutex>

#include "framework/events/BaseMono.h"

namespace Halvane {

/// The object that carries every component singleton. Throws off the main thread.
SceneObject& GetManagerObject();

/// The base of a component that has one instance, on the manager object.
template <class T>
class SingletonMono : public BaseMono {
public:
    /// Added on first use and after its destruction, which only the main thread can do.
    static Ref<T> Instance() {
        Holder& holder = Lasting<Holder>();
        const std::scoped_lock lock(holder.mutex);
        if (!Alive(holder.instance)) holder.instance = GetManagerObject().GetOrAddComponent<T>();
        return holder.instance;
    }

    /// Null where `Instance` would add one: for code that tidies up while the game is shutting down.
    static Ref<T> ExistingInstance() {
        Holder& holder = Lasting<Holder>();
        const std::scoped_lock lock(holder.mutex);
        return Alive(holder.instance) ? holder.instance : nullptr;
    }

private:
    struct Holder {
        std::recursive_mutex mutex;
        Ref<T> instance;
    };
};

}  // namespace Halvane
