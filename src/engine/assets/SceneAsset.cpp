/*
 * Keeps a stored scene as a tree under one holder and opens copies of it. Load asks the asset sets
 * in turn, and the first that yields a scene asset for the path wins. Open then copies the tree,
 * detaches its roots and passes them to Scene::Open.
 */
#include "engine/assets/SceneAsset.h"

#include "engine/assets/TemplateReader.h"
#include "engine/core/Error.h"

namespace Engine {
namespace {

const AssetFormat SceneFormat(".scene.json", TypeOf<SceneAsset>(), [](AssetReader& reader) -> Ref<EngineObject> {
    return Make<SceneAsset>(TemplateReader::ReadScene(reader));
});

}  // namespace

Ref<Scene> SceneAsset::Load(std::string_view path, Scene::Mode mode) {
    for (const Ref<AssetSet>& set : AssetSet::GetAll())
        if (const auto asset = As<SceneAsset>(set->Load(path, TypeOf<SceneAsset>(), AssetSet::Match::PathOrName)))
            return asset->Open(std::string(LastSegment(path)), mode);
    throw Error("the scene \"{}\" is neither built in nor in an open bundle", path);
}

Ref<Scene> SceneAsset::Open(std::string name, Scene::Mode mode) const {
    // Copied as one tree, so that references between the roots are kept.
    const Ref<SceneObject> copy = _holder->CopyAsTemplate();
    // A list of its own, since detaching changes the children of the copy. It also holds the roots
    // once they have no parent.
    const std::vector<Ref<SceneObject>> roots = copy->GetChildren();
    for (const Ref<SceneObject>& root : roots) root->SetParent(nullptr, false);
    return Scene::Open(std::move(name), roots, mode);
}

}  // namespace Engine
