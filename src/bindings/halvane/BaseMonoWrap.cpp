#include "bindings/Unit.h"
#include "framework/events/BaseMono.h"

namespace Bindings {

BRASCA_UNIT(Halvane_BaseMonoWrap) {
    lua.Class<BaseMono, ScriptComponent>("BaseMono")
        .Method("SetDirty", &BaseMono::SetDirty, Defaults(true))
        .Method("AddListener", &BaseMono::AddListener)
        .Method("RemoveListener", &BaseMono::RemoveListener)
        .Method("RemoveAllListeners", &BaseMono::RemoveAllListeners)
        .Method("DispatchEvent", &BaseMono::DispatchEvent)
        .Property("isStarted", &BaseMono::IsStarted)
        .Property("isDirty", &BaseMono::IsDirty);
}

}  // namespace Bindings
