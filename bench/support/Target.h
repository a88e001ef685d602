#pragma once

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace Bench {

/// One figure of one benchmark: a counter, or with none named its time per iteration, in seconds.
struct Figure {
    std::string benchmark;
    std::string counter;
};

/// A promise that is printed, with what was measured, after the benchmarks: `measured`, divided by `reference` where
/// there is one, is at most `limit`. A constant beside the benchmarks declares it.
struct Target {
    Target(std::string title, Figure measured, Figure reference, double limit);
    Target(std::string title, Figure measured, double limit);

    static std::vector<Target>& All();

    std::string title;
    Figure measured;
    Figure reference;
    double limit;
};

}  // namespace Bench
