#include "bindings/Unit.h"
#include "engine/assets/DataAsset.h"
#include "engine/assets/ResourceBundle.h"
#include "engine/core/Operation.h"
#include "engine/scene/Scene.h"

namespace Bindings {

BRASCA_UNIT(Engine_ResourceBundleWrap) {
    using Bundle = ResourceBundle;
    lua.Class<Bundle, EngineObject>("ResourceBundle")
        .Constructor(New<Bytes>(), Names("bytes"))
        .Function(
            "LoadFromFile", [](const std::string& file) { return Bundle::FromFile(file); }, Names("file"))
        .Function(
            "LoadFromMemory", [](Bytes bytes) { return Make<Bundle>(std::move(bytes)); }, Names("bytes"))
        .Method("Contains", &Bundle::Contains, Names("name"))
        .Method("GetAllAssetNames", &Bundle::GetAssetNames)
        .Method(
            "LoadAsset", [](Bundle& self, std::string_view name) { return self.Load(name); }, Names("name"))
        .Method(
            "LoadAsset", [](Bundle& self, std::string_view name, const Type& type) { return self.Load(name, type); },
            Names("name", "type"))
        .Method("LoadAllAssets", [](Bundle& self) { return self.LoadAll(); })
        .Method(
            "LoadAllAssets", [](Bundle& self, const Type& type) { return self.LoadAll(type); }, Names("type"))
        .Method("Unload", &Bundle::Unload, Names("destroyAssets"), Defaults(false))
        .Property("isSceneBundle", &Bundle::IsSceneBundle)
        .Property("assetCount", [](const Bundle& self) { return static_cast<int>(self.GetAssetNames().size()); });
}

// Work that takes frames, which scripts hold, wait on and compare. Its `isDone` and `progress` are bound with the
// base classes, since every operation has them; here it gets its table.
BRASCA_UNIT(Engine_OperationWrap) {
    lua.Class<Operation>("Operation");
}

// How a scene loads: alone, or beside those that are open.
BRASCA_UNIT(Engine_SceneModeWrap) {
    lua.Enumeration<Scene::Mode>("Scene.Mode");
}

BRASCA_UNIT(Engine_DataAssetWrap) {
    lua.Class<DataAsset, EngineObject>("DataAsset")
        .Constructor([] { return Make<DataAsset>(); })
        .Function("CreateInstance", static_cast<Ref<DataAsset> (*)(const Type&)>(&DataAsset::CreateInstance),
                  Names("type"))
        .Function("CreateInstance", static_cast<Ref<DataAsset> (*)(std::string_view)>(&DataAsset::CreateInstance),
                  Names("typeName"));
}

}  // namespace Bindings
