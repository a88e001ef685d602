/*
 * Wraps the bytes of one bundle in an asset set and answers lookups by path or name from it.
 * Outside access goes through GetAssets, which first requires that the bundle is alive. Unload
 * decides what becomes of the assets and then destroys the bundle, while TearDown lets go of the
 * sets.
 */
#include "engine/assets/ResourceBundle.h"

#include <algorithm>

#include "engine/assets/BuiltInResources.h"
#include "engine/assets/BundleArchive.h"
#include "engine/assets/SceneAsset.h"
#include "engine/system/files/Files.h"

namespace Engine {
namespace {

const Registration<ResourceBundle> ResourceBundleRegistration;

}  // namespace

ResourceBundle::ResourceBundle(Bytes bytes)
    : _assets(Make<AssetSet>(std::make_unique<BundleArchive>(std::move(bytes)))) {
    SetName(_assets->GetName());
    // This already reads the file list, so _assets has to be set by now.
    if (!IsSceneBundle()) return;
    _earlier = AssetSet::GetAll();
    std::erase(_earlier, BuiltInResources::GetAssets());
}

Ref<ResourceBundle> ResourceBundle::FromFile(const std::filesystem::path& file) {
    return Make<ResourceBundle>(Files::Read(file));
}

AssetSet& ResourceBundle::GetAssets() const {
    RequireAlive();
    return *_assets;
}

bool ResourceBundle::Contains(std::string_view name) const {
    return GetAssets().Contains(name, AssetSet::Match::PathOrName);
}

bool ResourceBundle::IsSceneBundle() const {
    // One such file is enough, and only the first format given for a file counts.
    return std::ranges::any_of(GetAssetNames(), [](const std::string& file) {
        return AssetFormat::AllFor(file).front()->type == TypeOf<SceneAsset>();
    });
}

Ref<EngineObject> ResourceBundle::Load(std::string_view name, const Type& type) {
    return GetAssets().LoadOrLog(name, type, AssetSet::Match::PathOrName);
}

std::vector<Ref<EngineObject>> ResourceBundle::LoadAll(const Type& type) {
    std::vector<Ref<EngineObject>> assets;
    // Load gives null for an asset of another type or a broken one, so those are passed over and
    // the rest still come.
    for (const std::string& file : GetAssetNames())
        if (Ref<EngineObject> asset = Load(file, type)) assets.push_back(std::move(asset));
    return assets;
}

void ResourceBundle::Unload(bool destroyAssets) {
    if (IsEnding()) return;
    // Has to come before the destruction, because TearDown resets _assets.
    _assets->Drop(destroyAssets);
    DestroyNow();
}

void ResourceBundle::TearDown() {
    _assets.reset();
    _earlier.clear();
}

}  // namespace Engine
