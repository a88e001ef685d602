#pragma once

#include "engine/system/display/Screen.h"

namespace Tovarin::Qor::Highlights::Utils {

/// The target frame rate over 60, so that easing rates written for 60 frames a second keep their feel; a rate left to
/// the program counts as 60.
inline float FrameRateRatio() {
    constexpr float Reference = 60;
    const int rate = Engine::Screen::GetTargetFrameRate();
    return rate > 0 ? static_cast<float>(rate) / Reference : 1;
}

}  // namespace Tovarin::Qor::Highlights::Utils
