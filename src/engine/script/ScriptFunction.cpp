/*
 * Calls a Lua function from C++ inside its state's protection, and binds it to tables as shared
 * callbacks.
 */
#include "engine/script/ScriptFunction.h"

#include "engine/script/LuaState.h"

namespace Engine {

Value ScriptFunction::Call(std::span<const Value> arguments) const {
    return RequireState()->Protect([&](LuaStack& stack) {
        Push(stack);
        for (const Value& argument : arguments) stack.PushValue(argument);
        stack.Call(static_cast<int>(arguments.size()));
        return stack.ReadValue(-1);
    });
}

Value ScriptFunction::Call(std::initializer_list<Value> arguments) const {
    return Call(std::span(arguments));
}

Ref<ScriptCallback> ScriptFunction::Bind(const Ref<ScriptTable>& self) {
    // Clears expired entries only after growth: with 10 left, the next sweep waits for more than
    // 21.
    if (_callbacks.size() > _nextSweep) {
        std::erase_if(_callbacks, [](const auto& entry) { return entry.second.expired(); });
        _nextSweep = 2 * _callbacks.size() + 1;
    }
    // While a callback lives, the same table gets the same one, so delegates around it compare
    // equal.
    Weak<ScriptCallback>& known = _callbacks[self.get()];
    Ref<ScriptCallback> callback = known.lock();
    if (!callback) known = callback = Make<ScriptCallback>(Share(this), self);
    return callback;
}

}  // namespace Engine
