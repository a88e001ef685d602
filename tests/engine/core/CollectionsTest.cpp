/*
 * Drives Map and a plain vector of pairs through the same random changes and compares them, then
 * checks that Sort is stable and loses nothing. The map test seeds the generator first, so a
 * failing sequence can be repeated.
 */
#include <gmock/gmock.h>

#include <numeric>

#include "engine/core/Error.h"
#include "engine/core/Map.h"
#include "engine/core/Random.h"
#include "engine/core/Sort.h"

namespace Engine {
namespace {

using testing::ElementsAre;

TEST(Map, AgreesWithAPlainListOfPairsThroughRandomChanges) {
    Random::Seed(1);
    for (const int keyCount : {6, 40, 300}) {
        Map<int> map;
        std::vector<std::pair<std::string, int>> model;
        for (int step = 0; step < 3000; ++step) {
            // The upper bound is excluded, so 6 gives the keys "0" to "5". Few keys make
            // overwriting and removal frequent; 300 lets the map grow.
            const std::string key = std::to_string(Random::Integer(0, keyCount));
            const auto found = std::ranges::find(model, key, &std::pair<std::string, int>::first);
            const bool isPresent = found != model.end();
            ASSERT_EQ(map.Get(key), isPresent ? found->second : 0);
            if (Random::Integer(0, 2) == 0) {
                ASSERT_EQ(map.Remove(key), isPresent);
                if (isPresent) model.erase(found);
            } else {
                // An overwritten key keeps its place and a new or re-added one goes last; the
                // comparison of entries below needs ForEach to walk in that order.
                map.Set(key, step);
                (isPresent ? *found : model.emplace_back()) = {key, step};
            }
        }
        decltype(model) entries;
        map.ForEach([&](const std::string& key, int value) { entries.emplace_back(key, value); });
        EXPECT_EQ(entries, model);
        EXPECT_EQ(map.Count(), model.size());
    }
}

TEST(Map, ChangesAloneAfterSharingItsKeys) {
    Map<int> maps[3];
    maps[0].Set("a", 1);
    maps[0].Set("b", 2);
    int values[] = {3, 4};
    maps[1].AssignLike(maps[0], values);
    maps[2].AssignLike(maps[0], values);
    // Each map must now go its own way: removing or adding a key in one may not show in the
    // others.
    maps[0].Remove("a");
    maps[1].Set("c", 9);
    EXPECT_THAT(maps[0].GetKeys(), ElementsAre("b"));
    EXPECT_THAT(maps[1].GetValues(), ElementsAre(3, 4, 9));
    EXPECT_THAT(maps[2].GetKeys(), ElementsAre("a", "b"));
}

TEST(Sort, KeepsEqualItemsInOrder) {
    std::vector<int> items{31, 12, 35, 11, 20, 30, 19};
    // Only the tens count: 12, 11 and 19 tie, and so do 31, 35 and 30.
    Sort(items, [](int a, int b) { return a / 10 - b / 10; });
    EXPECT_THAT(items, ElementsAre(12, 11, 19, 20, 31, 35, 30));
}

TEST(Sort, LosesNoItemWhateverTheComparisonDoes) {
    std::vector<int> all(100), items;
    std::iota(all.begin(), all.end(), 0);
    // The last comparison empties the very vector being sorted, so Sort may not rely on the
    // caller's vector while comparing.
    const std::function<int(int, int)> comparisons[] = {[](int, int) { return -1; }, [](int, int) { return 1; },
                                                        [](int, int) { return Random::Integer(-1, 2); },
                                                        [&](int a, int b) { return std::exchange(items, {}), b - a; }};
    for (const auto& compare : comparisons) {
        items = all;
        Sort(items, compare);
        EXPECT_THAT(items, testing::UnorderedElementsAreArray(all));
    }

    items = all;
    // The items start ascending and b - a asks for descending, so finding them unchanged shows
    // that a throw leaves no half-done order.
    EXPECT_THROW(Sort(items, [](int a, int b) { return a == 60 ? throw Error("no") : b - a; }), Error);
    EXPECT_EQ(items, all);
}

}  // namespace
}  // namespace Engine
