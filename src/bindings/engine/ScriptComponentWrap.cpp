#include "bindings/Unit.h"
#include "engine/scene/ScriptComponent.h"

namespace Bindings {

BRASCA_UNIT(Engine_ScriptComponentWrap) {
    lua.Class<ScriptComponent, Behaviour>("ScriptComponent")
        .Method("CallAfter", &ScriptComponent::CallAfter)
        .Method("CallEvery", &ScriptComponent::CallEvery)
        .Method("IsCallPending", &ScriptComponent::IsCallPending)
        .Method("CancelCall", &ScriptComponent::CancelCall)
        .Method("CancelCalls", &ScriptComponent::CancelCalls)
        .Method("FindMethod", &ScriptComponent::FindMethod)
        .Method("StopRoutines", &ScriptComponent::StopRoutines)
        .Property("hasPendingCalls", &ScriptComponent::HasPendingCalls);
}

}  // namespace Bindings
