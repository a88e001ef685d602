#include "engine/core/Object.h"

#include <gmock/gmock.h>

#include <vector>

namespace Engine {
namespace {

struct Node : Object {
    Ref<Node> next;
};

// What a long run measures a leak by: every object counts from its making until it is freed, a derived one once.
TEST(Object, CountsTheLivingUntilTheyAreFreed) {
    const std::size_t before = Object::CountLive();
    std::vector<Ref<Node>> nodes{Make<Node>(), Make<Node>(), Make<Node>()};
    EXPECT_EQ(Object::CountLive(), before + 3);

    nodes[0]->next = nodes[1];
    nodes[1]->next = nodes[0];
    const Weak<Node> first = nodes[0];
    nodes.clear();
    EXPECT_EQ(Object::CountLive(), before + 2) << "the two that hold each other are still there";

    first.lock()->next.reset();
    EXPECT_EQ(Object::CountLive(), before);
}

}  // namespace
}  // namespace Engine
