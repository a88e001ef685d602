/*
 * Sorts indices by merging runs of doubling width from one buffer into another. The loop bounds
 * never depend on the answers of `compare`, so even contradictory ones end in a permutation.
 */
#include "engine/core/Sort.h"

#include <algorithm>
#include <numeric>

namespace Engine {

std::vector<size_t> SortedOrder(size_t count, const std::function<int(size_t, size_t)>& compare) {
    std::vector<size_t> order(count), merged(count);
    std::iota(order.begin(), order.end(), 0);
    for (size_t width = 1; width < count; width *= 2) {
        for (size_t begin = 0; begin < count; begin += 2 * width) {
            const size_t middle = std::min(begin + width, count), end = std::min(middle + width, count);
            for (size_t left = begin, right = middle, to = begin; to < end; ++to) {
                // Ties take the left item, which keeps the sort stable.
                const bool takeLeft = right == end || (left < middle && compare(order[left], order[right]) <= 0);
                merged[to] = order[takeLeft ? left++ : right++];
            }
        }
        order.swap(merged);
    }
    return order;
}

}  // namespace Engine
