#include <gmock/gmock.h>

#include "engine/core/Error.h"
#include "engine/graphics/FlatPainter.h"
#include "engine/graphics/PictureTexture.h"
#include "engine/graphics/Sprite.h"
#include "support/Content.h"
#include "support/Frames.h"
#include "support/LogCapture.h"
#include "support/Near.h"
#include "support/OffscreenDisplay.h"

namespace Engine {
namespace {

using Testing::Near;
using Testing::OffscreenDisplay;

constexpr Pixel Red{255, 0, 0, 255}, HalfBlue{0, 0, 255, 128}, White{255, 255, 255, 255};

/// Red above half-clear blue.
Bitmap Flag() {
    Bitmap flag({1, 2}, HalfBlue);
    flag.At(0, 1) = Red;
    return flag;
}

FlatMesh Quad(const Rect& rect) {
    FlatMesh mesh;
    mesh.AddQuad(rect, {0, 0, 1, 1}, White);
    return mesh;
}

TEST(Pictures, LoadAsTextureAndSpriteWithTheirOptions) {
    const Testing::BuiltInContent content({{"Flag.png", std::string(AsText(Flag().ToPng()))},
                                           {"Flag.png.options.json", R"({"border": [0, 1, 0, 0], "wrap": "Repeat"})"}});
    const auto sprite = BuiltInResources::Load<Sprite>("flag");
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite->GetName(), "Flag");
    EXPECT_EQ(sprite->GetBorder(), Vector4(0, 1, 0, 0));
    EXPECT_EQ(sprite->GetTexture(), BuiltInResources::Load<Texture>("Flag"));
    EXPECT_EQ(sprite->GetTexture()->GetWrap(), TextureWrap::Repeat);
    EXPECT_EQ(As<PictureTexture>(sprite->GetTexture())->GetBitmap().At(0, 1), Red);
}

TEST(Pictures, ASpriteIsAQuadAboutItsPivotInUnitsOfItsDensity) {
    const Sprite sprite(Make<PictureTexture>(Bitmap({8, 4}, White)), {2, 0, 4, 2}, {}, 2);
    EXPECT_THAT(sprite.GetVertices(),
                testing::ElementsAre(Vector2(-1, -0.5f), Vector2(1, -0.5f), Vector2(1, 0.5f), Vector2(-1, 0.5f)));
    EXPECT_THAT(sprite.GetUvs(),
                testing::ElementsAre(Vector2(0.25f, 0), Vector2(0.75f, 0), Vector2(0.75f, 0.5f), Vector2(0.25f, 0.5f)));
    EXPECT_THAT(sprite.GetTriangles(), testing::ElementsAre(0, 1, 2, 2, 3, 0));
    EXPECT_THAT(Sprite().GetVertices(), testing::Each(Vector2(0)));
}

TEST(Pictures, ADamagedOrHugeOneIsALoggedFailure) {
    const std::string good(AsText(Flag().ToPng()));
    const std::string huge = std::string(good).replace(16, 4, "\0\0\x7f\0", 4);
    const Testing::BuiltInContent content(
        {{"Cut.png", good.substr(0, 40)}, {"Text.png", "GIF89a"}, {"Huge.png", huge}});
    for (const std::string name : {"Cut", "Text", "Huge"}) {
        const Testing::LogCapture log;
        EXPECT_FALSE(BuiltInResources::Load<Sprite>(name));
        EXPECT_THAT(log.Errors(), testing::ElementsAre(testing::HasSubstr(name + ".png")));
    }
}

TEST(Drawing, ARenderTextureHoldsWhatWasPaintedAndServesAsAPicture) {
    const OffscreenDisplay display({8, 8});
    const auto flag = Make<PictureTexture>(Flag());
    flag->SetFilter(TextureFilter::Nearest);
    const auto target = Make<RenderTexture>(PixelSize(8, 8), 4);
    FlatPainter painter;
    DrawList list;
    list.Add(Quad({0, 0, 4, 8}), {}, Color::White, {.texture = flag.get(), .clip = {0, 0, 8, 8}});
    painter.Paint(list, *target);

    list.Clear();
    list.Add(Quad({0, 0, 8, 8}), {}, Color::White, {.texture = target.get(), .clip = {0, 0, 8, 8}});
    Display::AddPainter(Display::Pass::Scene, [&](RenderTexture& screen) { painter.Paint(list, screen); });
    Testing::Frames::Step();

    EXPECT_EQ(target->Read().At(1, 1), HalfBlue);
    EXPECT_EQ(display.ColorAt(1, 6), Red.ToColor());
    EXPECT_THAT(display.ColorAt(1, 1), Near(Color{0, 0, 0.5f}, 0.01f));
    EXPECT_EQ(display.ColorAt(6, 6), Color::Black);
    EXPECT_EQ(Display::ReadScreen({-5, 6, 7, 100}).GetSize(), PixelSize(2, 2));
}

TEST(Drawing, TheScreenFollowsItsResolutionAndKeepsItsShapeInTheWindow) {
    OffscreenDisplay display({200, 100});
    Screen::SetResolution(40, 40, true);
    Testing::Frames::Step();
    EXPECT_EQ(Display::ReadScreen().GetSize(), PixelSize(40, 40));
    EXPECT_EQ(display.GetWindow().GetViewport(), (Rect{50, 0, 100, 100}));
    EXPECT_THROW(Screen::SetResolution(0, 40, true), Error);
}

}  // namespace
}  // namespace Engine
