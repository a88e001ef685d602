#pragma once

#include "engine/core/Enumeration.h"
#include "engine/core/Maths.h"

namespace Engine {

/// Where content sits in a rectangle that it does not fill.
enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};
std::span<const EnumEntry> EnumEntries(TextAnchor);

/// The share of the spare room that goes to the left of the content, and above it.
Vector2 SpareShares(TextAnchor anchor);

}  // namespace Engine
