#pragma once

#include "engine/core/Object.h"
#include "engine/core/SyncQueue.h"

namespace Engine {

class LuaStack;
class LuaState;

/// Keeps a Lua value for C++. One value has one reference at a time, so references compare by identity.
///
/// It may be dropped on any thread, also after its state has closed. Using it then, or off the main thread, throws.
class ScriptReference : public Object {
public:
    /// The slots of references that have been dropped, which the state frees when it next runs.
    using DropQueue = SyncQueue<int>;

    struct Anchor {
        Weak<LuaState> state;
        Ref<DropQueue> dropped;
        int slot;
    };

    explicit ScriptReference(Anchor anchor) : _anchor(std::move(anchor)) {}
    ~ScriptReference() override;

    Ref<LuaState> RequireState() const;

    /// Throws for the stack of another state.
    void Push(LuaStack& stack) const;

private:
    Anchor _anchor;
};

}  // namespace Engine
