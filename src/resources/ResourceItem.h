#pragma once

#include "engine/core/EngineObject.h"
#include "engine/text/Strings.h"
#include "resources/VersionData.h"

namespace Halvane {

/// A request for one asset and, once that is cached, its entry in the cache.
class ResourceItem : public Object {
public:
    /// Without a type, any kind of asset will do.
    explicit ResourceItem(std::string path, const Type* type = nullptr, bool cache = true, bool loadAll = false)
        : path(std::move(path)),
          assetPath(Engine::ToLower(this->path)),
          type(type ? type : &TypeOf<Object>()),
          cache(cache),
          loadAll(loadAll) {}

    /// A request that caches an asset of type `T`.
    template <class T>
    static Ref<ResourceItem> For(std::string path) {
        return Make<ResourceItem>(std::move(path), &TypeOf<T>());
    }

    std::string path;
    /// Lower-cased, for every look-up.
    std::string assetPath;
    const Type* type;
    bool cache;
    /// Whether every asset of the bundle is read as soon as that arrives.
    bool loadAll;
    /// As of when it was queued.
    VersionData::Type versionType = VersionData::Type::Resource;
    Ref<Engine::EngineObject> cachedObject;
    /// Unix seconds.
    std::int64_t cacheTime = 0;
};

using ResourceItems = std::vector<Ref<ResourceItem>>;

}  // namespace Halvane
