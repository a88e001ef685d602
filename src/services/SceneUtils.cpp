#include "services/SceneUtils.h"

#include "engine/assets/AssetFormat.h"
#include "engine/assets/SceneLoad.h"

namespace Tovarin::Qor {

using Engine::Scene;

std::string SceneUtils::GetSceneNameByPath(std::string_view scenePath) {
    return std::string(Engine::LastSegment(scenePath));
}

Ref<Scene> SceneUtils::GetScene(std::string_view scenePath) {
    return Scene::Find(GetSceneNameByPath(scenePath));
}

Ref<SceneObject> SceneUtils::GetSceneStageGameObject(const Ref<Scene>& scene) {
    return scene && !scene->GetRoots().empty() ? scene->GetRoots().front()->FindChild("Stage") : nullptr;
}

Ref<SceneObject> SceneUtils::GetStageGameObject() {
    return GetSceneStageGameObject(Share(&Scene::GetActive()));
}

void SceneUtils::SetSceneState(const Ref<Scene>& scene, bool state) {
    if (const Ref<SceneObject> stage = GetSceneStageGameObject(scene)) stage->SetActive(state);
}

Ref<Engine::Operation> SceneUtils::LoadSceneAsync(std::string_view scenePath, Scene::Mode loadSceneMode) {
    if (GetScene(scenePath)) return nullptr;
    return Make<Engine::SceneLoad>(GetSceneNameByPath(scenePath), loadSceneMode);
}

void SceneUtils::LoadScene(std::string_view scenePath) {
    const Ref<Scene> active = Share(&Scene::GetActive()), scene = GetScene(scenePath);
    if (!scene || scene->GetName() == active->GetName()) return;
    SetSceneState(active, false);
    scene->MakeActive();
    SetSceneState(scene, false);
}

// The last in the list holds what is kept across loads, and does not close.
void SceneUtils::UnloadAllScenes() {
    const auto scenes = Scene::GetAll();
    for (size_t i = scenes.size() - 1; i > 0; --i) scenes[i]->Close();
}

}  // namespace Tovarin::Qor
