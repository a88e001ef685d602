/*
 * Keeps an ordered list of Lua listeners as delegates and calls them with the frame's delta.
 */
#include "engine/script/ScriptBeat.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/script/ScriptDelegate.h"

namespace Engine {

void ScriptBeat::Add(const Ref<ScriptFunction>& function, const Ref<ScriptTable>& self) {
    Require(function, "the listener");
    const Listener listener = ScriptDelegate<Listener>::Around(function, self);
    // Around gives equal delegates for the same function and table, which lets this search and
    // Remove match.
    if (std::ranges::find(_listeners, listener) == _listeners.end()) _listeners.push_back(listener);
}

void ScriptBeat::Remove(const Ref<ScriptFunction>& function, const Ref<ScriptTable>& self) {
    std::erase(_listeners, ScriptDelegate<Listener>::Around(function, self));
}

void ScriptBeat::Run() const {
    // Runs over a copy, so listeners may add or remove during the beat.
    for (const Listener& listener : std::vector(_listeners)) Guarded([&] { listener(Time::GetDelta()); });
}

}  // namespace Engine
