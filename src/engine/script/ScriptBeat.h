#pragma once

#include <vector>

#include "engine/script/ScriptFunction.h"

namespace Engine {

/// The Lua functions that run at one beat of every frame. A function is listed once for each `self`, which may be null.
class ScriptBeat final : public Object {
public:
    void Add(const Ref<ScriptFunction>& function, const Ref<ScriptTable>& self);
    void Remove(const Ref<ScriptFunction>& function, const Ref<ScriptTable>& self);

    /// Each gets the beat's length in game time. An error is logged, and the others still run.
    void Run() const;

private:
    using Listener = Delegate<void(float)>;

    std::vector<Listener> _listeners;
};

}  // namespace Engine
