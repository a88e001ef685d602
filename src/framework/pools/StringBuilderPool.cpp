/*
 * Lends string builders from a locked stack that empties them when they come back, so that `Build`
 * can assemble text without a new builder each time.
 */
#include "framework/pools/StringBuilderPool.h"

namespace Halvane {

Ref<Engine::StringBuilder> StringBuilderPool::Create() {
    const auto builder = _stack.Pop();
    return builder ? builder : Make<Engine::StringBuilder>();
}

void StringBuilderPool::Store(const Ref<Engine::StringBuilder>& builder) {
    _stack.Push(builder, [](std::string& text) { text.clear(); });
}

std::string StringBuilderPool::Build(const std::function<void(std::string&)>& write) {
    const auto builder = Instance()->Create();
    write(*builder);
    // Copied out before the store, which clears the builder.
    std::string text = builder->ToString();
    Instance()->Store(builder);
    return text;
}

}  // namespace Halvane
