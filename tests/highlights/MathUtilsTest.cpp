#include "highlights/utils/MathUtils.h"

#include <gmock/gmock.h>

namespace Tovarin::Qor::Highlights::Utils {
namespace {

using Engine::Vector3;

TEST(MathUtils, ModfKeepsTheSignOfXInSinglePrecision) {
    struct Case {
        float x, y, expected;
    };
    for (auto [x, y, expected] : {Case{9, 4, 1}, {-9, 4, -1}, {7, 3, 0.99999976f}})
        EXPECT_FLOAT_EQ(MathUtils::Modf(x, y), expected) << x << " " << y;
}

TEST(MathUtils, CatmullRomRunsFromTheSecondPointToTheThird) {
    const Vector3 p0{-1, 0, 0}, p1{0, 1, 0}, p2{2, 1, 3}, p3{4, 0, 0};
    EXPECT_EQ(MathUtils::CatmullRom(p0, p1, p2, p3, 0), p1);
    EXPECT_EQ(MathUtils::CatmullRom(p0, p1, p2, p3, 1), p2);
    const Vector3 middle = MathUtils::CatmullRom(p0, p1, p2, p3, 0.5f);
    EXPECT_FLOAT_EQ(middle.x, 0.5f * (0 + 3 * 0.5f + (-2 + 8 - 4) * 0.25f + (1 - 6 + 4) * 0.125f));
}

TEST(MathUtils, TimeUnderEvenlyChangingSpeed) {
    EXPECT_EQ(MathUtils::GetTimeByVelocityAndDistance(10, 0, 5, 10), 0);
    EXPECT_FLOAT_EQ(MathUtils::GetTimeByVelocityAndDistance(10, 20, 10, 10), 1.0f);
}

TEST(MathUtils, BouncesAreLevelAtHopEndsAndHighestInTheMiddleOfTheFirst) {
    const float s = 10, n = 2, pct = 0.2f;
    const float u = 2 * s / n, a = u / n;
    const float firstEnd = u - a / 2;
    const Vector3 flat{0, 0, 0}, far{10, 0, 0};
    EXPECT_NEAR(MathUtils::GetBounce(firstEnd, n, s, pct, 0, flat, far).y, 0, 1e-4);
    const Vector3 top = MathUtils::GetBounce(firstEnd / 2, n, s, pct, 0, flat, far);
    EXPECT_NEAR(top.y, s * pct, 1e-4);
    EXPECT_EQ(top.x, 0);
    EXPECT_EQ(top.z, 0);

    // Up a slope the hop leans with the stretch.
    const Vector3 leaning = MathUtils::GetBounce(firstEnd / 2, n, s, pct, 0, flat, {10, 10, 0});
    EXPECT_NEAR(glm::length(leaning), s * pct, 1e-4);
    EXPECT_NEAR(leaning.y, s * pct * std::sqrt(0.5f), 1e-4);
}

}  // namespace
}  // namespace Tovarin::Qor::Highlights::Utils
