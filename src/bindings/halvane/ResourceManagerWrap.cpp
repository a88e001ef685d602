#include "bindings/Unit.h"
#include "engine/scene/SceneObject.h"
#include "framework/data/Data.h"
#include "resources/ResourceManager.h"

namespace Bindings {

BRASCA_UNIT(Halvane_ResourceManagerWrap) {
    lua.Class<ResourceManager, Manager<ResourceManager>>("ResourceManager")
        .Method("SetResourceLoader", &ResourceManager::SetResourceLoader)
        .Method("LoadList", &ResourceManager::LoadList, Defaults(nullptr, true))
        .Method("Load", &ResourceManager::Load, Defaults(nullptr, true))
        .Method("LoadJsonAsset", &ResourceManager::LoadJsonAsset, Defaults(false))
        .Method("LoadJson", &ResourceManager::LoadJson, Defaults(false))
        .Method("Get", &ResourceManager::GetByTypeName, Defaults(false))
        .Method("Get", &ResourceManager::Get<SceneObject>, Defaults(false))
        .Method("GetString", &ResourceManager::GetString, Defaults(false))
        .Method("ClearCache", &ResourceManager::ClearCache)
        .Method("Unref", &ResourceManager::Unref)
        .Method("IsCached", &ResourceManager::IsCached)
        .Method("UpdateCacheTime", &ResourceManager::UpdateCacheTime)
        .Method("UnloadUnusedAssets", &ResourceManager::UnloadUnusedAssets, Defaults(true))
        .Constructor(New<>())
        .Property("resourceLoader", &ResourceManager::GetResourceLoader);
}

}  // namespace Bindings
