/*
 * Binds `ResourceItem` for Lua, a description of one asset to load, with its cache state open as
 * plain fields.
 */
#include "bindings/Unit.h"
#include "resources/ResourceItem.h"

namespace Bindings {

BRASCA_UNIT(Halvane_ResourceItemWrap) {
    // `ResourceItem("a")` means a null type, caching on and `loadAll` off.
    lua.Class<ResourceItem>("ResourceItem")
        .Constructor(New<std::string, const Type*, bool, bool>(), Names("path", "type", "cache", "loadAll"),
                     Defaults(nullptr, true, false))
        .Field("path", &ResourceItem::path)
        .Field("assetPath", &ResourceItem::assetPath)
        .Field("type", &ResourceItem::type)
        .Field("cache", &ResourceItem::cache)
        .Field("loadAll", &ResourceItem::loadAll)
        .Field("versionType", &ResourceItem::versionType)
        .Field("cachedObject", &ResourceItem::cachedObject)
        .Field("cacheTime", &ResourceItem::cacheTime);
}

}  // namespace Bindings
