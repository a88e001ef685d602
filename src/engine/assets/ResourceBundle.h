#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/AssetSet.h"

namespace Engine {

/// An open bundle, named as its index names it. Other assets can refer to its assets until it is unloaded or nothing
/// holds it. `BundleArchive::Pack` writes one.
class ResourceBundle final : public EngineObject {
public:
    /// Throws when the bytes are no bundle.
    explicit ResourceBundle(Bytes bytes);
    static Ref<ResourceBundle> FromFile(const std::filesystem::path& file);

    AssetSet& GetAssets() const;

    /// With their folders and extensions, in the bundle's order.
    const std::vector<std::string>& GetAssetNames() const { return GetAssets().GetFiles(); }

    bool Contains(std::string_view name) const;

    /// It holds a scene, which `SceneLoad` can open.
    bool IsSceneBundle() const;

    /// By path or by file name, in any case, with or without the extension. Null when there is no such asset of that
    /// type; a broken one is logged as well.
    Ref<EngineObject> Load(std::string_view name, const Type& type = TypeOf<EngineObject>());

    template <class T>
    Ref<T> Load(std::string_view name) {
        return As<T>(Load(name, TypeOf<T>()));
    }

    /// Every asset of that type, in the bundle's order.
    std::vector<Ref<EngineObject>> LoadAll(const Type& type = TypeOf<EngineObject>());

    /// Destroys the bundle. What was extracted from it lives on with those who hold it, unless it is destroyed too.
    void Unload(bool destroyAssets = false);

private:
    void TearDown() override;

    Ref<AssetSet> _assets;

    /// A scene is loaded frames after its bundle, when the bundles that it needs have been unloaded. So a scene bundle
    /// keeps the assets of those that were open before it within reach.
    std::vector<Ref<AssetSet>> _earlier;
};

}  // namespace Engine
