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
    ASSERT_EQ(mesh->GetVertexCount(), 4 * 4);
    EXPECT_EQ(mesh->GetTriangles(0).size(), 4u * 6);
    EXPECT_THAT(mesh->colors, testing::Each(Red));
    const Bounds centred = mesh->GetBounds();
    EXPECT_NEAR(centred.center.x, 0, 0.05f);
    EXPECT_NEAR(centred.center.z, 0.5f, 1e-5f);
    EXPECT_GT(centred.extents.y * 2, 0.5f) << "a line is about one unit high";
    EXPECT_LT(centred.extents.y * 2, 1.5f);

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
    EXPECT_THAT(sign->GetMesh()->GetBounds().extents, Near(size * 3.0f, 0.02f));
    sign->SetCharacterSize(1);
    sign->SetFontSize(96);
    EXPECT_THAT(sign->GetMesh()->GetBounds().extents, Near(size, 0.05f));
    sign->SetText("");
    EXPECT_EQ(sign->GetMesh()->GetVertexCount(), 0);
}

TEST_F(TextMeshes, IsDrawnByTheSceneRendererFromTheGlyphAtlas) {
    const OffscreenDisplay display({64, 64});
    const auto camera = SceneObject::Create("camera")->AddComponent<Camera>();
    camera->GetTransform().SetPosition({0, 0, -10});
    camera->SetOrthographic(true);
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
            if (seen.r < 0.5f) continue;
            ++inked;
            EXPECT_LT(std::abs(x - 32), 28) << x << ", " << y;
            EXPECT_LT(std::abs(y - 32), 20) << x << ", " << y;
        }
    EXPECT_GT(inked, 60) << "two letters in red";
    EXPECT_EQ(OffscreenDisplay::ColorAt(1, 1), Sky);
    EXPECT_THAT(OffscreenDisplay::ColorAt(32, 62), Near(Sky, 0.01f));
}

}  // namespace
}  // namespace Engine
