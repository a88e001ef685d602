/*
 * Checks four numeric helpers against values worked out by hand: a remainder, a spline point, a
 * travel time and a bounce offset. The tests share no state, so each can be read and changed
 * alone. The larger ones run through a table of cases and print the inputs of a case that fails.
 */
#include "highlights/utils/MathUtils.h"

#include <gmock/gmock.h>

#include "support/Near.h"

namespace Tovarin::Qor::Highlights::Utils {
namespace {

using Engine::Vector3;

TEST(MathUtils, ModfKeepsTheSignOfXInSinglePrecision) {
    struct Case {
        float x, y, expected;
    };
    // In floats 7 / 3 is 2.3333333, and its fraction times 3 comes to 0.99999976 rather than 1.
    for (auto [x, y, expected] : {Case{9, 4, 1}, {-9, 4, -1}, {7, 3, 0.99999976f}})
        EXPECT_FLOAT_EQ(MathUtils::Modf(x, y), expected) << x << " " << y;
}

TEST(MathUtils, CatmullRomRunsFromTheSecondPointToTheThird) {
    const Vector3 p0{-1, 0, 0}, p1{0, 1, 0}, p2{2, 1, 3}, p3{4, 0, 0};
    EXPECT_EQ(MathUtils::CatmullRom(p0, p1, p2, p3, 0), p1);
    EXPECT_EQ(MathUtils::CatmullRom(p0, p1, p2, p3, 1), p2);
    const Vector3 middle = MathUtils::CatmullRom(p0, p1, p2, p3, 0.5f);
    // The uniform Catmull-Rom polynomial written out for x = -1, 0, 2, 4: 0.5 * (1.5 + 0.5 -
    // 0.125) = 0.9375, a little short of the straight midpoint 1.
    EXPECT_FLOAT_EQ(middle.x, 0.5f * (0 + 3 * 0.5f + (-2 + 8 - 4) * 0.25f + (1 - 6 + 4) * 0.125f));
}

TEST(MathUtils, TimeUnderEvenlyChangingSpeed) {
    struct Case {
        float v, acc, ds, s, expected;
    };
    // From 8 to 12 over 10 the speed grows by 4 a second, so 5 takes (sqrt(64 + 40) - 8) / 4; from 12 to 8 it falls.
    for (const auto [v, acc, ds, s, expected] : {Case{10, 0, 5, 10, 0},
                                                 {10, 20, 10, 10, 1},
                                                 {10, 20, 5, 10, 0.5495098f},
                                                 {10, -20, 10, 10, 1},
                                                 {10, -20, 5, 10, 0.4504902f},
                                                 {10, 20, 0, 10, 0}})
        EXPECT_NEAR(MathUtils::GetTimeByVelocityAndDistance(v, acc, ds, s), expected, 1e-5)
            << v << " " << acc << " " << ds << " " << s;
}

TEST(MathUtils, BouncesAreLevelAtHopEndsAndHighestInTheMiddleOfTheFirst) {
    const float s = 10, n = 2, pct = 0.2f;
    // The hops take equal times while the speed falls evenly to zero: u = 10 and a = 5 give hops
    // of 7.5 and 2.5, together s.
    const float u = 2 * s / n, a = u / n;
    const float firstEnd = u - a / 2;
    const Vector3 flat{0, 0, 0}, far{10, 0, 0};
    EXPECT_NEAR(MathUtils::GetBounce(firstEnd, n, s, pct, 0, flat, far).y, 0, 1e-4);
    const Vector3 top = MathUtils::GetBounce(firstEnd / 2, n, s, pct, 0, flat, far);
    EXPECT_NEAR(top.y, s * pct, 1e-4);
    // The result is an offset from the stretch, not a point on it, so x stays 0 although the hop
    // is 3.75 along.
    EXPECT_EQ(top.x, 0);
    EXPECT_EQ(top.z, 0);

    // On a slope the hop stands square to the stretch, leaning back uphill and forward downhill; a roll turns it
    // about the stretch, clockwise as one looks along it.
    const float side = s * pct * std::sqrt(0.5f);
    struct Case {
        Vector3 to;
        float roll;
        Vector3 offset;
    };
    // The height follows s and pct, not the distance between the points: it stays 2 for {10, 10,
    // 0}, which is 14.14 long, and splits into 1.414 on each axis.
    for (const auto& [to, roll, offset] : {
             Case{{10, 10, 0}, 0, {-side, side, 0}},
             {{10, -10, 0}, 0, {side, side, 0}},
             {{0, 10, 10}, 0, {0, side, -side}},
             {{-10, -10, 0}, 0, {-side, side, 0}},
             {{10, 0, 0}, 90, {0, 0, s * pct}},
             {{0, 0, 10}, 90, {-s * pct, 0, 0}},
         }) {
        EXPECT_THAT(MathUtils::GetBounce(firstEnd / 2, n, s, pct, roll, flat, to), Testing::Near(offset, 1e-4f))
            << to.x << " " << to.y << " " << to.z << " roll " << roll;
    }
}

}  // namespace
}  // namespace Tovarin::Qor::Highlights::Utils
