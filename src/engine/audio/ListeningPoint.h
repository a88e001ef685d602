#pragma once

#include "engine/core/Maths.h"
#include "engine/scene/Behaviour.h"

namespace Engine {

/// Where sounds at a point in space are heard from, usually beside the camera. The one enabled last counts.
class ListeningPoint final : public Behaviour {
public:
    /// The side that `point` is heard on, from -1 (left) to 1 (right); 0 when nothing listens.
    static float GetSideOf(Vector3 point);

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Engine
