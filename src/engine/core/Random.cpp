#include "engine/core/Random.h"

#include <cmath>
#include <random>

#include "engine/core/Lasting.h"

namespace Engine {
namespace {

// The standard fixes this generator's output but not its distributions', so the ranges are mapped here.
struct Generator : std::mt19937_64 {
    Generator() : std::mt19937_64(std::random_device()()) {}
};

}  // namespace

void Random::Seed(std::uint32_t seed) {
    Lasting<Generator>().seed(seed);
}

int Random::Integer(int min, int limit) {
    if (limit <= min) return min;
    const auto count = static_cast<std::uint64_t>(std::int64_t{limit} - min);
    return static_cast<int>(min + static_cast<std::int64_t>(Lasting<Generator>()() % count));
}

float Random::Float(float min, float max) {
    const double share = static_cast<double>(Lasting<Generator>()()) / static_cast<double>(Generator::max());
    return std::lerp(min, max, static_cast<float>(share));
}

}  // namespace Engine
