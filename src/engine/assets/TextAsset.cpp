/*
 * Makes an asset of a file's bytes without changing them, and lets them be read only while the
 * asset is alive.
 */
#include "engine/assets/TextAsset.h"

#include "engine/assets/AssetReader.h"

namespace Engine {
namespace {

const Registration<TextAsset> TextAssetRegistration;

const AssetFormat TextFormat("", TypeOf<TextAsset>(), [](AssetReader& reader) -> Ref<EngineObject> {
    return Make<TextAsset>(reader.ReadBytes());
});

}  // namespace

const Bytes& TextAsset::GetBytes() const {
    RequireAlive();
    return _bytes;
}

}  // namespace Engine
