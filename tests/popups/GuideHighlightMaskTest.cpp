/*
 * Checks the shape and the touches of a mask that covers all but a hole. The fixture lays the mask
 * over a button of the same size, so a tap that the mask lets through shows up as a click. One
 * case reads the corners from the mask's mesh, the other taps on both sides of the hole's edges.
 * The mask takes up a change of its arrow with the next frame, so each change is followed by a
 * step before anything is read.
 */
#include <gmock/gmock.h>

#include "engine/graphics/FlatMesh.h"
#include "engine/ui/events/RayCaster.h"
#include "engine/ui/graphics/UiImage.h"
#include "popups/guide/GuideHighlightMask.h"
#include "support/Hands.h"
#include "support/UiStage.h"
#include "widgets/buttons/ButtonEx.h"

namespace Tovarin::Qor::UI {
namespace {

using Engine::UiRect, Engine::Vector2;
using testing::ElementsAreArray;
using Testing::Frames, Testing::Hands;

/// A mask of 400 by 300 at (100, 100), over a button that fills the same place.
struct HighlightMask : testing::Test, Testing::UiStage {
    // The button and the mask are members and so exist before this body runs. The step at the end
    // gives the mask a frame to build its first mesh.
    HighlightMask() {
        root->AddComponent<Engine::RayCaster>();
        button->onClick->AddListener([this] { ++clicks; });
        Frames::Step();
    }

    /// A hole of that place and size, in the mask's space.
    Ref<UiRect> AddArrow(Vector2 place, Vector2 size) const {
        UiRect& rect = UiRect::Create("Arrow", &mask->GetSceneObject());
        rect.SetAnchoredPosition(place);
        rect.SetSizeDelta(size);
        return Share(&rect);
    }

    std::vector<Vector2> Points() const {
        std::vector<Vector2> points;
        for (const Engine::FlatVertex& vertex : mask->GetRenderer().mesh.vertices) points.push_back(vertex.position);
        return points;
    }

    /// The 16 corners of the four rectangles around a hole.
    static std::vector<Vector2> Around(Vector2 center, Vector2 size) {
        // For a center of (50, 20) and a size of (60, 40), min is (20, 0) and max is (80, 40).
        const Vector2 min = center - size / 2.0f, max = center + size / 2.0f;
        // The order is left, above, right, below. The left and right rectangles take the full
        // height of 300, and the other two fill only the width of the hole. The comparison is by
        // order, so a mask that draws the same area in another order fails.
        return {{-200, -150},  {-200, 150},    {min.x, 150},   {min.x, -150}, {min.x, max.y}, {min.x, 150},
                {max.x, 150},  {max.x, max.y}, {max.x, -150},  {max.x, 150},  {200, 150},     {200, -150},
                {min.x, -150}, {min.x, min.y}, {max.x, min.y}, {max.x, -150}};
    }

    // The button is declared before the mask and therefore added first, which puts the mask on top
    // of it.
    const Ref<ButtonEx> button = Add<Engine::UiImage>({100, 100, 400, 300})->GetSceneObject().AddComponent<ButtonEx>();
    const Ref<GuideHighlightMask> mask = Add<GuideHighlightMask>({100, 100, 400, 300});
    int clicks = 0;
};

TEST_F(HighlightMask, FillsTheFourRectanglesAroundAHoleOnItsPivotUntilItHasAnArrow) {
    // With no arrow the hole is 100 by 100 around the pivot.
    EXPECT_THAT(Points(), ElementsAreArray(Around({0, 0}, {100, 100})));
    EXPECT_EQ(mask->GetRenderer().mesh.indexes.size(), 4u * 6u);

    const Ref<UiRect> arrow = AddArrow({50, 20}, {60, 40});
    mask->arrow = arrow;
    Frames::Step();
    EXPECT_THAT(Points(), ElementsAreArray(Around({50, 20}, {60, 40})));

    // Nothing tells the mask of this change, so it has to notice by itself that its arrow has
    // moved.
    arrow->SetAnchoredPosition({-120, -60});
    arrow->SetSizeDelta({30, 80});
    Frames::Step();
    EXPECT_THAT(Points(), ElementsAreArray(Around({-120, -60}, {30, 80})));
}

TEST_F(HighlightMask, TakesTheTapsThatMissTheArrowAndLetsThoseInItThrough) {
    mask->arrow = AddArrow({50, 20}, {60, 40});
    Frames::Step();
    // The mask's middle on the screen is (100 + 200, 100 + 150), so the hole's is (350, 270). It
    // reaches 30 to each side and 20 up and down: an offset of (29, 19) is still inside, while 31
    // across or 21 down is outside.
    const Vector2 hole = Vector2(300, 250) + Vector2(50, 20);
    const std::pair<Vector2, int> cases[] = {
        {hole, 1},       {hole + Vector2(29, 19), 1}, {hole + Vector2(31, 0), 0}, {hole + Vector2(0, -21), 0},
        {{120, 120}, 0},
    };
    for (const auto& [point, reached] : cases) {
        clicks = 0;
        // The mask counts as hit just where the button must not be reached.
        EXPECT_EQ(mask->IsHitAt(point), reached == 0) << point.x << ", " << point.y;
        Hands::Tap(point);
        EXPECT_EQ(clicks, reached) << point.x << ", " << point.y;
    }
}

}  // namespace
}  // namespace Tovarin::Qor::UI
