#pragma once

#include "engine/core/Enumeration.h"

namespace Engine {

/// How a change is spread over its time. After `Linear` come ten curves, each eased in, out, and both.
// clang-format off
enum class Easing {
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InElastic, OutElastic, InOutElastic,
    InBack, OutBack, InOutBack,
    InBounce, OutBounce, InOutBounce,
};
// clang-format on
std::span<const EnumEntry> EnumEntries(Easing);

/// The share of the change at the share `t` of the time: exactly 0 and 1 at the ends, and beyond them in between for
/// the curves that overshoot.
double Ease(Easing easing, double t);

}  // namespace Engine
