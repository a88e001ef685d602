/*
 * Follows pictures from encoded files to pixels on an offscreen display, along with the materials
 * that change how they are drawn. Drawing tests fill a DrawList, register a painter that reads it
 * by reference, and step a frame before looking at the screen. The list and the painter must
 * therefore outlive the step. Most drawings use a picture of one column and two rows, which makes
 * a flipped, shifted or repeated image visible from a few sampled points.
 */
#include <gmock/gmock.h>

#include "engine/core/Error.h"
#include "engine/graphics/FlatPainter.h"
#include "engine/graphics/Material.h"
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
    // Rows count from the bottom, so row 1 is the upper one.
    flag.At(0, 1) = Red;
    return flag;
}

// The texture coordinates span the whole picture and the vertices are white, so the picture's own
// colours come through.
FlatMesh Quad(const Rect& rect) {
    FlatMesh mesh;
    mesh.AddQuad(rect, {0, 0, 1, 1}, White);
    return mesh;
}

TEST(Pictures, LoadAsTextureAndSpriteWithTheirOptions) {
    // The options lie beside the picture under its full file name plus ".options.json".
    const Testing::BuiltInContent content({{"Flag.png", std::string(AsText(Flag().ToPng()))},
                                           {"Flag.png.options.json", R"({"border": [0, 1, 0, 0], "wrap": "Repeat"})"}});
    // The name is asked for in lower case and without its extension, yet the sprite reports the
    // spelling of the file.
    const auto sprite = BuiltInResources::Load<Sprite>("flag");
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite->GetName(), "Flag");
    EXPECT_EQ(sprite->GetBorder(), Vector4(0, 1, 0, 0));
    // Loading the sprite and the texture by one name must give the same texture object, not two
    // copies.
    EXPECT_EQ(sprite->GetTexture(), BuiltInResources::Load<Texture>("Flag"));
    EXPECT_EQ(sprite->GetTexture()->GetWrap(), TextureWrap::Repeat);
    EXPECT_EQ(As<PictureTexture>(sprite->GetTexture())->GetBitmap().At(0, 1), Red);
}

TEST(Pictures, ASpriteIsAQuadAboutItsPivotInUnitsOfItsDensity) {
    const Sprite sprite(Make<PictureTexture>(Bitmap({8, 4}, White)), {2, 0, 4, 2}, {}, 2);
    // At 2 pixels per unit the 4 by 2 pixel rectangle measures 2 by 1 units, so its corners lie 1
    // and 0.5 away from the middle.
    EXPECT_THAT(sprite.GetVertices(),
                testing::ElementsAre(Vector2(-1, -0.5f), Vector2(1, -0.5f), Vector2(1, 0.5f), Vector2(-1, 0.5f)));
    // Coordinates are fractions of the whole 8 by 4 picture: x runs from 2 / 8 to 6 / 8 and y from
    // 0 to 2 / 4.
    EXPECT_THAT(sprite.GetUvs(),
                testing::ElementsAre(Vector2(0.25f, 0), Vector2(0.75f, 0), Vector2(0.75f, 0.5f), Vector2(0.25f, 0.5f)));
    EXPECT_THAT(sprite.GetTriangles(), testing::ElementsAre(0, 1, 2, 2, 3, 0));
    EXPECT_THAT(Sprite().GetVertices(), testing::Each(Vector2(0)));
}

TEST(Pictures, ADamagedOrHugeOneIsALoggedFailure) {
    const std::string good(AsText(Flag().ToPng()));
    // In a PNG the width is stored in four bytes from offset 16, highest first, so this claims
    // 0x7f00 = 32512 columns. The explicit length 4 is needed because the text contains zero
    // bytes.
    const std::string huge = std::string(good).replace(16, 4, "\0\0\x7f\0", 4);
    const Testing::BuiltInContent content(
        {{"Cut.png", good.substr(0, 40)}, {"Text.png", "GIF89a"}, {"Huge.png", huge}});
    for (const std::string name : {"Cut", "Text", "Huge"}) {
        // A fresh capture for each name makes sure that every failure logs exactly one error,
        // naming its own file.
        const Testing::LogCapture log;
        EXPECT_FALSE(BuiltInResources::Load<Sprite>(name));
        EXPECT_THAT(log.Errors(), testing::ElementsAre(testing::HasSubstr(name + ".png")));
    }
}

