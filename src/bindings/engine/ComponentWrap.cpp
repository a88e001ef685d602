/*
 * Registers the component base class for scripts: the shared scene members go into its table
 * first, followed by the constructor, two receiver constants and two read-only properties.
 */
#include "bindings/Unit.h"
#include "bindings/engine/SceneMembers.h"

namespace Bindings {

BRASCA_UNIT(Engine_ComponentWrap) {
    auto table = lua.Class<Component, EngineObject>("Component");
    AddSceneMembers(table);
    table.Constructor(AddTo<Component>, Names("object"))
        .Constant("ReceiverRequired", Receiver::Required)
        .Constant("ReceiverOptional", Receiver::Optional)
        .Property("sceneObject", &Component::GetSceneObject)
        .Property("isCreated", &Component::IsCreated);
}

}  // namespace Bindings
