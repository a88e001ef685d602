/*
 * Checks how rich text becomes lines and quads, how labels keep up with the shared glyph atlas,
 * and how fonts load. Most tests lay a string out directly with TextLayout and the fixture's
 * settings, then read its lines, size or vertices. Positions in the text count UTF-16 units, tags
 * included, so a surrogate pair occupies two. The label test steps frames because renderers are
 * refreshed there, and the font tests supply their own built-in content or deliberately none.
 */
#include <gmock/gmock.h>

#include "engine/text/Unicode.h"
#include "engine/ui/text/GlyphAtlas.h"
#include "engine/ui/text/UiText.h"
#include "support/Content.h"
#include "support/Frames.h"
#include "support/LogCapture.h"
#include "support/Near.h"
#include "support/UiStage.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using Testing::Frames;
using Testing::Near;

// A unit's quad takes four vertices in a row. Number 3 is the lower left corner and number 1 the
// upper right, so these two are enough. Asking for a unit past the end throws, because of at().
Rect QuadOf(const std::vector<FlatVertex>& vertices, size_t unit) {
    return Rect::Between(vertices.at(4 * unit + 3).position, vertices.at(4 * unit + 1).position);
}

class Text : public testing::Test, public Testing::UiStage {
protected:
    // The rectangle is far wider than the texts used here, so nothing wraps and the size is that
    // of the unbroken line.
    float WidthOf(std::u16string_view text) const { return TextLayout(text, settings, {0, 0, 9999, 99}).GetSize().x; }

    // Cuts the source text by each line's range, so the results keep their tags, trailing spaces
    // and line breaks. Text dropped for lack of height is missing from the list.
    std::vector<std::string> LinesOf(std::u16string_view text, float width, float height = 999) const {
        std::vector<std::string> lines;
        const TextLayout layout(text, settings, {0, 0, width, height});
        for (const auto& line : layout.GetLines())
            lines.push_back(ToUtf8(text.substr(line.begin, line.end - line.begin)));
        return lines;
    }

    TextSettings settings{.fontSize = 20};
};

TEST_F(Text, EveryUnitHasFourVerticesAndAQuadTagLeavesItsGap) {
    const std::u16string text = u"a<b>😀</b><quad name=ball size=30 />b\n<color=red>球</color>";
    const auto vertices = TextLayout(text, settings, {0, 0, 500, 500}).BuildVertices();
    // Tags and line breaks get vertices as well, which lets a vertex be found from its place in
    // the text. Four more follow after the last unit.
    ASSERT_EQ(vertices.size(), 4 * text.size() + 4);

    const size_t quad = text.find(u"<quad"), after = text.find(u"b\n"), ball = text.find(u'球');
    for (size_t unit = 0; unit < text.size(); ++unit) {
        // Only five units show anything. The emoji starts at unit 4 and its second surrogate, unit
        // 5, stays empty, as do the units of the quad tag after its first "<".
        const bool hasArea = unit == 0 || unit == 4 || unit == quad || unit == after || unit == ball;
        EXPECT_EQ(!QuadOf(vertices, unit).IsEmpty(), hasArea) << unit;
    }
    EXPECT_EQ(QuadOf(vertices, quad).Size(), Vector2(30));
    // The gap shows no glyph, so its texture coordinates stay at zero.
    EXPECT_EQ(vertices[4 * quad].uv, Vector2());
    EXPECT_NEAR(QuadOf(vertices, after).x, QuadOf(vertices, quad).Max().x, 2);
    EXPECT_EQ(vertices[4 * ball].color, (Pixel{255, 0, 0, 255}));
    // The ball character is on the second line, so its top lies below the bottom of the gap.
    EXPECT_LT(QuadOf(vertices, ball).Max().y, QuadOf(vertices, quad).y);
}

