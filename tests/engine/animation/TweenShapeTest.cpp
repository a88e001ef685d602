/*
 * Checks the ways that shaped tweens take: punches, shakes, jumps, paths and turns. No frames run
 * here: `Walk` makes a tween linear, sends it to given shares of its duration and collects the
 * local positions, and other tests call `GoTo` or `Complete` themselves. The expected values thus
 * depend on the share alone.
 */
#include <gmock/gmock.h>

#include "engine/animation/tweens/Tweens.h"
#include "engine/core/Random.h"
#include "engine/scene/Transform.h"
#include "support/Frames.h"
#include "support/Near.h"

namespace Engine {
namespace {

using Testing::Near;

class TweenShape : public testing::Test {
protected:
    /// The local position that `tween` shows at each share of its time.
    std::vector<Vector3> Walk(const Ref<Tweener>& tween, std::initializer_list<float> shares) {
        tween->SetEasing(Easing::Linear);
        std::vector<Vector3> shown;
        for (float share : shares) {
            tween->GoTo(share * static_cast<float>(tween->GetDuration()));
            shown.push_back(transform.GetLocalPosition());
        }
        return shown;
    }

    Ref<SceneObject> object = SceneObject::Create("shaped");
    // Refers into `object`, so it has to be declared after it.
    Transform& transform = object->GetTransform();
};

TEST_F(TweenShape, PunchSwingsPastTheStartByItsElasticityAndComesToRest) {
    transform.SetLocalPosition({1, 1, 1});
    // The swing fades with the time left, and the elasticity halves the far side: 2 * 0.75 = 1.5
    // above the start, then 2 * 0.25 * 0.5 = 0.25 below it.
    const auto tween = Tweens::PunchPosition(transform, {0, 2, 0}, 2, 2, 0.5f);
    EXPECT_THAT(Walk(tween, {0.25f, 0.75f, 1}),
                testing::ElementsAre(Near(Vector3(1, 2.5f, 1)), Near(Vector3(1, 0.75f, 1)), Vector3(1, 1, 1)));
}

TEST_F(TweenShape, ShakeWithoutRandomnessGoesBackAndForthAndSettles) {
    // Without randomness the values are known: 3 * 2/3 = 2 one way, then 3 * 1/3 = 1 the other
    // way.
    const auto tween = Tweens::ShakePosition(transform, 1, {3, 0, 0}, 2, 0);
    EXPECT_THAT(Walk(tween, {1 / 3.0f, 2 / 3.0f, 1}),
                testing::ElementsAre(Near(Vector3(2, 0, 0)), Near(Vector3(-1, 0, 0)), Vector3(0)));

    Random::Seed(7);
    const auto random = Tweens::ShakeRotation(transform, 1, Vector3(30), 5, 1);
    // The angles depend on the random draw, so the test asks just that there is a turn and that it
    // ends at rest.
    random->GoTo(0.3f);
    EXPECT_NE(transform.GetLocalAngles(), Vector3(0));
    random->Complete();
    EXPECT_THAT(transform.GetLocalAngles(), Near(Vector3(0)));
}

TEST_F(TweenShape, JumpHopsOverTheStraightLine) {
    // Two hops of height 2: the first is at its top after a quarter of the time and lands half
    // way, at x = 2.
    const auto tween = Tweens::JumpLocal(transform, {4, 0, 0}, 2, 2, 1);
    EXPECT_THAT(Walk(tween, {0.25f, 0.5f, 1}),
                testing::ElementsAre(Near(Vector3(1, 2, 0)), Near(Vector3(2, 0, 0)), Near(Vector3(4, 0, 0))));
}

TEST_F(TweenShape, APathIsWalkedByLengthAndFacesItsWay) {
    // From the origin the path is 3 + 4 = 7 long, so 5/7 of it is 3 along x and 2 up. In this mode
    // the right axis follows the path.
    const auto tween = Tweens::PathLocal(transform, {{3, 0, 0}, {3, 4, 0}}, 7, PathType::Linear, PathMode::Sideways2D);
    EXPECT_THAT(Walk(tween, {2 / 7.0f, 5 / 7.0f, 1}),
                testing::ElementsAre(Near(Vector3(2, 0, 0)), Near(Vector3(3, 2, 0)), Near(Vector3(3, 4, 0))));
    EXPECT_THAT(transform.GetRight(), Near(Vector3(0, 1, 0)));

    // Starts at (3, 4, 0), so the path also climbs by 5, but the climb does not tilt the object.
    const auto topDown = Tweens::PathLocal(transform, {{3, 9, 4}}, 1, PathType::Linear, PathMode::TopDown2D);
    topDown->Complete();
    EXPECT_THAT(transform.GetForward(), Near(Vector3(0, 0, 1)));
}

TEST(TweenPath, ACurvePassesThroughItsPoints) {
    const TweenPath curve({{0, 0, 0}, {1, 1, 0}, {2, 0, 0}}, PathType::CatmullRom);
    EXPECT_THAT(curve.At(0.5), Near(Vector3(1, 1, 0)));
    EXPECT_THAT(curve.At(1), Near(Vector3(2, 0, 0)));
    // Two straight lines would be 2 * sqrt(2) long, so the curve has to be longer. A path without
    // points gives zero.
    EXPECT_GT(curve.GetLength(), 2 * std::sqrt(2.0f));
    EXPECT_EQ(TweenPath({}, PathType::Linear).At(0.5), Vector3(0));
}

TEST_F(TweenShape, RotateModesTurnByTheNumbersOrAddAboutTheAxes) {
    transform.SetLocalAngles({0, 0, 0});
    // Half of 270 is 135 degrees; the short way, -90, would face the opposite direction here.
    auto tween = Tweens::RotateLocal(transform, {0, 270, 0}, 1, RotateMode::FastBeyond360);
    tween->SetEasing(Easing::Linear).GoTo(0.5f);
    EXPECT_THAT(transform.GetForward(), Near(Vector3(std::sqrt(0.5f), 0, -std::sqrt(0.5f))));
    tween->Kill();

    const Rotation start = FromAngles({0, 90, 0});
    for (const auto mode : {RotateMode::WorldAxisAdd, RotateMode::LocalAxisAdd}) {
        transform.SetLocalRotation(start);
        Tweens::RotateLocal(transform, {90, 0, 0}, 1, mode)->Complete();
        // The right factor applies first. From a yaw of 90 degrees, forward ends at +x when the
        // turn is about the world's axis, at -y when it is about the object's own.
        const Rotation expected =
            mode == RotateMode::LocalAxisAdd ? start * FromAngles({90, 0, 0}) : FromAngles({90, 0, 0}) * start;
        EXPECT_THAT(transform.GetLocalRotation() * Axis::Forward, Near(expected * Axis::Forward)) << EnumName(mode);
    }
}

}  // namespace
}  // namespace Engine
