#pragma once

#include "framework/Prelude.h"

namespace Halvane {

class IPoolable {
public:
    virtual ~IPoolable() = default;

    /// A pool takes back only what a pool made.
    virtual bool IsCreatedFromPool() const = 0;
    virtual void SetCreatedFromPool(bool isCreatedFromPool) = 0;
    virtual void Reset() = 0;
};

/// The base of what pools hand out.
class Poolable : public Object, public virtual IPoolable {
public:
    bool IsCreatedFromPool() const override { return _isCreatedFromPool; }
    void SetCreatedFromPool(bool isCreatedFromPool) override { _isCreatedFromPool = isCreatedFromPool; }
    void Reset() override {}

private:
    bool _isCreatedFromPool = false;
};

}  // namespace Halvane
