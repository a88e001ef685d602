/*
 * Binds `ResourceManager` for Lua: loading assets and JSON, fetching them by name, and managing
 * the cache and unused assets. `facade` and `Instance` are inherited through `Manager`.
 */
#include "bindings/Unit.h"
#include "engine/scene/SceneObject.h"
#include "framework/data/Data.h"
#include "resources/ResourceManager.h"

namespace Bindings {

BRASCA_UNIT(Halvane_ResourceManagerWrap) {
    // `Get` has two forms: `Get("a", "T")` looks up by type name, and `Get("a")` is fixed to
    // `SceneObject`. Error handling defaults differ: `Load` and `LoadList` ignore errors unless
    // told otherwise, the JSON loaders do not. The JSON loaders also require a callback, and
    // `UnloadUnusedAssets()` passes force as true.
    lua.Class<ResourceManager, Manager<ResourceManager>>("ResourceManager")
        .Method("SetResourceLoader", &ResourceManager::SetResourceLoader, Names("resLoader"))
        .Method("LoadList", &ResourceManager::LoadList, Names("resItems", "callback", "ignoreError"),
                Defaults(nullptr, true))
        .Method("Load", &ResourceManager::Load, Names("resItem", "callback", "ignoreError"), Defaults(nullptr, true))
        .Method("LoadJsonAsset", &ResourceManager::LoadJsonAsset, Names("jsonFile", "callback", "ignoreError"),
                Defaults(false))
        .Method("LoadJson", &ResourceManager::LoadJson, Names("jsonFile", "callback", "ignoreError"), Defaults(false))
        .Method("Get", &ResourceManager::GetByTypeName, Names("assetName", "typeName", "unref"), Defaults(false))
        .Method("Get", &ResourceManager::Get<SceneObject>, Names("assetName", "unref"), Defaults(false))
        .Method("GetString", &ResourceManager::GetString, Names("assetName", "unref"), Defaults(false))
        .Method("ClearCache", &ResourceManager::ClearCache)
        .Method("Unref", &ResourceManager::Unref, Names("key"))
        .Method("IsCached", &ResourceManager::IsCached, Names("assetName", "typeName"))
        .Method("UpdateCacheTime", &ResourceManager::UpdateCacheTime, Names("assetName", "typeName"))
        .Method("UnloadUnusedAssets", &ResourceManager::UnloadUnusedAssets, Names("force"), Defaults(true))
        .Constructor(New<>())
        .Property("resourceLoader", &ResourceManager::GetResourceLoader);
}

}  // namespace Bindings
