/*
 * Builds small scenes of images, texts, canvases and masks on a test stage and checks what the
 * canvas system makes of them: mesh areas, batch and rebuild counts, hit lists, clip rectangles
 * and final pixels. The fixture joins the stage to the test class, and its AddBox places coloured
 * images that later siblings cover. Where a test reads meshes, counts or pixels, it runs frames
 * after the setters first, since it is the frame's result that it checks.
 */
#include <gmock/gmock.h>

#include "engine/graphics/PictureTexture.h"
#include "engine/ui/UiTweens.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/canvas/Canvases.h"
#include "engine/ui/canvas/Masks.h"
#include "engine/ui/graphics/UiImage.h"
#include "engine/ui/text/UiText.h"
#include "support/Frames.h"
#include "support/Near.h"
#include "support/OffscreenDisplay.h"
#include "support/UiStage.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using Testing::Frames;
using Testing::Near;

constexpr Color Red{1, 0, 0}, Green{0, 1, 0}, Blue{0, 0, 1};

// Adds up half the cross product of two sides for each index triple. The length drops the sign, so
// winding doesn't matter, but overlapping triangles would count twice.
float AreaOf(const FlatMesh& mesh) {
    float area = 0;
    for (size_t i = 0; i < mesh.indexes.size(); i += 3) {
        const auto corner = [&](int n) { return Vector3(mesh.vertices[mesh.indexes[i + n]].position, 0); };
        area += glm::length(glm::cross(corner(1) - corner(0), corner(2) - corner(0))) / 2;
    }
    return area;
}

class Canvassing : public testing::Test, public Testing::UiStage {
protected:
    Ref<UiImage> AddBox(const Rect& place, Color color = Color::White, const Ref<Component>& parent = nullptr) {
        auto image = Add<UiImage>(place, parent);
        image->SetColor(color);
        return image;
    }

    Ref<Sprite> sprite = Make<Sprite>(Make<PictureTexture>(Bitmap({40, 20})), Rect(), Vector4(5));
};

TEST_F(Canvassing, ImagesCoverWhatTheirModeSays) {
    using enum UiImage::Mode;
    using enum UiImage::Fill;
    const auto image = AddBox({0, 0, 100, 100});
    image->SetSprite(sprite);
    image->SetFillsCenter(false);
    // The sprite is 40 by 20 with borders of 5. Keeping its 2:1 shape in a 100 square leaves 100 *
    // 50 = 5000; slicing without a centre leaves 100 * 100 - 90 * 90 = 1900. The other fills take
    // their share of 10000, so 0.625 of a turn gives 6250, and zero gives an empty mesh.
    const std::tuple<UiImage::Mode, UiImage::Fill, float, bool, float> cases[] = {
        {Simple, {}, 1, true, 5000},
        {Sliced, {}, 1, false, 1900},
        {Filled, FromTop, 0.3f, false, 3000},
        {Filled, Clockwise, 0.625f, false, 6250},
        {Filled, Anticlockwise, 1, true, 5000},
        {Filled, Clockwise, 0, false, 0},
    };
    for (const auto& [mode, fill, amount, preservesAspect, area] : cases) {
        image->SetMode(mode);
        image->SetFill(fill);
        image->SetFillAmount(amount);
        image->SetPreservesAspect(preservesAspect);
        Frames::Step();
        EXPECT_NEAR(AreaOf(image->GetRenderer().mesh), area, 0.1) << EnumName(mode) << EnumName(fill);
    }
}

TEST_F(Canvassing, OnlyWhatChangedIsRebuiltAndLikeNeighboursShareADrawCall) {
    const auto label = Add<UiText>({0, 0, 99, 30}), other = Add<UiText>({0, 50, 99, 30});
    label->SetText("a");
    other->SetText("球");
    const auto group = Add<CanvasGroup>({0, 0, 50, 50});
    const auto box = AddBox({0, 0, 9, 9}, Red, group);
    AddBox({0, 0, 9, 9}, Blue);
    // Spans x from -99 to -90, outside the stage, and must not add a third batch although it has a
    // sprite.
    AddBox({-99, 0, 9, 9})->SetSprite(sprite);
    Frames::Step();
    EXPECT_EQ(Canvases::CollectDraws().GetBatches().size(), 2u);

    const auto before = Canvases::GetRebuildCounts().meshes;
    label->SetText("b");
    label->SetColor(Red);
    other->SetText("球");
    box->GetUiRect().SetAnchoredPosition({20, 20});
    box->CrossFadeColor(Green, 0.1f);
    UiTweens::Fade(*group, 0.5f, 0.1f);
    Frames::RunFor(0.2);
    // The one rebuild is the label's, whose new text and colour are taken together. Setting equal
    // text, moving the box, tinting it and fading the group must cost no mesh. The 0.2 seconds
    // outlast both 0.1 second fades, which is why exact end values can be expected.
    EXPECT_EQ(Canvases::GetRebuildCounts().meshes - before, 1);
    EXPECT_EQ(box->GetRenderer().tint, Green);
    EXPECT_EQ(group->GetAlpha(), 0.5f);
}

