#pragma once

#include <string>

#include "engine/core/Operation.h"
#include "engine/scene/Scene.h"

namespace Engine {

/// `SceneAsset::Load` at the start of the next frame, whether or not anything holds this. A failure is logged, and the
/// load is done all the same.
class SceneLoad final : public Operation {
public:
    SceneLoad(std::string path, Scene::Mode mode) : _path(std::move(path)), _mode(mode) {}

    bool IsDone() const override { return _isDone; }

    /// Null until it is done, and after a failure.
    const Ref<Scene>& GetScene() const { return _scene; }

private:
    void OnConstructed() override;
    void Run();

    std::string _path;
    Scene::Mode _mode;
    Ref<Scene> _scene;
    bool _isDone = false;
};

}  // namespace Engine
