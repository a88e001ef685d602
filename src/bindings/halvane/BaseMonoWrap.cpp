/*
 * Exposes `BaseMono` to Lua on top of its `ScriptComponent` base, with dirty marking, event
 * listeners, dispatch and two state flags bound through getters alone.
 */
#include "bindings/Unit.h"
#include "framework/events/BaseMono.h"

namespace Bindings {

BRASCA_UNIT(Halvane_BaseMonoWrap) {
    // `SetDirty()` without an argument passes true, while `RemoveListener` has no default here.
    lua.Class<BaseMono, ScriptComponent>("BaseMono")
        .Method("SetDirty", &BaseMono::SetDirty, Names("dirty"), Defaults(true))
        .Method("AddListener", &BaseMono::AddListener, Names("evtType", "callback"))
        .Method("RemoveListener", &BaseMono::RemoveListener, Names("evtType", "callback"))
        .Method("RemoveAllListeners", &BaseMono::RemoveAllListeners)
        .Method("DispatchEvent", &BaseMono::DispatchEvent, Names("eventObject"))
        .Property("isStarted", &BaseMono::IsStarted)
        .Property("isDirty", &BaseMono::IsDirty);
}

}  // namespace Bindings