TEST_F(Canvassing, TouchesFindWhatIsSeenFromTheTopDown) {
    // Added first, so only its overriding order of 1 puts its box above the later siblings.
    const auto raised = Add<Canvas>({0, 0, 100, 100});
    raised->SetOverrideSorting(true);
    raised->SetSortingOrder(1);
    const auto top = AddBox({0, 0, 100, 100}, Red, raised), bottom = AddBox({0, 0, 100, 100});
    const auto clip = Add<RectMask>({0, 0, 50, 50});
    const auto group = clip->GetSceneObject().AddComponent<CanvasGroup>();
    const auto clipped = AddBox({0, 0, 100, 100}, Red, clip);
    // This box and the next lie on top of the root's other boxes, yet must stay out of the hits:
    // one is no target and the other is scaled to nothing.
    AddBox({0, 0, 100, 100})->SetRayCastTarget(false);
    AddBox({0, 0, 100, 100})->GetTransform().SetLocalScale({});

    EXPECT_THAT(Canvases::FindGraphicsAt({25, 25}), ElementsAre(top, clipped, bottom));
    EXPECT_THAT(Canvases::FindGraphicsAt({75, 25}), ElementsAre(top, bottom));
    group->SetBlocksRayCasts(false);
    raised->SetEnabled(false);
    EXPECT_THAT(Canvases::FindGraphicsAt({25, 25}), ElementsAre(bottom));
}

TEST_F(Canvassing, ARectangleGivesItsCornersAndAGraphicTheClipOfTheMasksAbove) {
    const auto clip = Add<RectMask>({0, 0, 50, 50});
    const auto inner = Add<RectMask>({20, 0, 100, 40}, clip);
    const auto image = AddBox({10, 10, 20, 20}, Red, inner);
    EXPECT_THAT(image->GetUiRect().GetLocalCorners(),
                ElementsAre(Vector3(-10, -10, 0), Vector3(-10, 10, 0), Vector3(10, 10, 0), Vector3(10, -10, 0)));
    image->GetUiRect().SetLocalScale({2, 1, 1});
    // The box spans 30 to 50 across the screen, and scaling by 2 about its middle at 40 stretches
    // that to 20 to 60. Corners run clockwise from the lower left.
    EXPECT_THAT(image->GetUiRect().GetWorldCorners(),
                ElementsAre(Vector3(20, 10, 0), Vector3(20, 30, 0), Vector3(60, 30, 0), Vector3(60, 10, 0)));

    // The masks span 0 to 50 and 20 to 120 across, 0 to 50 and 0 to 40 up, so they share 20 to 50
    // by 0 to 40.
    EXPECT_EQ(image->GetClipRect(), (Rect{20, 0, 30, 40})) << "where both masks leave it room";
    EXPECT_FALSE(image->IsCulled());
    image->GetUiRect().SetAnchoredPosition({200, 200});
    EXPECT_TRUE(image->IsCulled());
    image->SetMaskable(false);
    EXPECT_EQ(image->GetClipRect(), Rect::Between({}, Screen::GetSize()));
    EXPECT_FALSE(image->IsCulled());
}

TEST_F(Canvassing, IsDrawnInOrderFadedAndMasked) {
    const Testing::OffscreenDisplay display;
    const auto raised = Add<Canvas>({0, 0, 10, 10});
    raised->SetOverrideSorting(true);
    raised->SetSortingOrder(1);
    AddBox({0, 0, 10, 10}, Red, raised);
    AddBox({0, 0, 20, 10}, Green);
    const auto group = Add<CanvasGroup>({0, 0, 30, 10});
    group->SetAlpha(0.5f);
    AddBox({0, 0, 30, 10}, Blue, group);

    // The outer mask leaves the upper right quarter open, and the inner one the left of that.
    const auto outer = AddBox({100, 100, 100, 100}), inner = AddBox({0, 0, 75, 100}, Green, outer);
    outer->SetMode(UiImage::Mode::Filled);
    outer->SetFill(UiImage::Fill::Clockwise);
    outer->SetFillAmount(0.25f);
    outer->GetSceneObject().AddComponent<Mask>()->showGraphic = false;
    inner->GetSceneObject().AddComponent<Mask>();
    AddBox({0, 75, 500, 500}, Red, inner);
    AddBox({0, 0, 100, 60}, Blue, outer);
    Frames::Step();

    // At x 15 the half-clear blue mixes evenly with green. Under the masks, red starts at y 175
    // and shows at 190 but not at 170. Blue hangs from the outer mask, so it also shows at x 190,
    // past the inner one. At (190, 190) the hidden outer graphic leaves black.
    const std::pair<PixelSize, Color> cases[] = {
        {{5, 5}, Red},      {{15, 5}, {0, 0.5f, 0.5f}}, {{160, 190}, Red},          {{160, 170}, Green},
        {{190, 155}, Blue}, {{160, 155}, Blue},         {{190, 190}, Color::Black}, {{120, 190}, Color::Black},
    };
    for (const auto& [point, color] : cases)
        EXPECT_THAT(display.ColorAt(point.x, point.y), Near(color, 0.01f)) << point.x << "," << point.y;
}

}  // namespace
}  // namespace Engine
