/*
 * Opens, finds and closes scenes through one lasting `World`, which holds the open ones, the
 * active one and a separate scene for kept trees. That last scene is never in `open`, so opening a
 * scene in single mode leaves it alone.
 */
#include "engine/scene/Scene.h"

#include <algorithm>

#include "engine/core/Error.h"
#include "engine/core/Lasting.h"
#include "engine/scene/Component.h"

namespace Engine {
namespace {

struct World {
    std::vector<Ref<Scene>> open;
    Ref<Scene> active;
    Ref<Scene> kept = Make<Scene>("KeptAcrossLoads");
};

}  // namespace

std::span<const EnumEntry> EnumEntries(Scene::Mode) {
    static constexpr EnumEntry Entries[]{{"Single", Scene::Mode::Single}, {"Additive", Scene::Mode::Additive}};
    return Entries;
}

Ref<Scene> Scene::Open(std::string name, const std::vector<Ref<SceneObject>>& roots, Mode mode) {
    World& world = Lasting<World>();
    // A copy taken before the new scene joins, so it names only the others and stays whole while
    // `Close` erases from `open`.
    const auto others = world.open;
    auto scene = Make<Scene>(std::move(name));
    world.open.push_back(scene);
    if (mode == Mode::Single) {
        // Comes before the closing, so callbacks of the dying objects already find the new scene
        // active.
        scene->MakeActive();
        for (const Ref<Scene>& other : others) other->Close();
    }
    scene->Adopt(roots);
    return scene;
}

Ref<Scene> Scene::Find(std::string_view name) {
    const auto& open = Lasting<World>().open;
    const auto found = std::ranges::find(open, name, &Scene::GetName);
    return found == open.end() ? nullptr : *found;
}

std::vector<Ref<Scene>> Scene::GetAll() {
    auto scenes = Lasting<World>().open;
    scenes.push_back(Lasting<World>().kept);
    return scenes;
}

Scene& Scene::GetActive() {
    World& world = Lasting<World>();
    if (world.open.empty()) world.open.push_back(Make<Scene>(""));
    // `Close` leaves `active` null when it closes the active scene; the choice of the next one is
    // made here, on demand.
    if (!world.active) world.active = world.open.front();
    return *world.active;
}

void Scene::KeepAcrossLoads(SceneObject& object) {
    // An object outside any scene is left where it is.
    if (object.GetScene()) Lasting<World>().kept->Adopt({Share(&object.GetRoot())});
}

void Scene::CloseAll() {
    World& world = Lasting<World>();
    for (const Ref<Scene>& scene : std::vector(world.open)) scene->Close();
    // `Close` would return early for this scene, as it is not in `open`. Its objects are destroyed
    // directly and it stays usable.
    SceneObject::DestroyAll(world.kept->_roots);
}

void Scene::MakeActive() {
    RequireOpen();
    if (this == Lasting<World>().kept.get()) throw Error("the scene \"{}\" cannot be the active one", _name);
    Lasting<World>().active = Share(this);
}

void Scene::Adopt(const std::vector<Ref<SceneObject>>& roots) {
    RequireOpen();
    // All roots are checked before the first is moved, so a bad one leaves every scene unchanged.
    for (const Ref<SceneObject>& root : roots)
        if (Require(root, "a scene's root").GetParent()) throw Error("\"{}\" is not a root", root->GetPath());

    std::vector<Ref<Component>> changed;
    for (const Ref<SceneObject>& root : roots) {
        if (root->_scene != this) root->Link(nullptr, this);
        root->UpdateActivity(changed);
    }
    // Callbacks wait until every root is linked, so the first can already see the last.
    SceneObject::Reconcile(changed);
}

void Scene::Close() {
    World& world = Lasting<World>();
    // Holds the scene alive after `open` and `active` let go of it.
    const Ref<Scene> self = Share(this);
    // A second call ends here, also one made from a callback during the first.
    if (std::erase(world.open, self) == 0) return;
    if (world.active == self) world.active = nullptr;
    // Set before the objects die, so their callbacks cannot adopt new roots into this scene.
    _isOpen = false;
    SceneObject::DestroyAll(_roots);
}

void Scene::RequireOpen() const {
    if (!_isOpen) throw Error("the scene \"{}\" is closed", _name);
}

}  // namespace Engine
