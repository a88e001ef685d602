/*
 * Exercises the pools for lists, string builders, plain poolable objects and scene objects by
 * storing items and watching what Create hands back. An item counts as reused when it is the very
 * one stored before, so the tests hold on to their items while they compare. Scene objects are
 * pooled under a key that ignores case, and their end is checked by whether the object still
 * lives.
 */
#include <gmock/gmock.h>

#include <algorithm>

#include "framework/pools/GameObjectPool.h"
#include "framework/pools/ListPool.h"
#include "framework/pools/ObjectPool.h"
#include "framework/pools/StringBuilderPool.h"
#include "support/Frames.h"

namespace Halvane {
namespace {

/// How many of 20 filled items the pool hands out again, and empty.
template <class Pool>
int KeptOfTwenty(Pool& pool) {
    std::vector<decltype(pool.Create())> items(20);
    for (auto& item : items) (item = pool.Create())->push_back('x');
    for (const auto& item : items) pool.Store(item);
    // A null that the pool took and handed out again would end the loop below too early.
    pool.Store(nullptr);
    int kept = 0;
    // Stops at the first item that is not among the twenty, which is a new one, so the pool is
    // drained afterwards.
    for (auto item = pool.Create(); std::ranges::count(items, item) > 0; item = pool.Create()) kept += item->empty();
    return kept;
}

TEST(Pools, KeepOneMoreThanTheirCapacity) {
    ListPool<int>& lists = *ListPool<int>::Instance();
    EXPECT_EQ(KeptOfTwenty(lists), 17);
    EXPECT_EQ(KeptOfTwenty(*StringBuilderPool::Instance()), 17);
    // Zero lifts the limit: all twenty come back, not one.
    lists.SetCapacity(0);
    EXPECT_EQ(KeptOfTwenty(lists), 20);
}

TEST(ObjectPool, TakesOnlyItsOwnAndResetsThemBothWays) {
    struct Item : Poolable {
        void Reset() override { ++resets; }
        int resets = 0;
    };
    ObjectPool<Item>& pool = *ObjectPool<Item>::Instance();
    const auto item = pool.Create();
    pool.Store(item);
    // This item was not made by the pool, so it must not come back in place of the first.
    pool.Store(Make<Item>());
    EXPECT_EQ(pool.Create(), item);
    // One reset on the way in and one on the way out; a newly made item gets none.
    EXPECT_EQ(item->resets, 2);

    pool.Store(item);
    pool.Clear();
    EXPECT_NE(pool.Create(), item);
}

TEST(GameObjectPool, ReusesLivingObjectsForTheirFirstOwner) {
    struct Owner : Object, virtual IPoolItemOwner {
        void AddGameObjectPoolItem(const Ref<GameObjectPoolItem>&) override { ++added; }
        int added = 0;
    };
    const auto pool = GameObjectPool::Instance();
    const auto first = Make<Owner>(), second = Make<Owner>();
    const auto original = Make<SceneObject>("Template");
    original->AddComponent<BaseMono>();

    const auto item = pool->Create("Card", original, first);
    SceneObject& object = *item->GetGameObject();
    EXPECT_EQ(object.GetName(), "card");
    EXPECT_NE(object.GetComponent<BaseMono>(), nullptr);
    pool->Store(item);
    EXPECT_EQ(object.GetPath(), "GameManager/GameObjectPool/card");
    EXPECT_FALSE(object.IsActiveInHierarchy());

    // Create has to switch the object itself on again, not just move it out of the inactive pool.
    object.SetActive(false);
    EXPECT_EQ(pool->Create("CARD", nullptr, second), item);
    EXPECT_TRUE(object.IsActiveSelf());
    // The reuse asked for by the second owner is still reported to the first, which makes two for
    // it.
    EXPECT_EQ(std::pair(first->added, second->added), std::pair(2, 0));

    pool->Store(item);
    // Dies while it is stored, so the next Create has to pass it over.
    object.DestroyNow();
    EXPECT_TRUE(Alive(pool->Create("card")->GetGameObject()));
}

TEST(GameObjectPool, DestroysWhatItStoresButForExcludedKeys) {
    const auto pool = GameObjectPool::Instance();
    pool->SetCapacity(1);
    const auto kept = pool->Create("kept");
    const std::array others{pool->Create("other"), pool->Create("other"), pool->Create("other")};
    pool->Store(kept);
    // Capacity 1 leaves room for two under a key: the first two go in and the third stays outside,
    // where Clear does not reach it.
    for (const auto& item : others) pool->Store(item);

    pool->Clear({"kept"});
    Testing::Frames::Step();
    EXPECT_TRUE(Alive(kept->GetGameObject()));
    EXPECT_FALSE(Alive(others[1]->GetGameObject()));
    EXPECT_TRUE(Alive(others[2]->GetGameObject())) << "there was no room for it";

    pool->Clear();
    Testing::Frames::Step();
    EXPECT_FALSE(Alive(kept->GetGameObject()));
}

}  // namespace
}  // namespace Halvane
