#pragma once

#include "engine/scene/Transform.h"

namespace Engine {

/// Turns a limb's upper and middle bones so that its end reaches `goal` in the world, bending in the plane that the
/// limb bends in already; a goal out of reach gets the limb stretched toward it. `weight` goes from the pose as it
/// stands, at 0, to the reach, at 1.
void ReachTwoBones(Transform& upper, Transform& middle, const Transform& end, Vector3 goal, float weight = 1);

}  // namespace Engine
