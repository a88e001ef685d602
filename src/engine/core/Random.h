#pragma once

#include <cstdint>

namespace Engine {

/// The game's random numbers. One seed gives one sequence on every platform. Main thread only.
class Random {
public:
    static void Seed(std::uint32_t seed);

    /// From `min` up to but without `limit`; `min` when that leaves nothing.
    static int Integer(int min, int limit);

    /// From `min` to `max`, both included.
    static float Float(float min = 0, float max = 1);
};

}  // namespace Engine
