#pragma once

#include "engine/core/Object.h"

namespace Engine {

/// Lets go of objects so that what they alone hold is freed after them rather than inside their destructors: a chain
/// of objects, each holding the next, is then freed one link after another, at any length, in constant stack.
class Teardown {
public:
    /// Empties `object`. When it held the last reference, the object is freed before this returns, unless a teardown
    /// is already under way on this thread; that one frees it next.
    static void Release(Ref<Object>& object) noexcept;
};

}  // namespace Engine
