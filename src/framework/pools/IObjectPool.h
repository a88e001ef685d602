#pragma once

namespace Halvane {

class IObjectPool {
public:
    virtual ~IObjectPool() = default;

    /// A pool keeps one item more than its capacity, and any number at 0.
    virtual void SetCapacity(int capacity) = 0;
    virtual void Clear() = 0;
};

}  // namespace Halvane
