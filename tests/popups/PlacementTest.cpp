/*
 * Checks which side of a target a panel goes to and where it lands on a screen of 1280 by 720
 * pixels. The side choice is tested by itself, and the placing through rectangles added to a root
 * canvas. Targets and results are in pixels with y counting upwards, but panel sizes are in the
 * root's units, so the last test changes the root's scale to tell the two apart.
 */
#include <gmock/gmock.h>

#include "engine/ui/canvas/CanvasScaler.h"
#include "popups/PopupPlacement.h"
#include "support/Frames.h"
#include "support/Near.h"
#include "support/UiStage.h"

namespace Tovarin::Qor::UI {
namespace {

using Engine::Rect, Engine::UiRect, Testing::Near;

/// On a screen of 1280 by 720 pixels.
struct Placement : testing::Test, Testing::UiStage {
    Placement() : UiStage({1280, 720}) {}

    /// Where a panel of that size, in the root's units, goes beside a target at `place`, in pixels.
    Rect PlaceBeside(Vector2 panelSize, const Rect& place, std::string_view direction) const {
        // Turns pixels into root units. At a scale of 0.5, a target edge at pixel 300 has to be
        // set at 600 for it to appear at 300.
        const float scale = root->GetTransform().GetScale().x;
        const auto target = Add(Rect::Between(place.Min() / scale, place.Max() / scale));
        const auto panel = Add(Rect{0, 0, panelSize.x, panelSize.y});
        PopupPlacement::PlaceBeside(*panel, *target, direction);
        return panel->GetScreenBounds();
    }
};

TEST_F(Placement, AutoTurnsTowardTheMiddleOfTheScreenAndTiesGoUpOrDown) {
    struct Case {
        Vector2 offset;
        std::string_view side;
    };
    // Offsets run from the middle of the screen to the target. The longer one decides the axis,
    // and the panel goes back toward the middle: a target 400 to the right gets its panel on the
    // left. Equal offsets use the vertical side.
    for (const auto& [offset, side] : {Case{{400, 100}, "Left"},
                                       {{-400, 100}, "Right"},
                                       {{-100, -300}, "Top"},
                                       {{100, 300}, "Bottom"},
                                       {{200, -200}, "Top"},
                                       {{-200, 200}, "Bottom"}})
        EXPECT_EQ(PopupPlacement::ChooseSide(Vector2(640, 360) + offset, {1280, 720}), side) << offset.x << offset.y;
}

TEST_F(Placement, TouchesTheTargetOnItsSideAndStaysInsideTheScreenAlongTheOther) {
    struct Case {
        Rect target;
        std::string_view direction;
        Rect panel;
    };
    // In the first case the target's middle is (1040, 460), so the panel starts at 1020 - 300 =
    // 720 and 460 - 50 = 410. In the fourth, 705 - 50 = 655 would put its top at 755, so it is
    // lowered to 620.
    const Case cases[] = {
        {{1020, 440, 40, 40}, "Auto", {720, 410, 300, 100}},   // on the left of it
        {{520, 40, 40, 40}, "Auto", {390, 80, 300, 100}},      // above
        {{10, 300, 40, 40}, "Top", {0, 340, 300, 100}},        // centred as far as the left edge allows
        {{1240, 690, 40, 30}, "Left", {940, 620, 300, 100}},   // held below the upper edge
        {{600, 300, 80, 40}, "Right", {680, 270, 300, 100}},   // as asked
        {{600, 300, 80, 40}, "Bottom", {490, 200, 300, 100}},  // as asked
        {{600, 300, 80, 40}, "auto", {490, 340, 300, 100}},    // not "Auto", so the top
        {{600, 300, 80, 40}, "Sideways", {490, 340, 300, 100}},
    };
    for (const auto& [target, direction, panel] : cases)
        EXPECT_THAT(PlaceBeside({300, 100}, target, direction), Near(panel)) << target.ToString() << " " << direction;
}

TEST_F(Placement, MeasuresThePanelOnTheScreenUnderAScaledRoot) {
    const auto scaler = root->AddComponent<Engine::CanvasScaler>();
    scaler->mode = Engine::CanvasScaler::Mode::ScaleWithScreenSize;
    struct Case {
        Vector2 reference, panelSize;
        Rect target;
        std::string_view direction;
        Rect panel;
    };
    // The first reference halves the scale, so a panel of 400 by 100 covers 200 by 50 pixels. The
    // second doubles it, so 300 by 100 covers 600 by 200, and its left edge is 1240 - 600 = 640.
    const Case cases[] = {
        {{2560, 1440}, {400, 100}, {0, 300, 20, 20}, "Top", {0, 320, 200, 50}},
        {{640, 360}, {300, 100}, {1240, 0, 40, 40}, "Left", {640, 0, 600, 200}},
    };
    for (const auto& [reference, panelSize, target, direction, panel] : cases) {
        scaler->referenceResolution = reference;
        // The scaler needs a frame to apply the new reference before PlaceBeside reads the root's
        // scale.
        Testing::Frames::Step();
        EXPECT_THAT(PlaceBeside(panelSize, target, direction), Near(panel)) << reference.x;
    }
}

}  // namespace
}  // namespace Tovarin::Qor::UI
