#pragma once

#include <cstdint>

namespace Bench {

/// What `new` has handed out, on any thread, since the meter was made. One at a time; while none exists, allocating
/// costs nothing extra.
class HeapMeter {
public:
    HeapMeter();
    HeapMeter(const HeapMeter&) = delete;
    HeapMeter& operator=(const HeapMeter&) = delete;
    ~HeapMeter();

    double Allocations() const;
    double HeldBytes() const;
    double PeakBytes() const;
};

}  // namespace Bench
