#pragma once

#include <functional>
#include <vector>

namespace Engine {

/// The numbers below `count`, sorted stably by `compare`, whose answer is negative, 0 or positive.
std::vector<std::size_t> SortedOrder(std::size_t count, const std::function<int(std::size_t, std::size_t)>& compare);

/// A stable sort that, unlike the standard ones, takes any comparison: one that contradicts itself, throws or changes
/// `items`. They end as the same items in some order, and are untouched by a sort that throws.
template <class T, class Comparison>
void Sort(std::vector<T>& items, const Comparison& compare) {
    std::vector<T> unsorted = items;
    const auto order = SortedOrder(unsorted.size(), [&](auto a, auto b) { return compare(unsorted[a], unsorted[b]); });
    items.clear();
    for (const std::size_t index : order) items.push_back(std::move(unsorted[index]));
}

}  // namespace Engine
