#pragma once

#include <mutex>

#include "framework/Prelude.h"

namespace Tovarin::Qor::Highlights::Core::Pattern {

/// The highlight code's own base of a plain class with one instance, made on first use under a lock by any thread.
template <class T>
class Singleton : public Object {
public:
    static Ref<T> Instance() {
        Holder& holder = Lasting<Holder>();
        const std::scoped_lock lock(holder._lockObj);
        if (!holder._instance) holder._instance = Make<T>();
        return holder._instance;
    }

private:
    struct Holder {
        std::mutex _lockObj;
        Ref<T> _instance;
    };
};

}  // namespace Tovarin::Qor::Highlights::Core::Pattern
