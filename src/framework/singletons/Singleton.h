#pragma once

#include "framework/Prelude.h"

namespace Halvane {

/// The base of a plain class that has one instance for the run.
template <class T>
class Singleton : public Object {
public:
    /// Made on first use, by any thread.
    static const Ref<T>& Instance() { return Lasting<Holder>().instance; }

private:
    struct Holder {
        Ref<T> instance = Make<T>();
    };
};

}  // namespace Halvane
