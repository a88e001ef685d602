#pragma once

#include "engine/core/Object.h"

namespace Engine {

/// Work that takes some frames, such as a download or a scene load. A routine can `co_await` it.
class Operation : public Object {
public:
    virtual bool IsDone() const = 0;

    /// From 0 to 1.
    virtual float GetProgress() const { return IsDone() ? 1 : 0; }
};

}  // namespace Engine
