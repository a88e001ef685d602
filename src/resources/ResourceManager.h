#pragma once

#include "framework/json/JSON.h"
#include "framework/singletons/Manager.h"
#include "resources/ResourceLoader.h"

namespace Halvane {

/// The front door for assets: has them loaded, and keeps those that are to be cached. Main thread only.
///
/// An asset is cached under its path and the short name of the type it was asked for by, in any case. The `unref` flags
/// have no effect: entries stay until the cache is released.
class ResourceManager : public Manager<ResourceManager> {
public:
    static std::string GetCacheKey(std::string_view assetPath, std::string_view typeName);

    const Ref<ResourceLoader>& GetResourceLoader() const { return _resourceLoader; }
    void SetResourceLoader(const Ref<ResourceLoader>& resLoader);

    /// Calls back when all is loaded, which is at once when all is cached or built in. With `ignoreError` a bundle that
    /// fails is skipped; without, it is retried until it arrives.
    void LoadList(const ResourceItems& resItems, const Action& callback = {}, bool ignoreError = true);
    void Load(const Ref<ResourceItem>& resItem, const Action& callback = {}, bool ignoreError = true);

    /// From a text asset, and from a URL. A missing asset and an empty body call nothing back.
    void LoadJsonAsset(const std::string& jsonFile, const JSON::Callback& callback, bool ignoreError = false);
    void LoadJson(const std::string& jsonFile, const JSON::Callback& callback, bool ignoreError = false);

    /// Null when it is not cached.
    Ref<Engine::EngineObject> GetByTypeName(std::string_view assetName, std::string_view typeName,
                                            bool unref = false) const;

    template <class T = SceneObject>
    Ref<T> Get(std::string_view assetName, bool unref = false) const {
        return As<T>(GetByTypeName(assetName, NameOf(TypeOf<T>()), unref));
    }

    /// The text of an asset that was asked for without a type.
    std::optional<std::string> GetString(std::string_view assetName, bool unref = false) const;

    bool IsCached(std::string_view assetName, std::string_view typeName) const;
    void UpdateCacheTime(std::string_view assetName, std::string_view typeName);

    /// Replaces only an entry that has no live object.
    void CacheAsset(const std::string& key, const Ref<ResourceItem>& resItem);

    /// Takes a whole cache key: a bare asset path matches nothing.
    void Unref(std::string_view key);
    void ClearCache();

    /// Releases the cache, unused bundles and freed memory, each if it is due or forced, but nothing during a load.
    void UnloadUnusedAssets(bool force = true);

private:
    static std::string_view NameOf(const Type& type);

    /// Null unless its object is alive.
    Ref<ResourceItem> FindEntry(const std::string& key) const;
    void Extract(ResourceLoader& loader, const Ref<ResourceItem>& item);

    std::unordered_map<std::string, Ref<ResourceItem>> _assetCache;
    Ref<ResourceLoader> _resourceLoader = Make<ResourceLoader>();
    std::int64_t _lastUnloadResourceTime = 0;
    std::int64_t _lastUnrefCacheTime = 0;
    std::int64_t _lastGcTime = 0;
};

}  // namespace Halvane
