/*
 * Offers scene objects to Lua, together with the scene they belong to. The table first receives
 * the members shared with components from AddSceneMembers, then those that belong to objects
 * alone: creation, finding, copying, activity and the hierarchy.
 */
#include "bindings/Unit.h"
#include "bindings/engine/SceneMembers.h"
#include "engine/scene/Scene.h"

namespace Bindings {
namespace {

// Tests each object that FindAll visits for an exact tag match. The lambda holds the tag by
// reference, which is enough because the search finishes before this function returns.
std::vector<Ref<SceneObject>> FindTagged(std::string_view tag) {
    return SceneObject::FindAll([&](const SceneObject& object) { return object.GetTag() == tag; });
}

}  // namespace

BRASCA_UNIT(Engine_SceneObjectWrap) {
    // Kept in a variable because AddSceneMembers takes the table by non-const reference, so the
    // call cannot be chained.
    auto table = lua.Class<SceneObject, EngineObject>("SceneObject");
    AddSceneMembers(table);
    // `isActiveSelf` is written through SetActive, so both spellings do the same. `parent` is
    // read-only: a script moves an object with SetParent, where keepWorldPosition is a choice and
    // defaults to true.
    table.Constructor(&SceneObject::Create, Names("name", "parent"), Defaults("", nullptr))
        .Function("Find", &SceneObject::Find, Names("path"))
        .Function("FindTagged", FindTagged, Names("tag"))
        .Method(
            "AddComponent", [](SceneObject& self, const Type& type) { return self.AddComponent(type); }, Names("type"))
        .Method("Copy", &SceneObject::Copy, Names("parent"), Defaults(nullptr))
        .Method("SetActive", &SceneObject::SetActive, Names("isActive"))
        .Method("SetParent", &SceneObject::SetParent, Names("parent", "keepWorldPosition"), Defaults(true))
        .Method("FindChild", &SceneObject::FindChild, Names("path"))
        .Method("GetChild", &SceneObject::GetChild, Names("index"))
        .Method("GetChildren", &SceneObject::GetChildren)
        .Method("KeepAcrossLoads", &Scene::KeepAcrossLoads)
        .Property("layer", &SceneObject::GetLayer, &SceneObject::SetLayer)
        .Property("isActiveSelf", &SceneObject::IsActiveSelf, &SceneObject::SetActive)
        .Property("isActiveInHierarchy", &SceneObject::IsActiveInHierarchy)
        .Property("parent", &SceneObject::GetParent)
        .Property("childCount", &SceneObject::GetChildCount)
        .Property("path", &SceneObject::GetPath)
        .Property("scene", &SceneObject::GetScene);

    // A scene has no name or constructor in Lua; scripts obtain one from an object's `scene`
    // property and can read it but not change it.
    lua.UnnamedClass<Scene>()
        .Property("name", &Scene::GetName)
        .Property("isOpen", &Scene::IsOpen)
        .Property("roots", &Scene::GetRoots);
}

}  // namespace Bindings