TEST(Drawing, ARenderTextureHoldsWhatWasPaintedAndServesAsAPicture) {
    const OffscreenDisplay display({8, 8});
    const auto flag = Make<PictureTexture>(Flag());
    // Nearest sampling keeps the border between the two stretched rows sharp, so that exact
    // colours can be expected.
    flag->SetFilter(TextureFilter::Nearest);
    const auto target = Make<RenderTexture>(PixelSize(8, 8), 4);
    FlatPainter painter;
    DrawList list;
    list.Add(Quad({0, 0, 4, 8}), {}, Color::White, {.texture = flag.get(), .clip = {0, 0, 8, 8}});
    painter.Paint(list, *target);

    // The painter has finished with the first list, so it can be reused. Now the target of the
    // first drawing becomes the texture of the second.
    list.Clear();
    list.Add(Quad({0, 0, 8, 8}), {}, Color::White, {.texture = target.get(), .clip = {0, 0, 8, 8}});
    Display::AddPainter(Display::Pass::Scene, [&](RenderTexture& screen) { painter.Paint(list, screen); });
    Testing::Frames::Step();

    // The target keeps the half-clear pixel with its alpha; only drawing it to the screen mixes it
    // with the black behind.
    EXPECT_EQ(target->Read().At(1, 1), HalfBlue);
    EXPECT_EQ(display.ColorAt(1, 6), Red.ToColor());
    EXPECT_THAT(display.ColorAt(1, 1), Near(Color{0, 0, 0.5f}, 0.01f));
    // The flag covered only the left four columns of the target, so nothing shows here.
    EXPECT_EQ(display.ColorAt(6, 6), Color::Black);
    // The rectangle is cut to the 8 by 8 screen: x from 0 to 2 and y from 6 to 8.
    EXPECT_EQ(Display::ReadScreen({-5, 6, 7, 100}).GetSize(), PixelSize(2, 2));
}

TEST(Drawing, ALoadedPictureLetsGoOfItsPixelsOnceUploadedAndStillDraws) {
    const OffscreenDisplay display({8, 8});
    const Testing::BuiltInContent content({{"Flag.png", std::string(AsText(Flag().ToPng()))}});
    // One picture comes from content and the other is made in code; they are drawn side by side
    // because they treat their pixels differently after the upload.
    const auto loaded = As<PictureTexture>(BuiltInResources::Load<Texture>("Flag"));
    const auto made = Make<PictureTexture>(Flag());
    FlatPainter painter;
    DrawList list;
    for (const auto& [picture, left] : {std::pair{loaded.get(), 0.0f}, std::pair{made.get(), 4.0f}})
        list.Add(Quad({left, 0, 4, 8}), {}, Color::White, {.texture = picture, .clip = {0, 0, 8, 8}});
    Display::AddPainter(Display::Pass::Scene, [&](RenderTexture& screen) { painter.Paint(list, screen); });

    // The second frame shows that the loaded picture can still be drawn without its pixels in
    // memory.
    for (int frame = 0; frame < 2; ++frame) {
        Testing::Frames::Step();
        EXPECT_EQ(display.ColorAt(1, 6), Red.ToColor()) << "frame " << frame;
        EXPECT_EQ(display.ColorAt(5, 6), Red.ToColor()) << "frame " << frame;
    }
    EXPECT_EQ(loaded->GetBitmap().GetSize(), PixelSize());
    // The size must survive the release of the pixels, although the bitmap itself is now empty.
    EXPECT_EQ(loaded->GetSize(), PixelSize(1, 2));
    // Rows cannot be edited in place once the pixels are gone; a whole new bitmap, as set below,
    // is the way to change such a picture.
    EXPECT_THROW(loaded->EditRows(0, 1), Error);
    EXPECT_EQ(made->GetBitmap().At(0, 1), Red) << "one made in code keeps its pixels for changing them";

    // The new bitmap also has another size, 1 by 1 instead of 1 by 2, so the next frame must take
    // both from it.
    loaded->SetBitmap(Bitmap({1, 1}, White));
    Testing::Frames::Step();
    EXPECT_EQ(display.ColorAt(1, 6), Color::White);
}

