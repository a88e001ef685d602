/*
 * Checks text that lives in the scene as a mesh, first through its geometry and then through
 * rendered pixels. The geometry tests change a property of the sign and ask for its mesh again,
 * with no frame stepped between, so GetMesh has to reflect the latest settings. The drawing tests
 * set up an orthographic camera and an offscreen display, step one frame and look for red ink on a
 * blue background. Tolerances are loose where glyph shapes decide the exact extent.
 */
#include <gmock/gmock.h>

#include "engine/graphics/scene/Camera.h"
#include "engine/ui/text/TextMesh.h"
#include "support/Frames.h"
#include "support/Near.h"
#include "support/OffscreenDisplay.h"
#include "support/UiStage.h"

namespace Engine {
namespace {

using Testing::Frames;
using Testing::Near;
using Testing::OffscreenDisplay;

// The blue is a whole step of an 8-bit channel, so a background pixel can be compared exactly. It
// has no red, which lets the red channel alone tell ink from background.
constexpr Color Red{1, 0, 0, 1}, Sky{0, 0, 128 / 255.0f, 1};

class TextMeshes : public testing::Test, public Testing::UiStage {
protected:
    Ref<TextMesh> sign = SceneObject::Create("sign")->AddComponent<TextMesh>();
};

TEST_F(TextMeshes, GivesEachGlyphAQuadOfItsColourAboutTheAnchor) {
    sign->SetText("Goal");
    sign->SetColor(Red);
    sign->SetOffsetZ(0.5f);
    const Ref<Mesh> mesh = sign->GetMesh();
    // Each of the four letters has its own four vertices and two triangles, so nothing is shared
    // between neighbouring glyphs.
    ASSERT_EQ(mesh->GetVertexCount(), 4 * 4);
    EXPECT_EQ(mesh->GetTriangles(0).size(), 4u * 6);
    EXPECT_THAT(mesh->colors, testing::Each(Red));
    const Bounds centred = mesh->GetBounds();
    // Nothing has set an anchor yet, so this also checks that the default centres the text on the
    // object.
    EXPECT_NEAR(centred.center.x, 0, 0.05f);
    EXPECT_NEAR(centred.center.z, 0.5f, 1e-5f);
    EXPECT_GT(centred.extents.y * 2, 0.5f) << "a line is about one unit high";
    EXPECT_LT(centred.extents.y * 2, 1.5f);

    // With a lower left anchor the text extends right and up from the object, so both centre
    // coordinates grow.
    sign->SetAnchor(TextAnchor::LowerLeft);
    const Bounds onTheRight = sign->GetMesh()->GetBounds();
    EXPECT_NEAR(onTheRight.GetMin().x, 0, 0.1f);
    EXPECT_GT(onTheRight.center.x, 0.3f);
    EXPECT_GT(onTheRight.center.y, centred.center.y + 0.2f);
}

TEST_F(TextMeshes, TheCharacterSizeScalesItAndTheFontSizeOnlySharpensIt) {
    sign->SetText("Goal");
    const Vector3 size = sign->GetMesh()->GetBounds().extents;
    sign->SetCharacterSize(3);
    // Extents are proportional to the character size, within a small margin.
    EXPECT_THAT(sign->GetMesh()->GetBounds().extents, Near(size * 3.0f, 0.02f));
    sign->SetCharacterSize(1);
    sign->SetFontSize(96);
    // A font size of 96 leaves the extents nearly as they were. The margin is wider here because
    // glyphs rasterised at another size have slightly different bounds.
    EXPECT_THAT(sign->GetMesh()->GetBounds().extents, Near(size, 0.05f));
    sign->SetText("");
    EXPECT_EQ(sign->GetMesh()->GetVertexCount(), 0);
}

TEST_F(TextMeshes, LinesAlignWithinTheBlockThatTheAnchorPlaces) {
    // A narrow line above a wide one leaves room for the first to move, so the three alignments
    // give clearly different places.
    sign->SetText("I\nWWWW");
    for (const auto& [alignment, share] : {std::pair(TextAlignment::Left, 0.0f), std::pair(TextAlignment::Center, 0.5f),
                                           std::pair(TextAlignment::Right, 1.0f)}) {
        sign->SetAlignment(alignment);
        const Ref<Mesh> mesh = sign->GetMesh();
        const Bounds block = mesh->GetBounds();
        EXPECT_NEAR(block.center.x, 0, 0.1f) << "the anchor centres the block, whatever its lines do";
        // The first four vertices belong to the "I", and three corners of a quad are enough to
        // find both of its sides.
        const auto [left, right] = std::minmax({mesh->positions[0].x, mesh->positions[1].x, mesh->positions[2].x});
        const float width = block.extents.x * 2;
        // If the "I" nearly filled the block, the three alignments would fall within the tolerance
        // of each other and the next check would prove nothing.
        ASSERT_GT(width, 2 * (right - left));
        // The same share is taken of the glyph and of the block: 0 compares left edges, 0.5
        // compares middles and 1 compares right edges.
        EXPECT_NEAR(left + share * (right - left), block.GetMin().x + share * width, 0.12f) << EnumName(alignment);
    }
    // The alignment is still Right from the last pass of the loop. The block must nevertheless
    // start at its anchor, since alignment only moves lines within it.
    sign->SetAnchor(TextAnchor::UpperLeft);
    EXPECT_NEAR(sign->GetMesh()->GetBounds().GetMin().x, 0, 0.12f) << "the right-aligned block starts at its anchor";
}

TEST_F(TextMeshes, IsDrawnByTheSceneRendererFromTheGlyphAtlas) {
    const OffscreenDisplay display({64, 64});
    const auto camera = SceneObject::Create("camera")->AddComponent<Camera>();
    camera->GetTransform().SetPosition({0, 0, -10});
    camera->SetOrthographic(true);
    // Half the view height is 1 unit, so 64 pixels show 2 units and one unit covers 32 pixels.
    camera->SetOrthographicSize(1);
    camera->SetBackground(Sky);
    sign->SetText("HH");
    sign->SetColor(Red);
    Frames::Step();
    OffscreenDisplay::Keep("text-mesh");

    int inked = 0;
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            const Color seen = OffscreenDisplay::ColorAt(x, y);
            // Faint pixels at glyph edges count as background, so only solid ink is held to the
            // limits below.
            if (seen.r < 0.5f) continue;
            ++inked;
            // The ink has to stay around the middle of the picture, where the sign stands at the
            // origin. A wrong scale or anchor would push some of it past these limits.
            EXPECT_LT(std::abs(x - 32), 28) << x << ", " << y;
            EXPECT_LT(std::abs(y - 32), 20) << x << ", " << y;
        }
    EXPECT_GT(inked, 60) << "two letters in red";
    EXPECT_EQ(OffscreenDisplay::ColorAt(1, 1), Sky);
    EXPECT_THAT(OffscreenDisplay::ColorAt(32, 62), Near(Sky, 0.01f));
}

TEST_F(TextMeshes, DrawsItsThreeAlignments) {
    const OffscreenDisplay display({96, 96});
    const auto camera = SceneObject::Create("camera")->AddComponent<Camera>();
    camera->GetTransform().SetPosition({0, 0, -10});
    camera->SetOrthographic(true);
    camera->SetOrthographicSize(3);
    camera->SetBackground(Sky);
    const TextAlignment alignments[] = {TextAlignment::Left, TextAlignment::Center, TextAlignment::Right};
    for (int i = 0; i < 3; ++i) {
        const auto text = i == 0 ? sign : SceneObject::Create("sign")->AddComponent<TextMesh>();
        // The view is 6 units high over 96 pixels, or 16 pixels per unit. Signs at y 2, 0 and -2
        // are thus centred on pixel rows 80, 48 and 16.
        text->GetTransform().SetPosition({0, 2 - 2.0f * i, 0});
        text->SetText("I\nWWW");
        text->SetColor(Red);
        text->SetCharacterSize(0.8f);
        text->SetAlignment(alignments[i]);
    }
    Frames::Step();
    OffscreenDisplay::Keep("text-mesh-alignments");

    // The short line of each block: where its ink is across, from the top block down.
    std::vector<float> inkCentres;
    // Each value is the centre row of a block, and the 12 rows from there up hold the upper, short
    // line. The wide second line lies below the centre and is left out.
    for (const int y : {80, 48, 16}) {
        int first = -1, last = -1;
        for (int row = y; row < y + 12; ++row)
            for (int x = 0; x < 96; ++x)
                if (OffscreenDisplay::ColorAt(x, row).r > 0.5f) {
                    first = first < 0 ? x : std::min(first, x);
                    last = std::max(last, x);
                }
        // Without ink both ends stay -1 and their mean of -1 would pass the check for the left
        // block, so the test has to stop here.
        ASSERT_GE(first, 0) << y;
        inkCentres.push_back((first + last) / 2.0f);
    }
    // The picture's middle column is 48. The outer two lines must be more than 8 pixels, half a
    // unit, to either side of it.
    EXPECT_LT(inkCentres[0], 40) << "left";
    EXPECT_NEAR(inkCentres[1], 48, 4) << "centre";
    EXPECT_GT(inkCentres[2], 56) << "right";
}

}  // namespace
}  // namespace Engine
