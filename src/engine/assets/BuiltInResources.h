#pragma once

#include <filesystem>
#include <string_view>

#include "engine/assets/AssetSet.h"

namespace Engine {

/// The assets that come with the application and need no bundle: plain files in a folder of its package.
class BuiltInResources {
public:
    /// The folder's name inside the application package.
    static constexpr std::string_view FolderName = "resources";

    /// Takes the files that are in `folder` now; a missing folder holds none. The program calls it as it starts, and
    /// until then there are none.
    static void Open(const std::filesystem::path& folder);

    static Ref<AssetSet> GetAssets();

    /// By path, in any case, with or without the extension. Null when there is no such asset of that type; a broken one
    /// is logged as well.
    static Ref<EngineObject> Load(std::string_view path, const Type& type = TypeOf<EngineObject>()) {
        return GetAssets()->LoadOrLog(path, type);
    }

    template <class T>
    static Ref<T> Load(std::string_view path) {
        return As<T>(Load(path, TypeOf<T>()));
    }
};

}  // namespace Engine
