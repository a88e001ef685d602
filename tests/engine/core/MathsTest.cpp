/*
 * Checks rotations, colours, rectangles and random numbers at their edges: poles, opposite
 * directions, malformed text, shared borders and extreme ranges. Rotations are compared through
 * Near, since their results carry rounding errors.
 */
#include "engine/core/Maths.h"

#include <gmock/gmock.h>

#include <set>

#include "engine/core/Random.h"
#include "support/Near.h"

namespace Engine {
namespace {

using Testing::Near;

TEST(Rotation, AppliesRollThenPitchThenYawInLeftHandedSpace) {
    EXPECT_THAT(FromAngles({0, 90, 0}) * Axis::Forward, Near(Axis::Right));
    EXPECT_THAT(FromAngles({90, 0, 0}) * Axis::Forward, Near(-Axis::Up));
    EXPECT_THAT(FromAngles({0, 0, 90}) * Axis::Right, Near(Axis::Up));
    // Roll takes Right to Up, pitch takes Up to Forward, and yaw takes Forward back to Right.
    // Another order would end elsewhere.
    EXPECT_THAT(FromAngles({90, 90, 90}) * Axis::Right, Near(Axis::Right));
}

TEST(Rotation, SurvivesTheTripThroughAnglesAlsoAtThePoles) {
    EXPECT_THAT(ToAngles(FromAngles({-30, 200, 45})), Near(Vector3(330, 200, 45)));
    // At a pitch of 90 or -90 yaw and roll turn about the same line, so many angles describe one
    // rotation. The rotations are compared for that reason, not the angles.
    for (const Vector3& angles : {Vector3(90, 30, 10), {-90, 250, 80}, {120, 5, 300}, {89.99f, 10, 20}})
        EXPECT_THAT(FromAngles(ToAngles(FromAngles(angles))), Near(FromAngles(angles))) << angles.x;
}

TEST(Rotation, IsDefinedForDegenerateDirections) {
    // Up and its opposite are parallel to the usual up direction, and the opposite of Forward
    // leaves the turning axis open.
    for (const Vector3& to : {Vector3(1, 2, 3), Axis::Up, -Axis::Up, -Axis::Forward}) {
        EXPECT_THAT(LookRotation(to) * Axis::Forward, Near(Normalized(to)));
        EXPECT_THAT(RotationBetween(Axis::Forward, to) * Axis::Forward, Near(Normalized(to)));
    }
    EXPECT_EQ(LookRotation({}), Rotation());
    EXPECT_EQ(Normalized(Rotation(0, 0, 0, 0)), Rotation());
}

TEST(Color, ParsesHexAndNames) {
    // Eight digits end with alpha, so "#00FF0000" is a green that is fully clear.
    const std::pair<std::string_view, std::optional<Color>> cases[] = {
        {"#f00", Color{1, 0, 0}}, {"#00FF0000", Color{0, 1, 0, 0}}, {"Blue", Color{0, 0, 1}},
        {"#12345", std::nullopt}, {"#gg0000", std::nullopt},        {"#", std::nullopt},
        {"ff0000", std::nullopt},
    };
    for (const auto& [text, color] : cases) EXPECT_EQ(Color::Parse(text), color) << text;
}

TEST(Rect, NeighboursShareNoPoint) {
    const Rect left{0, 0, 10, 10}, right{10, 0, 10, 10};
    // The border x = 10 must belong to exactly one of the two, hence the inequality.
    EXPECT_NE(left.Contains({10, 5}), right.Contains({10, 5}));
    EXPECT_FALSE(left.Overlaps(right));
    // x runs from max(0, 5) to min(10, 25) and y from max(0, -5) to min(10, 3), which leaves 5 by
    // 3.
    EXPECT_EQ(left.Intersection({5, -5, 20, 8}), (Rect{5, 0, 5, 3}));
}

TEST(Random, RepeatsForASeedAndFillsItsRange) {
    const auto draw = [] {
        Random::Seed(42);
        std::vector<int> numbers(100);
        for (int& number : numbers) number = Random::Integer(-1, 3);
        return numbers;
    };
    const auto numbers = draw();
    EXPECT_EQ(draw(), numbers);
    // The set is sorted and has no 3, because the upper bound is excluded.
    EXPECT_THAT(std::set(numbers.begin(), numbers.end()), testing::ElementsAre(-1, 0, 1, 2));
    EXPECT_EQ(Random::Integer(5, 5), 5);
    // The width of this range does not fit in an int.
    EXPECT_LT(Random::Integer(INT_MIN, INT_MAX), INT_MAX);
}

}  // namespace
}  // namespace Engine