TEST_F(Text, TagsStyleWhatTheyEncloseAndMalformedOnesAreText) {
    EXPECT_GT(WidthOf(u"<b>Goal</b>"), WidthOf(u"Goal"));
    // 200% of the font size 20 is 40, and an empty pair of tags adds no width.
    EXPECT_EQ(WidthOf(u"<size=200%>Go</size>al"), WidthOf(u"<size=40>Go</size><i></i>al"));
    EXPECT_EQ(WidthOf(u"<quad name=a size=150% width=1/>"), 30);
    for (const std::u16string text :
         {u"1<2", u"<u>", u"</b>", u"<size=big>", u"<size=-1>", u"<color=#12>", u"<b", u"<>"}) {
        // Has to be set again on each pass, since the previous one left it off. Equal widths with
        // and without rich text show that the malformed tag was laid out as plain characters.
        settings.richText = true;
        const float rich = WidthOf(text);
        settings.richText = false;
        EXPECT_EQ(rich, WidthOf(text)) << ToUtf8(text);
    }
}

TEST_F(Text, WrapsAtBreaksThenInsideWords) {
    // The space at the end of a line does not count towards its width. Otherwise "kick off " would
    // not fit the width of "kick off".
    EXPECT_THAT(LinesOf(u"kick off now", WidthOf(u"kick off")), ElementsAre("kick off ", "now"));
    // The tag does not end the word: "off" moves down whole, although "of" alone would have
    // fitted.
    EXPECT_THAT(LinesOf(u"kick <i>of</i>f", WidthOf(u"kick of")), ElementsAre("kick ", "<i>of</i>f"));
    // The closing full stop may not begin a line, so it takes the character before it along.
    EXPECT_THAT(LinesOf(u"足球比赛。", WidthOf(u"足球比赛")), ElementsAre("足球比", "赛。"));
    EXPECT_THAT(LinesOf(u"a <quad size=30 />b", 35), ElementsAre("a ", "<quad size=30 />", "b"));
    // Even a width of 1 leaves one character on each line, and the surrogate pair is not torn
    // apart.
    EXPECT_THAT(LinesOf(u"a😀b", 1), ElementsAre("a", "😀", "b"));
    // A final line break opens one more, empty line, and empty text still has one line.
    EXPECT_THAT(LinesOf(u"a\n\n", 99), ElementsAre("a\n", "\n", ""));
    EXPECT_THAT(LinesOf(u"", 99), ElementsAre(""));
}

TEST_F(Text, TruncatesOrOverflows) {
    EXPECT_THAT(LinesOf(u"a\nb\nc", 99, 50), ElementsAre("a\n", "b\n"));
    // The first line is kept even when it is taller than the rectangle. Its two units and the
    // extra one make three quads, and "b" gets none.
    EXPECT_EQ(TextLayout(u"a\nb", settings, {0, 0, 99, 1}).BuildVertices().size(), 3u * 4);
    settings.truncates = settings.wraps = false;
    // With both settings off, a rectangle of 1 by 1 limits nothing. Only the written line break
    // divides the text.
    EXPECT_THAT(LinesOf(u"a b\nc", 1, 1), ElementsAre("a b\n", "c"));
}

TEST_F(Text, SitsAtEachOfNineAnchors) {
    for (const EnumEntry& entry : EnumEntries(TextAnchor{})) {
        settings.alignment = static_cast<TextAnchor>(entry.value);
        const TextLayout layout(u"Goal", settings, {0, 0, 300, 200});
        const Vector2 spare = Vector2(300, 200) - layout.GetSize();
        // The anchors are numbered row by row from the top left. Value 5, for example, gives
        // shares (2, 1): all of the spare width to the left and half of the spare height above.
        const Vector2 shares(entry.value % 3, entry.value / 3);
        const Vector2 inset(layout.GetSpans().front().left, 200 - layout.GetLines().front().top);
        EXPECT_THAT(inset, Near(spare * shares / 2.0f, 1)) << entry.name;
    }
}

TEST_F(Text, BestFitTakesTheLargestSizeThatSplitsNoWord) {
    const float width = WidthOf(u"Champions");
    settings.fontSize = 80;
    settings.bestFit = true;
    // At a larger size the word could be split and would still fit the height of 500. Refusing to
    // split is what brings the result down to 20, the size the width was measured at.
    EXPECT_EQ(TextLayout(u"Champions", settings, {0, 0, width, 500}).GetFontSize(), 20);
    // No size fits into 5 by 5, so the smallest allowed one is used.
    EXPECT_EQ(TextLayout(u"Champions", settings, {0, 0, 5, 5}).GetFontSize(), settings.minFontSize);
}

