/*
 * Binds the component base class that can be switched on and off; scripts may set `isEnabled` but
 * only read `isActiveAndEnabled`.
 */
#include "bindings/Unit.h"
#include "bindings/engine/SceneMembers.h"
#include "engine/scene/Behaviour.h"

namespace Bindings {

BRASCA_UNIT(Engine_BehaviourWrap) {
    lua.Class<Behaviour, Component>("Behaviour")
        .Constructor(AddTo<Behaviour>, Names("object"))
        .Property("isEnabled", &Behaviour::IsEnabled, &Behaviour::SetEnabled)
        .Property("isActiveAndEnabled", &Behaviour::IsActiveAndEnabled);
}

}  // namespace Bindings
