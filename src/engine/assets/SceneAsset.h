#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Scene.h"

namespace Engine {

/// A scene as it is stored, from which any number can be opened.
class SceneAsset final : public EngineObject {
public:
    /// The children of `holder` are the scene's roots.
    explicit SceneAsset(Ref<SceneObject> holder) : _holder(std::move(holder)) {}

    /// Opens the scene of that name or path, from an open bundle or the built-in resources, at once. The scene is named
    /// by the last segment of `path`. Throws when it is missing or broken, and then closes no other scene.
    static Ref<Scene> Load(std::string_view path, Scene::Mode mode);

private:
    Ref<Scene> Open(std::string name, Scene::Mode mode) const;

    Ref<SceneObject> _holder;
};

}  // namespace Engine
