/*
 * Serves assets from a cache and has the loader fetch what is missing. `LoadList` sorts out what
 * is cached, passes the rest to the loader and, once the bundles are there, extracts each asset
 * into the cache before it calls back. The getters only read that cache, so an asset must have
 * been loaded under the same path and type name first. `UnloadUnusedAssets` empties the cache and
 * then lets go of what it kept alive.
 */
#include "resources/ResourceManager.h"

#include "engine/assets/TextAsset.h"
#include "engine/system/Application.h"
#include "framework/Utils.h"
#include "framework/log/DebugEx.h"
#include "framework/pools/ListPool.h"

namespace Halvane {

std::string ResourceManager::GetCacheKey(std::string_view assetPath, std::string_view typeName) {
    // "UI/Icon" asked for as "Sprite" becomes "ui/icon@sprite"; without a type name the key is the
    // path alone.
    return Engine::ToLower(typeName.empty() ? std::string(assetPath) : fmt::format("{}@{}", assetPath, typeName));
}

std::string_view ResourceManager::NameOf(const Type& type) {
    // Both roots ask for any kind of asset, and so share their entries.
    return (type == TypeOf<Engine::EngineObject>() ? TypeOf<Object>() : type).GetShortName();
}

void ResourceManager::SetResourceLoader(const Ref<ResourceLoader>& resLoader) {
    Require(resLoader, "the resource loader");
    _resourceLoader = resLoader;
}

void ResourceManager::LoadList(const ResourceItems& resItems, const Action& callback, bool ignoreError) {
    const auto& pool = ListPool<Ref<ResourceItem>>::Instance();
    const auto missing = pool->Create();
    const std::string manifestName = Engine::ToLower(Utils::GetRuntimePlatform());
    for (const Ref<ResourceItem>& item : resItems) {
        // The item named after the platform is left out: it is neither loaded nor cached here.
        if (Engine::ToLower(Require(item, "the resource item").assetPath) == manifestName) continue;
        // An entry whose object has died does not count as cached, so its asset is loaded again.
        if (item->type && IsCached(item->assetPath, NameOf(*item->type))) {
            UpdateCacheTime(item->assetPath, NameOf(*item->type));
        } else {
            missing->push_back(item);
        }
    }

    const Ref<ResourceLoader> loader = _resourceLoader;
    // Binds the loader that got the list, so a later `SetResourceLoader` does not redirect the
    // extraction. It is held by reference because the callback sits in that loader's own queue,
    // where a `Ref` would make the loader own itself.
    const auto complete = [this, &loader = *loader, pool, missing, callback] {
        // Extraction has to happen here, since the loader may unload the bundles as soon as this
        // returns. The list goes back to the pool before `callback`, and must not be read after
        // that.
        for (const Ref<ResourceItem>& item : *missing) Guarded([&] { Extract(loader, item); });
        pool->Store(missing);
        callback();
    };
    loader->LoadAssetBundlesByAssets(*missing, {this, complete}, ignoreError);
}

void ResourceManager::Extract(ResourceLoader& loader, const Ref<ResourceItem>& item) {
    // An item that is not to be cached only has its bundle loaded.
    if (!item->cache || !item->type) return;
    item->cachedObject = loader.LoadAsset(item->assetPath, *item->type);
    // A failed look-up is stored too, with a null object. `FindEntry` treats it as absent, so the
    // next request tries again.
    CacheAsset(GetCacheKey(item->assetPath, NameOf(*item->type)), item);
}

void ResourceManager::Load(const Ref<ResourceItem>& resItem, const Action& callback, bool ignoreError) {
    LoadList({resItem}, callback, ignoreError);
}

void ResourceManager::LoadJsonAsset(const std::string& jsonFile, const JSON::Callback& callback, bool ignoreError) {
    const auto parse = [this, jsonFile, callback] {
        // Asks for the same type as the request below, because the type name is part of the cache
        // key.
        if (const auto asset = Get<Engine::TextAsset>(jsonFile)) JSON::Parse(asset->GetText(), callback);
    };
    Load(ResourceItem::For<Engine::TextAsset>(jsonFile), {this, parse}, ignoreError);
}

void ResourceManager::LoadJson(const std::string& jsonFile, const JSON::Callback& callback, bool ignoreError) {
    const auto parse = [callback](const Ref<DownloadRequest>& request) {
        if (const std::string text = request->GetText(); !text.empty()) JSON::Parse(text, callback);
    };
    // Bypasses the cache, so each call downloads anew.
    _resourceLoader->Load(jsonFile, parse, ignoreError);
}

Ref<Engine::EngineObject> ResourceManager::GetByTypeName(std::string_view assetName, std::string_view typeName,
                                                         bool) const {
    if (assetName.empty()) return nullptr;
    if (const Ref<ResourceItem> entry = FindEntry(GetCacheKey(assetName, typeName))) return entry->cachedObject;
    if (FrameworkConst::Debug) DebugEx::LogWarning("Resource [{0}] not exists", {assetName});
    return nullptr;
}

std::optional<std::string> ResourceManager::GetString(std::string_view assetName, bool unref) const {
    const auto asset = Get<Engine::EngineObject>(assetName, unref);
    return asset ? std::optional(asset->ToString()) : std::nullopt;
}

Ref<ResourceItem> ResourceManager::FindEntry(const std::string& key) const {
    const auto found = _assetCache.find(key);
    return found != _assetCache.end() && Alive(found->second->cachedObject) ? found->second : nullptr;
}

bool ResourceManager::IsCached(std::string_view assetName, std::string_view typeName) const {
    return FindEntry(GetCacheKey(assetName, typeName)) != nullptr;
}

void ResourceManager::UpdateCacheTime(std::string_view assetName, std::string_view typeName) {
    if (const auto entry = FindEntry(GetCacheKey(assetName, typeName))) entry->cacheTime = Utils::CurrentTime();
}

void ResourceManager::CacheAsset(const std::string& key, const Ref<ResourceItem>& resItem) {
    // A live entry keeps its object, so later requests share the one already handed out.
    if (!resItem || FindEntry(key)) return;
    resItem->cacheTime = Utils::CurrentTime();
    _assetCache[key] = resItem;
}

void ResourceManager::Unref(std::string_view key) {
    _assetCache.erase(Engine::ToLower(key));
}

void ResourceManager::ClearCache() {
    _assetCache.clear();
}

void ResourceManager::UnloadUnusedAssets(bool force) {
    // Lists under way count on the loaded bundles until their callbacks have run.
    if (_resourceLoader->IsLoading()) return;
    const std::int64_t now = Utils::CurrentTime();
    const auto begin = [&](const char* step, std::int64_t& lastTime, int interval) {
        // The interval must be exceeded: with 60 and a last run at 100, 160 is too early and 161
        // is due. An interval of 0 or less runs only when forced. A forced run restarts the
        // interval as well.
        if (!force && (interval <= 0 || now - lastTime <= interval)) return false;
        lastTime = now;
        if (FrameworkConst::Debug) DebugEx::Log(step);
        return true;
    };

    // The order matters: the cache's references go first, so that assets held only by it count as
    // unreferenced in the next step, and memory is trimmed once both have freed theirs.
    if (begin("Releasing the asset cache", _lastUnrefCacheTime, FrameworkConst::ResourceCacheLifeTime)) ClearCache();
    if (begin("Unloading unused bundles and assets", _lastUnloadResourceTime, FrameworkConst::ResourceUnloadTime)) {
        _resourceLoader->UnloadAssetBundles(UnloadFlag::Unused);
        Engine::AssetSet::ReleaseUnreferenced();
    }
    if (begin("Returning freed memory", _lastGcTime, FrameworkConst::GcTime)) Engine::Application::TrimMemory();
}

}  // namespace Halvane
