#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "highlights/core/pattern/SingletonMono.h"

namespace Engine {
class BundleManifest;
class DownloadRequest;
class EngineObject;
class ResourceBundle;
}  // namespace Engine

namespace Tovarin::Qor::Highlights::Core::Utils {

/// Takes one asset out of a bundle in the package's data folder, after loading the bundles that the manifest says it
/// needs. Every file is read through a "file://" request, and each load reads the manifest anew.
///
/// A file that cannot be read, or a path that would leave `assetPath`, ends the load with a call back without asset.
class AssetBundleLoader : public Pattern::SingletonMono<AssetBundleLoader> {
public:
    using AssetCallback = Delegate<void(const Ref<Engine::EngineObject>& asset)>;
    using RequestCallback = Delegate<void(const Ref<Engine::DownloadRequest>& request)>;

    static constexpr std::string_view FileScheme = "file://";

    /// Loads the bundle `name`, a path below the platform folder without extension, and calls back with its asset
    /// named after the last part of `name`, or with none.
    void LoadAssetBundle(const std::string& name, const AssetCallback& callback);

    /// Requests the file at `name` below `assetPath`, and calls back with the finished request.
    void LoadResReturnWWW(const std::string& name, const RequestCallback& callback);

    /// The folder below `assetPath` for the platform the program runs as.
    static std::string GetRuntimePlatform();

    /// The same for a platform word: "Android" for "android" and "osx", "Windows", "IOS", and "" for any other.
    static std::string GetRuntimePlatform(std::string_view platform);

    /// The folder that holds the platform folders.
    std::string assetPath;

protected:
    void OnCreate() override;

private:
    using Bundles = std::vector<Ref<Engine::ResourceBundle>>;
    using ManifestAction = std::function<void(const Ref<Engine::BundleManifest>&)>;

    /// Calls `action` with the loaded dependency bundles, or with none of them and `isComplete` false.
    void LoadDependenceAssets(const std::string& targetAssetName,
                              const std::function<void(Bundles bundles, bool isComplete)>& action);
    void LoadAssetBundleManifest(const ManifestAction& action);

    /// Reads the bundle at `path` below the platform folder; null when it cannot be read.
    void LoadBundle(const std::string& path, const std::function<void(const Ref<Engine::ResourceBundle>&)>& action);

    Engine::Routine LoaderRes(std::string path, RequestCallback callback);

    std::string _assetTail = ".grebund";
};

}  // namespace Tovarin::Qor::Highlights::Core::Utils
