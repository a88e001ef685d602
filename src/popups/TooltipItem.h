#pragma once

#include <string>

#include "framework/Prelude.h"
#include "services/constants/Direction.h"

namespace Tovarin::Qor {

/// When a tooltip closes: at a tap on its close area, or when the finger that pressed its target is lifted.
struct TouchType {
    static constexpr char Touch[] = "Touch";
    static constexpr char Hold[] = "Hold";
};

struct TooltipNoti {
    static constexpr char SetTooltipData[] = "SetTooltipData";
};

/// What a tooltip explains, and how it shows.
struct TooltipItem {
    /// The element that is pressed.
    Ref<Object> target;
    std::string message;

    /// One of `Direction`.
    std::string direction;
    float width = 0;

    /// One of `TouchType`.
    std::string touchType;
};

}  // namespace Tovarin::Qor
