#pragma once

#include "engine/scene/Behaviour.h"

/// Merges, when it starts, the meshes of its object and of its active children into one mesh "Combined" on its own
/// object, each part a sub-mesh with its material, so that a group of static parts is drawn as one. The parts stay
/// with their renderers off; the merge is not redone when they move.
///
/// A part without a renderer or a mesh is left out.
class CombineMesh : public Engine::Behaviour {
public:
    static constexpr std::string_view CombinedName = "Combined";

protected:
    std::vector<const Engine::Type*> GetRequiredComponents() const override;
    void Start() override;
};
