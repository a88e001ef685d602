/*
 * Offers the script component's delayed and repeated calls, method look-up and routine control to
 * Lua.
 */
#include "bindings/Unit.h"
#include "engine/scene/ScriptComponent.h"

namespace Bindings {

// No constructor is bound, unlike for the other component classes. CallAfter and CallEvery take
// the action that IsCallPending and CancelCall later ask for, so a script should keep hold of it;
// CancelCalls needs none.
BRASCA_UNIT(Engine_ScriptComponentWrap) {
    lua.Class<ScriptComponent, Behaviour>("ScriptComponent")
        .Method("CallAfter", &ScriptComponent::CallAfter, Names("delay", "action"))
        .Method("CallEvery", &ScriptComponent::CallEvery, Names("delay", "interval", "action"))
        .Method("IsCallPending", &ScriptComponent::IsCallPending, Names("action"))
        .Method("CancelCall", &ScriptComponent::CancelCall, Names("action"))
        .Method("CancelCalls", &ScriptComponent::CancelCalls)
        .Method("FindMethod", &ScriptComponent::FindMethod, Names("name"))
        .Method("StopRoutines", &ScriptComponent::StopRoutines)
        .Property("hasPendingCalls", &ScriptComponent::HasPendingCalls);
}

}  // namespace Bindings
