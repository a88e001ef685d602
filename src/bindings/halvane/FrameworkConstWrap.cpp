/*
 * Publishes the framework's static settings to Lua: names, file extensions, paths, cache and
 * collection times, and the debug flag.
 */
#include "bindings/Unit.h"
#include "framework/FrameworkConst.h"

namespace Bindings {

BRASCA_UNIT(Halvane_FrameworkConstWrap) {
    // This is a `Library`, not a `Class`, because there are only static members and nothing to
    // construct. Each entry passes the variable's address, where `Constant` in other bindings
    // passes a value, so these stay tied to the C++ variables rather than to numbers or text
    // written here.
    lua.Library("FrameworkConst")
        .StaticField("GameManagerName", &FrameworkConst::GameManagerName)
        .StaticField("UIRootName", &FrameworkConst::UIRootName)
        .StaticField("VarPrefix", &FrameworkConst::VarPrefix)
        .StaticField("LuaExtension", &FrameworkConst::LuaExtension)
        .StaticField("BytesFileExtensions", &FrameworkConst::BytesFileExtensions)
        .StaticField("BytesExtension", &FrameworkConst::BytesExtension)
        .StaticField("JsonExtension", &FrameworkConst::JsonExtension)
        .StaticField("ResourceCacheLifeTime", &FrameworkConst::ResourceCacheLifeTime)
        .StaticField("ResourceUnloadTime", &FrameworkConst::ResourceUnloadTime)
        .StaticField("GcTime", &FrameworkConst::GcTime)
        .StaticField("AtlasPath", &FrameworkConst::AtlasPath)
        .StaticField("AssetBundlePackingName", &FrameworkConst::AssetBundlePackingName)
        .StaticField("SoundPath", &FrameworkConst::SoundPath)
        .StaticField("PackingAssetNamePrefix", &FrameworkConst::PackingAssetNamePrefix)
        .StaticField("BuiltInResourceName", &FrameworkConst::BuiltInResourceName)
        .StaticField("Debug", &FrameworkConst::Debug);
}

}  // namespace Bindings