TEST(Materials, ReachTheirFieldsThroughTheWellKnownNamesAndKeepOtherNames) {
    const auto material = Make<Material>();
    const auto picture = Make<PictureTexture>(Flag()), other = Make<PictureTexture>(Flag());
    material->SetColor("_Color", {1, 0.5f, 0, 1});
    material->SetTexture("_MainTex", picture);
    material->SetTextureOffset("_MainTex", {0.25f, 0.5f});
    material->SetTextureScale("_MainTex", {2, 3});
    material->SetFloat("_Saturation", 0.5f);
    material->SetFloat("_VertexColorWeight", 0);
    EXPECT_EQ(material->color, (Color{1, 0.5f, 0, 1}));
    EXPECT_EQ(material->texture, picture);
    EXPECT_EQ(material->textureOffset, Vector2(0.25f, 0.5f));
    EXPECT_EQ(material->textureScale, Vector2(2, 3));
    EXPECT_EQ(material->saturation, 0.5f);
    EXPECT_EQ(material->vertexColorWeight, 0);
    // Writing the field directly and reading it by name must agree, so the name has to reach the
    // field and not a stored copy.
    material->color.a = 0.25f;
    EXPECT_EQ(material->GetVector("_Color"), Vector4(1, 0.5f, 0, 0.25f)) << "a colour is a vector";

    EXPECT_FALSE(material->HasProperty("_Glow"));
    EXPECT_EQ(material->GetFloat("_Glow"), 0);
    // A texture that was never set reports a scale of 1, not 0, which would shrink its coordinates
    // to a single point.
    EXPECT_EQ(material->GetTextureScale("_Mask"), Vector2(1));
    material->SetFloat("_Glow", 3);
    material->SetVector("_Wind", {1, 2, 3, 4});
    material->SetTexture("_Mask", other);
    material->SetTextureOffset("_Mask", {0.5f, 0});
    EXPECT_TRUE(material->HasProperty("_Glow"));
    EXPECT_TRUE(material->HasProperty("_Color"));
    EXPECT_EQ(material->GetFloat("_Glow"), 3);
    EXPECT_EQ(material->GetColor("_Wind"), (Color{1, 2, 3, 4}));
    EXPECT_EQ(material->GetTexture("_Mask"), other);
    EXPECT_EQ(material->GetTextureOffset("_Mask"), Vector2(0.5f, 0));
    // "_Wind" was set as a vector, which a colour can read, but a float of that name remains
    // unset.
    EXPECT_EQ(material->GetFloat("_Wind"), 0) << "kinds keep apart";
    // "_MainTex" is listed along with the names added by hand, though it is held in a field.
    EXPECT_THAT(material->GetTexturePropertyNames(), testing::ElementsAre("_MainTex", "_Mask"));
    EXPECT_EQ(Material::PropertyToId("_Glow"), Material::PropertyToId("_Glow"));
    EXPECT_NE(Material::PropertyToId("_Glow"), Material::PropertyToId("_Wind"));
    EXPECT_EQ(Material::IdToProperty(Material::PropertyToId("_Wind")), "_Wind");
    // An id that belongs to no name gives empty text instead of an error.
    EXPECT_EQ(Material::IdToProperty(-1), "");

    material->SetKeywords({"B", "", "UNLIT", "B"});
    material->EnableKeyword("A");
    material->EnableKeyword("A");
    // Keywords form a sorted set: the empty one and the repeats of "A" and "B" are gone.
    EXPECT_THAT(material->GetKeywords(), testing::ElementsAre("A", "B", "UNLIT"));
    EXPECT_FALSE(material->TakesLight());
    // "UNLIT" turns off fog as well as light. Once it is removed, "FOG_OFF" keeps fog away by
    // itself while light returns.
    EXPECT_FALSE(material->TakesFog());
    material->DisableKeyword("UNLIT");
    material->EnableKeyword("FOG_OFF");
    EXPECT_TRUE(material->TakesLight());
    EXPECT_FALSE(material->TakesFog());
    EXPECT_TRUE(material->IsKeywordEnabled("B"));
    EXPECT_FALSE(material->IsKeywordEnabled("UNLIT"));

    const auto copy = Make<Material>();
    // Both the fields and the properties stored by name have to come across, and so do the
    // keywords.
    copy->CopyPropertiesFrom(*material);
    EXPECT_EQ(copy->texture, picture);
    EXPECT_EQ(copy->textureScale, Vector2(2, 3));
    EXPECT_EQ(copy->GetFloat("_Glow"), 3);
    EXPECT_EQ(copy->GetTexture("_Mask"), other);
    EXPECT_THAT(copy->GetKeywords(), testing::ElementsAre("A", "B", "FOG_OFF"));
    EXPECT_FALSE(copy->TakesFog());
    copy->SetFloat("_Glow", 1);
    EXPECT_EQ(material->GetFloat("_Glow"), 3) << "a copy, not a share";

    // There is a single pass at index 0. An unknown name gives -1 and an index past the end gives
    // empty text.
    EXPECT_EQ(Material::FindPass("Forward"), 0);
    EXPECT_EQ(Material::FindPass("Shadow"), -1);
    EXPECT_EQ(Material::GetPassName(0), "Forward");
    EXPECT_EQ(Material::GetPassName(1), "");
}

