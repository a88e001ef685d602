#pragma once

#include <initializer_list>
#include <span>
#include <unordered_map>

#include "engine/core/Value.h"
#include "engine/script/ScriptReference.h"

namespace Engine {

class ScriptFunction;
class ScriptTable;

/// What a delegate around a Lua function is bound to: the function, and the table that it gets first, if any.
class ScriptCallback final : public Object {
public:
    ScriptCallback(Ref<ScriptFunction> function, Ref<ScriptTable> self)
        : function(std::move(function)), self(std::move(self)) {}

    const Ref<ScriptFunction> function;
    const Ref<ScriptTable> self;
};

/// A Lua function.
class ScriptFunction final : public ScriptReference {
public:
    using ScriptReference::ScriptReference;

    /// Gives the first result. A script error is thrown as an `Error`, with its traceback.
    Value Call(std::span<const Value> arguments) const;
    Value Call(std::initializer_list<Value> arguments = {}) const;

    /// The one callback of this function with that table, which may be null.
    Ref<ScriptCallback> Bind(const Ref<ScriptTable>& self);

private:
    std::unordered_map<const ScriptTable*, Weak<ScriptCallback>> _callbacks;
    std::size_t _nextSweep = 0;
};

}  // namespace Engine
