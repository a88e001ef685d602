#pragma once

#include <string>

#include "engine/core/Operation.h"
#include "engine/scene/Scene.h"
#include "framework/Prelude.h"

namespace Tovarin::Qor {

/// The 3D scenes behind some panels. They are loaded beside the start scene and kept hidden: what is seen of a scene
/// lies under its *stage*, the child "Stage" of its first root.
class SceneUtils {
public:
    using Scene = Engine::Scene;

    static std::string GetSceneNameByPath(std::string_view scenePath);

    /// Null when it is not loaded.
    static Ref<Scene> GetScene(std::string_view scenePath);
    static Ref<SceneObject> GetSceneStageGameObject(const Ref<Scene>& scene);

    /// Of the active scene.
    static Ref<SceneObject> GetStageGameObject();
    static void SetSceneState(const Ref<Scene>& scene, bool state);

    /// Null when it is loaded already.
    static Ref<Engine::Operation> LoadSceneAsync(std::string_view scenePath, Scene::Mode loadSceneMode);

    /// Loads nothing: makes a loaded scene the active one, and leaves its stage and the last one's hidden.
    static void LoadScene(std::string_view scenePath);

    /// All but the start scene.
    static void UnloadAllScenes();
};

}  // namespace Tovarin::Qor
