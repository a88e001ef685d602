/*
 * Checks that a text with picture tags leaves gaps for them and that its graphic draws the
 * matching pictures there. The fixture lays the graphic exactly over the text, so positions in
 * their two meshes can be compared directly. Show sets the words, switches the graphic on and runs
 * a frame, after which the tests read the meshes. The last tests draw to an offscreen display and
 * read colours from the screen.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/core/Time.h"
#include "engine/text/RightToLeft.h"
#include "engine/text/Unicode.h"
#include "engine/ui/canvas/Canvases.h"
#include "engine/ui/graphics/UiImage.h"
#include "resources/LanguageManager.h"
#include "support/Content.h"
#include "support/Frames.h"
#include "support/OffscreenDisplay.h"
#include "support/UiStage.h"
#include "widgets/SpriteSheets.h"
#include "widgets/sprites/SpriteGraphic.h"
#include "widgets/sprites/SpriteText.h"

namespace Tovarin::Qor::UI {
namespace {

using Engine::FlatMesh, Engine::Rect;
using testing::ElementsAreArray;
using Testing::Frames;
using IndexType = SpriteGraphic::IndexType;

const Engine::Pixel Yellow{250, 200, 40, 255}, Blue{40, 120, 250, 255}, Green{40, 200, 90, 255};

struct SpriteTexts : testing::Test, Testing::UiStage {
    SpriteTexts() {
        // Anchors at both corners and zero offsets make the graphic fill the text's rectangle.
        // Without this, a gap in the text and the picture over it would have different
        // coordinates.
        graphic->GetUiRect().StretchBetween({0, 0}, {1, 1});
        graphic->GetUiRect().SetOffsets({0, 0}, {0, 0});
        text->Set(&Engine::TextSettings::fontSize, 20);
        // Off while it is set up, so that Show can switch it on with the text already in place.
        graphic->SetEnabled(false);
        graphic->targetSpriteText = text;
        graphic->spriteAsset = sheet;
        graphic->indexType = IndexType::ByName;
    }

    /// Attaches the graphic as a template's would be, and draws the text.
    void Show(const std::string& words) {
        text->SetText(words);
        graphic->SetEnabled(true);
        Frames::Step();
    }

    const FlatMesh& TextMesh() const { return text->GetRenderer().mesh; }
    const FlatMesh& SpriteMesh() const { return graphic->GetRenderer().mesh; }

    /// Of the unit at `index` of the text as it is laid out.
    Rect GapOf(std::size_t index) const {
        // The text mesh holds four vertices for each UTF-16 unit, the units of a tag included. The
        // unit at 30 owns vertices 120 to 123, and the second and fourth of them are opposite
        // corners. A unit beyond the mesh makes at() throw.
        const auto& vertices = TextMesh().vertices;
        return Rect::Between(vertices.at(4 * index + 3).position, vertices.at(4 * index + 1).position);
    }

    Rect Picture(std::size_t k) const {
        // The sprite mesh has four vertices for each tag shown, starting with the lower left and
        // the upper right corner.
        const auto& vertices = SpriteMesh().vertices;
        return Rect::Between(vertices.at(4 * k).position, vertices.at(4 * k + 1).position);
    }

    Vector2 LowerLeftUv(std::size_t k) const { return SpriteMesh().vertices.at(4 * k).uv; }

    // The order matters: the graphic is added as a child of the text, so the text must be made
    // first.
    const Ref<SpriteText> text = Add<SpriteText>({0, 0, 400, 200});
    const Ref<SpriteGraphic> graphic = Add<SpriteGraphic>({0, 0, 400, 200}, text);
    // The name "twin" stands twice, at places 2 and 4, so a test can see which of the two is
    // taken.
    const Ref<SpriteAsset> sheet = Testing::MakeSheet({256, 128}, {{"smile", {64, 32, 32, 32}},
                                                                   {"wink", {32, 0, 32, 32}},
                                                                   {"twin", {0, 64, 32, 32}},
                                                                   {"cry", {96, 0, 32, 32}},
                                                                   {"twin", {128, 64, 32, 32}}});
};

TEST_F(SpriteTexts, PutAPictureOverTheGapOfEachTagAndBlankTheTag) {
    Show("<quad name=smile size=30 />");
    const auto& vertices = SpriteMesh().vertices;
    ASSERT_EQ(vertices.size(), 4u);
    const Vector2 p = GapOf(0).Min();
    EXPECT_EQ(GapOf(0).Size(), Vector2(30));
    const Vector2 corners[] = {p, p + Vector2(30, 30), p + Vector2(30, 0), p + Vector2(0, 30)};
    // The picture's corners in shares of the sheet: 64 / 256 = 0.25 and 96 / 256 = 0.375 across,
    // 32 / 128 = 0.25 and 64 / 128 = 0.5 up.
    const Vector2 uvs[] = {{0.25f, 0.25f}, {0.375f, 0.5f}, {0.375f, 0.25f}, {0.25f, 0.5f}};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(vertices[i].position, corners[i]) << i;
        EXPECT_EQ(vertices[i].uv, uvs[i]) << i;
    }
    // Blanked characters keep their vertices, and so their gap, but all their texture coordinates
    // are zero.
    for (const Engine::FlatVertex& vertex : TextMesh().vertices) EXPECT_EQ(vertex.uv, Vector2());
    EXPECT_EQ(graphic->GetRenderer().texture, sheet->texSource);

    // When the graphic itself is rebuilt, it goes on showing the picture rather than a rectangle of the sheet.
    Engine::Time::SetScale(0);
    // Game time stands still here, so the text's regular new layout cannot put the picture right;
    // the graphic has to manage by itself.
    graphic->SetColor(Engine::Color{1, 0, 0});
    Frames::Step();
    EXPECT_EQ(Picture(0), GapOf(0));
}

TEST_F(SpriteTexts, DrawTwoTrianglesForEachTagOnEveryLine) {
    const std::u16string words = u"<quad name=smile size=20 />a\nb<quad name=wink size=30 /><quad name=cry size=40 />";
    Show(Engine::ToUtf8(words));
    // Each tag has its corners in the order lower left, upper right, lower right, upper left. Its
    // two triangles share the diagonal, and the indexes of the next tag start four higher.
    EXPECT_THAT(SpriteMesh().indexes, ElementsAreArray({0, 1, 2, 1, 0, 3, 4, 5, 6, 5, 4, 7, 8, 9, 10, 9, 8, 11}));
    // The places are searched in UTF-16 because GapOf counts in those units. The first tag has 27,
    // then come "a", the line break and "b", so the second starts at 30.
    const std::size_t tags[] = {0, words.find(u"<quad name=wink"), words.find(u"<quad name=cry")};
    for (std::size_t k = 0; k < 3; ++k) {
        EXPECT_EQ(Picture(k), GapOf(tags[k])) << k;
        EXPECT_EQ(Picture(k).width, 20.0f + 10 * static_cast<float>(k));
    }
    // The y axis points up, so the picture on the second line must end below the bottom of the
    // first.
    EXPECT_LT(Picture(1).Max().y, Picture(0).y);
    EXPECT_EQ(Picture(2).x, Picture(1).Max().x);
}

TEST_F(SpriteTexts, PickPicturesByExactNameOrByPlaceAndElseTakeTheFirst) {
    // Where an entry's lower left corner lies in the 256x128 sheet: "wink" starts at 32 and 0,
    // which gives 0.125 and 0.
    const auto uvOf = [&](int entry) { return sheet->listSpriteInfo->at(entry)->rect.Min() / Vector2(256, 128); };
    Show("");
    // Names must match in case here, and the later of two equal names wins, unlike in the sheet's
    // own GetSpriteById. A place outside 0 to 4, or one that is no number, takes the first
    // picture.
    for (const auto& [type, name, entry] : {std::tuple{IndexType::ByName, "wink", 1},
                                            {IndexType::ByName, "Wink", 0},
                                            {IndexType::ByName, "twin", 4},
                                            {IndexType::ByIndex, "3", 3},
                                            {IndexType::ByIndex, "-1", 0},
                                            {IndexType::ByIndex, "5", 0},
                                            {IndexType::ByIndex, "cry", 0}}) {
        graphic->indexType = type;
        text->SetText(fmt::format("<quad name={} size=20 />", name));
        Frames::Step();
        EXPECT_EQ(LowerLeftUv(0), uvOf(entry)) << name;
    }
}

TEST_F(SpriteTexts, ShowNoPictureWithoutTagsOrWithoutASheet) {
    const auto plain = Add<Engine::UiText>({0, 0, 400, 200});
    plain->SetSettings(text->GetSettings());
    plain->SetText("Goal <b>now</b>");
    Show("Goal <b>now</b>");
    EXPECT_TRUE(SpriteMesh().vertices.empty());
    // The loop below reads both meshes by one index, so a difference in size has to end the test
    // here.
    ASSERT_EQ(TextMesh().vertices.size(), plain->GetRenderer().mesh.vertices.size());
    for (size_t i = 0; i < TextMesh().vertices.size(); ++i)
        EXPECT_EQ(TextMesh().vertices[i].position, plain->GetRenderer().mesh.vertices[i].position) << i;

    // Tries no sheet at all and then a sheet without entries, exchanged on the text while the
    // graphic stays switched on.
    for (const auto& other : {Ref<SpriteAsset>(), Make<SpriteAsset>()}) {
        text->spriteAsset = other;
        text->SetText("<quad name=smile size=30 />!");
        Frames::Step();
        EXPECT_TRUE(SpriteMesh().vertices.empty());
        // This vertex belongs to the tag's first character, which is blanked even without a
        // picture. The last vertex belongs to the "!", which is still drawn.
        EXPECT_EQ(TextMesh().vertices[3].uv, Vector2());
        EXPECT_NE(TextMesh().vertices.back().uv, Vector2());
    }
}

TEST_F(SpriteTexts, ShowATextThatWouldTakeTooLongToSearchAsItIsWritten) {
    std::string flood = "<quad name=smile size=30 />";
    for (int i = 0; i < 3000; ++i) flood += "<quad name=x ";
    // Makes sure that the text is long enough for the search to give up; otherwise the checks
    // below would prove nothing.
    ASSERT_THROW(SpriteText::FindTags(flood), Error);
    Show(flood);
    // The complete tag at the start gets no picture either, since the failed search yields no
    // tags.
    EXPECT_TRUE(SpriteMesh().vertices.empty());
    EXPECT_FALSE(TextMesh().vertices.empty());
}

TEST_F(SpriteTexts, GiveNoPictureToTagsOnLinesThatAreCutOff) {
    // A height of 40 has room for the first line of size 30 but not for a second, so one picture
    // of four vertices remains.
    text->GetUiRect().SetLength(1, 40);
    Show("<quad name=smile size=30 />\n<quad name=wink size=30 /><quad name=cry size=30 />");
    EXPECT_EQ(SpriteMesh().vertices.size(), 4u);
}

TEST_F(SpriteTexts, AreLaidOutAgainEveryHalfSecondOfGameTimeButNotForTheirGraphic) {
    Show("<quad name=smile size=30 />");
    // Remembers the count after Show, so that the first drawing is left out.
    const auto rebuilds = [start = Engine::Canvases::GetRebuildCounts().meshes] {
        return Engine::Canvases::GetRebuildCounts().meshes - start;
    };
    // A little over a second, so that the layout due at 1.0 falls inside it as well as the one at
    // 0.5.
    Frames::RunFor(1.01);
    EXPECT_EQ(rebuilds(), 2);

    Engine::Time::SetScale(0);
    Frames::RunFor(1);
    // A new width for the graphic must not have the text laid out again: the count stays at 2 and
    // the picture remains.
    graphic->GetUiRect().SetLength(0, 300);
    Frames::Step();
    EXPECT_EQ(rebuilds(), 2);
    EXPECT_EQ(SpriteMesh().vertices.size(), 4u);

    // A text that was switched off stays off.
    Engine::Time::SetScale(1);
    text->SetEnabled(false);
    Frames::RunFor(1);
    EXPECT_FALSE(text->IsEnabled());
}

TEST_F(SpriteTexts, KeepTheirTagsWhenTheRestIsShapedRightToLeft) {
    const Testing::BuiltInContent content{Testing::Content{{"Lang/ar.json", R"({"TextAlignment": "UpperRight"})"}}};
    LanguageManager::Instance()->Initialize("Lang", {}, "ar");
    const std::string words = "سلام عليكم <quad name=smile size=24 />";
    Show(words);
    EXPECT_EQ(text->GetText(), words);

    const std::u16string shown = Engine::ToUtf16(Engine::ShapeRightToLeftAroundTags(words));
    // The tag comes last in the words but first in the shaped text. The checks below look for its
    // gap at unit 0 and depend on this.
    ASSERT_EQ(shown.find(u"<quad"), 0u);
    ASSERT_EQ(SpriteMesh().vertices.size(), 4u);
    EXPECT_EQ(Picture(0), GapOf(0));
    EXPECT_EQ(Picture(0).width, 24);
}

// Draws a chat line with faces, to be looked at: BRASCA_SCREENSHOTS names the folder.
struct SpriteTextPictures : SpriteTexts {
    SpriteTextPictures() {
        const auto panel = Add<Engine::UiImage>({0, 0, 800, 600});
        panel->SetColor(Engine::Color{0.08f, 0.12f, 0.2f});
        // The first sibling is drawn first, so the panel lies behind the text instead of covering
        // it.
        panel->GetSceneObject().SetSiblingIndex(0);
        text->GetUiRect().SetOffsets({40, 260}, {760, 340});
        text->Set(&Engine::TextSettings::fontSize, 28);
        graphic->spriteAsset = Testing::MakeSheet({96, 32}, {{"smile", {0, 0, 32, 32}, Yellow, true},
                                                             {"wink", {32, 0, 32, 32}, Blue, true},
                                                             {"cool", {64, 0, 32, 32}, Green, true}});
    }

    /// The colour at the middle of each picture, on the screen.
    std::vector<Engine::Pixel> Seen() const {
        std::vector<Engine::Pixel> colors;
        for (size_t k = 0; k < SpriteMesh().vertices.size() / 4; ++k) {
            // A picture's place is relative to the graphic, while the screen is read in pixels, so
            // its middle is converted first.
            const Vector3 middle = graphic->GetTransform().ToWorldPoint(Vector3(Picture(k).Center(), 0));
            colors.push_back(
                Testing::OffscreenDisplay::ReadScreen().At(static_cast<int>(middle.x), static_cast<int>(middle.y)));
        }
        return colors;
    }

    const Testing::OffscreenDisplay display{{800, 600}};
};

TEST_F(SpriteTextPictures, ShowTheFacesInTheLine) {
    Show("Goal! <quad name=smile size=32 /> Well played <quad name=wink size=32 /><quad name=cool size=32 />");
    Frames::Step();
    Testing::OffscreenDisplay::Keep("sprite-text-english");
    EXPECT_THAT(Seen(), ElementsAreArray({Yellow, Blue, Green}));
}

TEST_F(SpriteTextPictures, ShowTheFacesInARightToLeftLine) {
    const Testing::BuiltInContent content{Testing::Content{{"Lang/ar.json", R"({"TextAlignment": "MiddleRight"})"}}};
    LanguageManager::Instance()->Initialize("Lang", {}, "ar");
    text->Set(&Engine::TextSettings::alignment, Engine::TextAnchor::MiddleRight);
    Show("هدف <quad name=smile size=32 /> أحسنت <quad name=wink size=32 /><quad name=cool size=32 />");
    Frames::Step();
    Testing::OffscreenDisplay::Keep("sprite-text-arabic");
    // The line is laid out in reverse, so the last tag in the words is the first picture in the
    // mesh.
    EXPECT_THAT(Seen(), ElementsAreArray({Green, Blue, Yellow}));
}

}  // namespace
}  // namespace Tovarin::Qor::UI
