/*
 * Runs a load as a chain of callbacks: the manifest's bundle is read first, then the dependencies
 * it lists, then the wanted bundle, whose asset is taken out while the dependencies are still
 * loaded. Each read goes through LoaderRes, a coroutine that waits for one request, and OpenBundle
 * turns the result into a bundle or null. A null travels up the chain and ends the load with an
 * empty answer. The bundles are unloaded before the final callback runs.
 */
#include "highlights/core/utils/AssetBundleLoader.h"

#include "engine/assets/BundleManifest.h"
#include "engine/assets/ResourceBundle.h"
#include "engine/system/Application.h"
#include "engine/system/downloads/DownloadRequest.h"
#include "engine/system/files/Files.h"
#include "engine/text/Strings.h"
#include "framework/FrameworkConst.h"

namespace Tovarin::Qor::Highlights::Core::Utils {
namespace {

using Engine::BundleManifest, Engine::DownloadRequest, Engine::EngineObject, Engine::ResourceBundle;

const Registration<AssetBundleLoader> AssetBundleLoaderRegistration;

/// Null for what did not arrive or is no bundle.
Ref<ResourceBundle> OpenBundle(const Ref<DownloadRequest>& request) {
    if (!request->GetError().empty()) return nullptr;
    // Bytes that are no bundle make the constructor throw; the catch keeps that within this one
    // read, so the chain goes on with null.
    try {
        return Make<ResourceBundle>(request->TakeBytes());
    } catch (const std::exception& error) {
        Engine::Log::Warning(fmt::format("{} is no bundle: {}", request->GetUrl(), error.what()));
        return nullptr;
    }
}

std::string AfterLastSlash(std::string_view path) {
    const std::size_t slash = path.rfind('/');
    // "Android/ui/win.grebund" gives "win.grebund"; a path without a slash is returned whole.
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

}  // namespace

std::string AssetBundleLoader::GetRuntimePlatform() {
    return GetRuntimePlatform(Engine::Application::GetPlatform());
}

std::string AssetBundleLoader::GetRuntimePlatform(std::string_view platform) {
    // macOS has no folder of its own and reads the Android bundles.
    if (platform == Platforms::Android || platform == Platforms::MacOS) return "Android";
    if (platform == Platforms::Windows) return "Windows";
    if (platform == Platforms::IOS) return "IOS";
    return {};
}

void AssetBundleLoader::OnCreate() {
    BaseMono::OnCreate();
    assetPath = Engine::Application::GetPackageFolder().string();
}

void AssetBundleLoader::LoadAssetBundle(const std::string& name, const AssetCallback& callback) {
    const std::string file = name + _assetTail;
    // The manifest is asked by file name with extension but without the platform folder, which is
    // added to the path only for reading.
    LoadDependenceAssets(file, [this, file, callback](const Bundles& dependencies, bool isComplete) {
        if (!isComplete) return callback(nullptr);
        const std::string path = GetRuntimePlatform() + "/" + file;
        LoadBundle(path, [this, path, dependencies, callback](const Ref<ResourceBundle>& bundle) {
            Ref<EngineObject> asset;
            if (bundle) {
                // For the name "ui/win" the path ends in "win.grebund", and the asset asked for is
                // "win".
                asset = bundle->Load(Engine::Replace(AfterLastSlash(path), _assetTail, ""));
                bundle->Unload(false);
            }
            // Runs even when the main bundle is null, so that a failed load releases its
            // dependencies too.
            for (const Ref<ResourceBundle>& dependency : dependencies) dependency->Unload(false);
            callback(asset);
        });
    });
}

void AssetBundleLoader::LoadResReturnWWW(const std::string& name, const RequestCallback& callback) {
    StartRoutine(LoaderRes(name, callback));
}

void AssetBundleLoader::LoadDependenceAssets(const std::string& targetAssetName,
                                             const std::function<void(Bundles, bool)>& action) {
    LoadAssetBundleManifest([this, targetAssetName, action](const Ref<BundleManifest>& manifest) {
        if (!manifest) return action({}, false);
        const std::vector<std::string> names = manifest->GetAllDependencies(targetAssetName);
        // Answered here, because with no names the loop below would never call `action`.
        if (names.empty()) return action({}, true);

        struct Gathering {
            Bundles bundles;
            std::size_t finished = 0;
            bool isComplete = true;
        };
        // Shared by the callbacks, which run after this function has returned. Each adds one to
        // `finished`, so with three dependencies the third to arrive calls `action`, whatever
        // their order.
        const auto gathering = std::make_shared<Gathering>();
        for (const std::string& name : names) {
            LoadBundle(GetRuntimePlatform() + "/" + name, [gathering, count = names.size(),
                                                           action](const Ref<ResourceBundle>& bundle) {
                bundle ? gathering->bundles.push_back(bundle) : void(gathering->isComplete = false);
                if (++gathering->finished < count) return;
                // One failure fails the set, but only once every read has answered; the bundles
                // that did load, before or after the failure, are then released together.
                if (!gathering->isComplete)
                    for (const Ref<ResourceBundle>& loaded : gathering->bundles) loaded->Unload(false);
                action(gathering->isComplete ? std::move(gathering->bundles) : Bundles{}, gathering->isComplete);
            });
        }
    });
}

void AssetBundleLoader::LoadAssetBundleManifest(const ManifestAction& action) {
    const std::string platform = GetRuntimePlatform();
    // The manifest's bundle is named after its folder and has no extension, as in
    // "Android/Android".
    LoadBundle(platform + "/" + platform, [action](const Ref<ResourceBundle>& bundle) {
        if (!bundle) return action(nullptr);
        const auto manifest = bundle->Load<BundleManifest>(BundleManifest::AssetName);
        bundle->Unload(false);
        action(manifest);
    });
}

void AssetBundleLoader::LoadBundle(const std::string& path,
                                   const std::function<void(const Ref<ResourceBundle>&)>& action) {
    LoadResReturnWWW(path, {this, [action](const Ref<DownloadRequest>& request) { action(OpenBundle(request)); }});
}

// Both parameters are taken by value, since the coroutine is suspended beyond the life of the
// caller's arguments.
Engine::Routine AssetBundleLoader::LoaderRes(std::string path, RequestCallback callback) {
    Ref<DownloadRequest> request;
    try {
        request = Make<DownloadRequest>(std::string(FileScheme) + Engine::Files::JoinBelow(assetPath, path).string());
    } catch (const std::exception& error) {
        // A path that leaves the folder is read as nothing.
        request = Make<DownloadRequest>(std::string(FileScheme) + assetPath + "/" + path);
        // The reason is stored in the request, where OpenBundle finds it as an error and answers
        // null.
        request->Fail(error.what());
    }
    co_await request;
    if (request->IsDone()) callback(request);
}

}  // namespace Tovarin::Qor::Highlights::Core::Utils
