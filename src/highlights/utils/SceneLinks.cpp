/*
 * Finds components by type name and sets their reference fields by field name, with no need for
 * their headers. The names must match the registered type and the name given in `ListFields`; a
 * mismatch shows only as null or false at run time.
 */
#include "highlights/utils/SceneLinks.h"

#include "engine/core/FieldList.h"
#include "engine/scene/Transform.h"

namespace Tovarin::Qor::Highlights::Utils {

Ref<Engine::Behaviour> SceneLinks::Find(const SceneObject& object, std::string_view typeName) {
    const Type* type = Type::Find(typeName);
    return type ? As<Engine::Behaviour>(object.GetComponent(*type)) : nullptr;
}

Ref<Engine::Behaviour> SceneLinks::FindAnywhere(std::string_view typeName) {
    const Type* type = Type::Find(typeName);
    if (!type) return nullptr;
    const auto found = SceneObject::FindAll([type](const SceneObject& o) { return o.GetComponent(*type) != nullptr; });
    return found.empty() ? nullptr : As<Engine::Behaviour>(found.front()->GetComponent(*type));
}

bool SceneLinks::SetReference(Engine::EngineObject& component, std::string_view field,
                              const Ref<Engine::EngineObject>& value) {
    const FieldList fields = FieldList::Of(component);
    const auto* slot = fields.Find(field);
    // `get_if` gives null for a field of another kind, so a name that belongs to a number, say,
    // also returns false.
    const auto* reference = slot ? std::get_if<Engine::ReferenceSlot>(slot) : nullptr;
    if (!reference) return false;
    reference->set(value);
    return true;
}

void SceneLinks::FollowWithCamera(Transform& target) {
    // Without a controller nothing happens, and the result of setting the field is dropped.
    if (const Ref<Engine::Behaviour> controller = FindAnywhere(CameraControllerType))
        SetReference(*controller, "target", Share(&target));
}

}  // namespace Tovarin::Qor::Highlights::Utils
