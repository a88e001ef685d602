#pragma once

namespace Tovarin::Qor {

/// The side of its target on which a tooltip or a menu shows.
struct Direction {
    static constexpr char Auto[] = "Auto";
    static constexpr char Top[] = "Top";
    static constexpr char Left[] = "Left";
    static constexpr char Right[] = "Right";
    static constexpr char Bottom[] = "Bottom";
};

}  // namespace Tovarin::Qor
