#pragma once

#include "engine/core/StringBuilder.h"
#include "framework/pools/IObjectPool.h"
#include "framework/pools/PoolStack.h"
#include "framework/singletons/Singleton.h"

namespace Halvane {

/// Reuses string builders. Any thread may use it.
class StringBuilderPool : public Singleton<StringBuilderPool>, public virtual IObjectPool {
public:
    Ref<Engine::StringBuilder> Create();
    void Store(const Ref<Engine::StringBuilder>& builder);

    /// The text that `write` appends to a borrowed builder.
    static std::string Build(const std::function<void(std::string&)>& write);

    void SetCapacity(int capacity) override { _stack.SetCapacity(capacity); }
    void Clear() override { _stack.Clear(); }

private:
    static constexpr int FirstCapacity = 16;

    PoolStack<Engine::StringBuilder> _stack{FirstCapacity};
};

}  // namespace Halvane
