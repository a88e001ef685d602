#pragma once

#include "engine/ui/UiBehaviour.h"

namespace Engine {

/// Lets pointers hit the graphics of its canvas. Those of a canvas without an enabled one, also a nested canvas, let
/// them through.
class RayCaster final : public UiBehaviour {
public:
    /// The object of the uppermost graphic that a pointer hits there, or null.
    static Ref<SceneObject> Cast(Vector2 screenPoint);

private:
    std::vector<const Type*> GetRequiredComponents() const override;
    void OnEnable() override;
};

}  // namespace Engine
