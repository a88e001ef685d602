#pragma once

#include <string_view>

#include "engine/scene/Behaviour.h"
#include "framework/Prelude.h"

namespace Engine {
class EngineObject;
}

namespace Tovarin::Qor::Highlights::Utils {

/// Reaches the stage's camera controller and name-label followers by their registered type names and stored fields,
/// so that the stage, the routes and those components build apart.
class SceneLinks {
public:
    static constexpr char CameraControllerType[] = "Tovarin.Qor.Highlights.Utils.CameraController";
    static constexpr char UIFollowType[] = "Tovarin.Qor.Highlights.UIFollow";

    /// The component of that registered type on the object; null when there is none, or no such type.
    static Ref<Engine::Behaviour> Find(const SceneObject& object, std::string_view typeName);

    /// The first one in the scenes.
    static Ref<Engine::Behaviour> FindAnywhere(std::string_view typeName);

    /// Sets a stored reference field; false when the component has no such field.
    static bool SetReference(Engine::EngineObject& component, std::string_view field,
                             const Ref<Engine::EngineObject>& value);

    /// Makes the first camera controller in the scenes follow `target`.
    static void FollowWithCamera(Transform& target);
};

}  // namespace Tovarin::Qor::Highlights::Utils
