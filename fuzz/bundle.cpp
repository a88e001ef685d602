// Bundles, as the client opens a downloaded one and reads its assets. The first byte picks the layer: the bundle as
// it is, or a template alone, which the target packs into a bundle itself, since a mutated zip seldom gets past its
// checksums.

#include "FuzzInput.h"
#include "engine/assets/AssetSet.h"
#include "engine/assets/BundleArchive.h"
#include "engine/assets/ResourceBundle.h"
#include "engine/assets/TemplateReader.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/SceneObject.h"

namespace {

void ReadAll(const Engine::Ref<Engine::ResourceBundle>& bundle) {
    for (const std::string& name : bundle->GetAssetNames()) {
        try {
            const auto asset = bundle->GetAssets().Load(name, Engine::TypeOf<Engine::EngineObject>());
            if (const auto object = Engine::As<Engine::SceneObject>(asset)) object->DestroyNow();
        } catch (const std::exception&) {
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Fuzz::Silence();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Fuzz::Input input(data, size);
    const bool isTemplate = input.TakeByte() & 1;
    Engine::Bytes bytes(input.Rest().begin(), input.Rest().end());
    if (isTemplate) bytes = Engine::BundleArchive::Pack("fuzz", {{"UI/Fuzz.template.json", std::move(bytes)}});
    try {
        const auto bundle = Engine::Make<Engine::ResourceBundle>(std::move(bytes));
        ReadAll(bundle);
        bundle->Unload(true);
    } catch (const std::exception&) {
    }
    Engine::TemplateReader::DestroyUnreferenced();
    Engine::AssetSet::ReleaseUnreferenced();
    Engine::FrameLoop::Step();
    return 0;
}
