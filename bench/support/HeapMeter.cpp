/*
 * Replaces the global new and delete, so that while a HeapMeter exists the blocks and bytes they
 * handle are counted in shared atomics. The constructor resets the counters and then switches the
 * counting on; the destructor switches it off.
 */
#include "support/HeapMeter.h"

#include <malloc.h>

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

std::atomic<bool> isMetering = false;
std::atomic<std::int64_t> allocations, held, peak;

// The usable size, not the requested one: delete can ask for it again and takes off just what new
// has added.
std::int64_t SizeOf(void* block) {
    return static_cast<std::int64_t>(malloc_usable_size(block));
}

}  // namespace

void* operator new(std::size_t size) {
    // malloc may answer a size of 0 with null, which would pass for a lack of memory.
    void* block = std::malloc(size == 0 ? 1 : size);
    if (!block) throw std::bad_alloc();
    if (isMetering) {
        ++allocations;
        if (const std::int64_t now = held += SizeOf(block); now > peak) peak = now;
    }
    return block;
}

[[gnu::noinline]] void operator delete(void* block) noexcept {
    // The size has to be read before the block is freed.
    if (isMetering) held -= SizeOf(block);
    std::free(block);
}

void operator delete(void* block, std::size_t) noexcept {
    operator delete(block);
}

namespace Bench {

HeapMeter::HeapMeter() {
    allocations = held = peak = 0;
    isMetering = true;
}

HeapMeter::~HeapMeter() {
    isMetering = false;
}

double HeapMeter::Allocations() const {
    return static_cast<double>(allocations);
}

double HeapMeter::HeldBytes() const {
    return static_cast<double>(held);
}

double HeapMeter::PeakBytes() const {
    return static_cast<double>(peak);
}

}  // namespace Bench
