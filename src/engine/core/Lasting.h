#pragma once

namespace Engine {

/// The one `T` of the run, made on first use. It is never torn down, so nothing depends on the order in which the
/// process ends.
template <class T>
T& Lasting() {
    static T& instance = *new T();
    return instance;
}

}  // namespace Engine
