/*
 * Lists the names of the nine anchors and turns an anchor into shares of spare room.
 */
#include "engine/ui/TextAnchor.h"

#include <algorithm>

namespace Engine {

std::span<const EnumEntry> EnumEntries(TextAnchor) {
    using enum TextAnchor;
    static constexpr EnumEntry Entries[] = {
        {"UpperLeft", UpperLeft},   {"UpperCenter", UpperCenter},   {"UpperRight", UpperRight},
        {"MiddleLeft", MiddleLeft}, {"MiddleCenter", MiddleCenter}, {"MiddleRight", MiddleRight},
        {"LowerLeft", LowerLeft},   {"LowerCenter", LowerCenter},   {"LowerRight", LowerRight},
    };
    return Entries;
}

Vector2 SpareShares(TextAnchor anchor) {
    const int index = static_cast<int>(std::clamp(anchor, TextAnchor::UpperLeft, TextAnchor::LowerRight));
    // The values run row by row, three to a row: LowerCenter is 7, so column 1 and row 2 give
    // (0.5, 1).
    return Vector2(index % 3, index / 3) / 2.0f;
}

}  // namespace Engine