TEST_F(Text, GlyphsAreDrawnForTheScaleAndLieOnWholePixels) {
    settings.alignment = TextAnchor::MiddleCenter;
    const auto vertices = TextLayout(u"Wij", settings, {-33.3f, -10.1f, 71, 41}, 1.37f).BuildVertices();
    // Read after the layout, because laying text out can put new glyphs into the atlas and so
    // replace its texture.
    const Vector2 atlasSize = GlyphAtlas::Get().GetTexture()->GetSize();
    for (size_t unit = 0; unit < 3; ++unit) {
        const Rect quad = QuadOf(vertices, unit);
        // Multiplying by the scale turns layout units into screen pixels. The corner has to come
        // out whole there, although the rectangle itself starts at a fraction.
        EXPECT_THAT(quad.Min() * 1.37f, Near(glm::round(quad.Min() * 1.37f)));
        // One texel covers one pixel: the quad's size on screen equals the size of its area in the
        // atlas.
        EXPECT_THAT(quad.Size() * 1.37f, Near((vertices[4 * unit + 1].uv - vertices[4 * unit + 3].uv) * atlasSize));
    }
}

TEST_F(Text, LabelsFollowTheAtlasWhenItStartsAfresh) {
    const auto small = Add<UiText>({0, 0, 99, 99}), large = Add<UiText>({0, 0, 9999, 999});
    // The stray byte is not valid UTF-8, and the label has to survive it.
    small->SetText("bad \xff byte");
    Frames::Step();
    const auto first = small->GetRenderer().texture;

    // Sixteen letters this large do not fit beside what the atlas holds, which makes it start
    // again with a new texture.
    large->Set(&TextSettings::fontSize, 400);
    large->SetText("ABCDEFGHIJKLMNOP");
    Frames::Step();
    EXPECT_NE(GlyphAtlas::Get().GetTexture(), first);
    // The small label's own text did not change, so only the atlas can have caused its refresh.
    // Comparing with a fresh layout shows that its mesh does not keep coordinates from the old
    // texture.
    for (const auto& label : {small, large}) {
        EXPECT_EQ(label->GetRenderer().texture, GlyphAtlas::Get().GetTexture());
        EXPECT_EQ(label->GetRenderer().mesh.vertices[1].uv, label->LayOut(label->GetText()).BuildVertices()[1].uv);
    }
}

TEST(Fonts, LoadWithTheirFallbackAndADamagedOneIsALoggedFailure) {
    const std::string font = Files::ReadText(BRASCA_FONT);
    const Testing::BuiltInContent content({{"Fonts/Default.ttf", font},
                                           {"Fonts/Default.ttf.options.json", R"({"fallback": "Fonts/Chinese"})"},
                                           {"Fonts/Chinese.ttc", Files::ReadText(BRASCA_CHINESE_FONT)},
                                           {"Fonts/Cut.ttf", font.substr(0, 200)}});
    ASSERT_TRUE(Font::GetDefault());
    // The default font lacks this character, so the glyph comes from the fallback named in the
    // options.
    EXPECT_EQ(Font::GetDefault()->GetGlyph(U'球', 20, FontStyle::Bold).font->GetName(), "Chinese");

    // Capturing starts only now, so the list holds nothing but what the cut font causes.
    const Testing::LogCapture log;
    EXPECT_FALSE(BuiltInResources::Load<Font>("Fonts/Cut"));
    EXPECT_THAT(log.Errors(), ElementsAre(testing::HasSubstr("Cut.ttf")));
}

// Texts that name no font would otherwise show nothing, and say nothing of why.
TEST(Fonts, WithoutTheBuiltInDefaultTextsShowNothingAndTheLogSaysSoOnce) {
    // No built-in content is installed here, so the default font cannot be found.
    const Testing::LogCapture log;
    TextSettings settings{.fontSize = 20};
    for (int text = 0; text < 2; ++text)
        EXPECT_THAT(TextLayout(u"Kick-off", settings, {0, 0, 500, 50}).BuildVertices(), testing::IsEmpty());
    // Both texts run into the missing font, yet the log holds a single warning for the two.
    EXPECT_THAT(log.Messages(LogType::Warning), ElementsAre(testing::HasSubstr("\"Fonts/Default\"")));
}

}  // namespace
}  // namespace Engine