TEST(Materials, LoadTheirTextureOffsetScaleAndKeywords) {
    const Testing::BuiltInContent content(
        Testing::Content{{"Glow.asset.json", R"({"$type": "Material", "textureOffset": [0.5, 0],
        "textureScale": [2, 2], "keywords": ["FOG_OFF", "B", "FOG_OFF", "A"]})"}});
    const auto material = BuiltInResources::Load<Material>("Glow");
    ASSERT_TRUE(material);
    EXPECT_EQ(material->textureOffset, Vector2(0.5f, 0));
    EXPECT_EQ(material->textureScale, Vector2(2, 2));
    // Keywords from a file are sorted and freed of repeats just like those set in code.
    EXPECT_THAT(material->GetKeywords(), testing::ElementsAre("A", "B", "FOG_OFF"));
    EXPECT_TRUE(material->TakesLight());
    EXPECT_FALSE(material->TakesFog());
}

TEST(Drawing, AMaterialsTextureOffsetAndScaleMoveThePicture) {
    const OffscreenDisplay display({8, 8});
    const auto flag = Make<PictureTexture>(Flag());
    flag->SetFilter(TextureFilter::Nearest);
    // The offset and the scale push coordinates beyond 1, and repeating brings them back into the
    // picture.
    flag->SetWrap(TextureWrap::Repeat);
    FlatPainter painter;
    const auto shifted = Make<Material>(), squeezed = Make<Material>();
    shifted->textureOffset = {0, 0.5f};
    squeezed->textureScale = {1, 2};
    DrawList list;
    // Three strips, each two pixels wide, show the same picture: unchanged, shifted and squeezed.
    list.Add(Quad({0, 0, 2, 8}), {}, Color::White, {.texture = flag.get(), .clip = {0, 0, 8, 8}});
    list.Add(Quad({2, 0, 2, 8}), {}, Color::White,
             {.texture = flag.get(), .material = shifted.get(), .clip = {0, 0, 8, 8}});
    list.Add(Quad({4, 0, 2, 8}), {}, Color::White,
             {.texture = flag.get(), .material = squeezed.get(), .clip = {0, 0, 8, 8}});
    Display::AddPainter(Display::Pass::Scene, [&](RenderTexture& screen) { painter.Paint(list, screen); });
    Testing::Frames::Step();

    const Color red = Red.ToColor(), blue{0, 0, 0.5f, 1};
    EXPECT_EQ(display.ColorAt(1, 6), red);
    EXPECT_THAT(display.ColorAt(1, 1), Near(blue, 0.01f));
    // The centre of row 6 lies at 6.5 / 8 = 0.8125; adding 0.5 gives 1.3125, which wraps to 0.3125
    // in the lower, blue half.
    EXPECT_THAT(display.ColorAt(3, 6), Near(blue, 0.01f)) << "moved by half the picture";
    EXPECT_EQ(display.ColorAt(3, 1), red);
    // Doubling makes the colours change every two pixels: row 7 has 0.9375 * 2 = 1.875, which
    // wraps to 0.875 and is red, while row 5 wraps to 0.375 and is blue.
    EXPECT_EQ(display.ColorAt(5, 7), red) << "twice over";
    EXPECT_THAT(display.ColorAt(5, 5), Near(blue, 0.01f));
    EXPECT_EQ(display.ColorAt(5, 3), red);
    EXPECT_THAT(display.ColorAt(5, 1), Near(blue, 0.01f));
}

TEST(Drawing, TheScreenFollowsItsResolutionAndKeepsItsShapeInTheWindow) {
    OffscreenDisplay display({200, 100});
    Screen::SetResolution(40, 40, true);
    Testing::Frames::Step();
    EXPECT_EQ(Display::ReadScreen().GetSize(), PixelSize(40, 40));
    // The square screen grows by min(200 / 40, 100 / 40) = 2.5 to 100 by 100, and the 100 columns
    // left over are split into 50 on either side.
    EXPECT_EQ(display.GetWindow().GetViewport(), (Rect{50, 0, 100, 100}));
    // A width of zero is refused with an exception.
    EXPECT_THROW(Screen::SetResolution(0, 40, true), Error);
}

}  // namespace
}  // namespace Engine
