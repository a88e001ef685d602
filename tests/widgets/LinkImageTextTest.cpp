/*
 * Tests a text that turns link tags into clickable spans and quad tags into gaps covered by
 * images. Show sets the source and steps a frame, after which a test reads the rewritten text, the
 * link records, the image pool and the mesh, or taps the screen and looks at what the click
 * listeners wrote into heard. Links are found by vertex index, with four vertices for each UTF-16
 * unit of the laid-out text, tags included, and the underline quads follow those of the text. The
 * loading and click hooks are static and shared by all texts, so the fixture clears them after
 * each test.
 */
#include <gmock/gmock.h>

#include "engine/text/RightToLeft.h"
#include "engine/text/Unicode.h"
#include "engine/ui/events/RayCaster.h"
#include "engine/ui/graphics/UiImage.h"
#include "resources/LanguageManager.h"
#include "support/Content.h"
#include "support/Hands.h"
#include "support/Near.h"
#include "support/OffscreenDisplay.h"
#include "support/UiStage.h"
#include "widgets/text/LinkImageText.h"

namespace Tovarin::Qor::UI {
namespace {

using Engine::Color, Engine::FlatVertex, Engine::Pixel, Engine::Rect, Engine::Sprite, Engine::UiImage;
using testing::ElementsAre, testing::FieldsAre;
using Testing::Frames, Testing::Hands, Testing::Near;

constexpr Rect Place{100, 100, 400, 200};

Color ColorAt(Vector2 point) {
    return Testing::OffscreenDisplay::ColorAt(static_cast<int>(point.x), static_cast<int>(point.y));
}

// One flat colour over the whole picture, so a sample from its middle does not depend on scaling
// or filtering.
std::string Png(Pixel color) {
    return std::string(AsText(Engine::Bitmap({8, 8}, color).ToPng()));
}

struct LinkText : testing::Test, Testing::UiStage {
    LinkText() {
        root->AddComponent<Engine::RayCaster>();
        // The base for the sizes below: a percentage in a quad tag is taken of this 20, and it
        // lies under the 30 at which underlines become thinner.
        text->Set(&Engine::TextSettings::fontSize, 20);
        text->GetOnHrefClick()->AddListener([this](const std::string& href) { heard += "own:" + href + " "; });
    }

    /// The hooks outlive a test, and those of one would call into its ended frame.
    ~LinkText() override {
        LinkImageText::funLoadSprite() = nullptr;
        LinkImageText::asyncActionLoadImage() = nullptr;
        LinkImageText::globalOnHrefClick() = nullptr;
    }

    // The frame step is needed because the mesh, the link boxes and the images are brought up to
    // date in the frame, not when the text is set.
    void Show(const std::string& source) {
        text->SetText(source);
        Frames::Step();
    }

    const std::vector<FlatVertex>& Vertices() const { return text->GetRenderer().mesh.vertices; }

    /// A point of the text's local space, on the screen.
    Vector2 OnScreen(Vector2 local) const {
        // Shifts by the difference between the two lower-left corners without scaling, so it holds
        // only while one local unit is one screen pixel.
        const Engine::UiRect& rect = text->GetUiRect();
        return rect.GetScreenBounds().Min() + local - rect.GetRect().Min();
    }

    /// Where the unit's lower-left corner would be, had the mesh not moved it.
    Vector2 LowerLeftOf(std::size_t unit) const {
        // Lays the text out afresh, because the rendered mesh has the corners of a picture's gap
        // folded together and no longer tells where the gap was.
        return text->LayOut(text->GetLaidOutText()).BuildVertices().at(4 * unit + 3).position;
    }

    const Ref<LinkImageText> text = Add<LinkImageText>(Place);
    std::string heard;
};

// Indexes are 4 times the unit's place in the output. In "aGo" the link covers units 1 to 3, so 4
// to 12. With a colour, the span takes in the added tags: "<color=red>Go</color>" is 21 units,
// hence 4 + 84. A link whose text contains "<" is left as written and gets no record, and quad
// tags stay in the output for the layout.
TEST_F(LinkText, RewritesLinksIntoTheirTextAndNotesWhereTheyLie) {
    using Link = std::tuple<int, int, std::string, std::string, bool>;
    const struct {
        const char* source;
        const char* output;
        std::vector<Link> links;
    } cases[] = {
        {"a<a href=lua:Foo()>Go</a>", "aGo", {{4, 12, "lua:Foo()", "", false}}},
        {"a<a href=lua:Foo() color=red>Go</a>", "a<color=red>Go</color>", {{4, 4 + 84, "lua:Foo()", "red", false}}},
        {R"(<a href="x" color="#FF000080" u>Go</a>!)",
         "<color=#FF000080>Go</color>!",
         {{0, 108, "x", "#FF000080", true}}},
        {"<a href=a>A</a> and <a\thref=b u>B</a>", "A and B", {{0, 4, "a", "", false}, {24, 28, "b", "", true}}},
        {"<a href=x>1<2</a> <quad name=a size=9 />", "<a href=x>1<2</a> <quad name=a size=9 />", {}},
    };
    for (const auto& [source, output, links] : cases) {
        EXPECT_EQ(text->GetOutputText(source), output) << source;
        std::vector<Link> found;
        for (const auto& info : text->GetHrefInfos())
            found.emplace_back(info.startIndex, info.endIndex, info.name, info.color, info.underline);
        EXPECT_EQ(found, links) << source;
    }
}

TEST_F(LinkText, PutsEachPictureOnItsGapAndKeepsItsPoolOfImages) {
    std::vector<std::string> loaded;
    LinkImageText::funLoadSprite() = [&](const std::string& name) {
        loaded.push_back(name);
        auto sprite = Make<Sprite>();
        sprite->SetName(name);
        return sprite;
    };
    // The second size is a percentage: 150% of the font size 20 is 30, the same as the first, so
    // both pictures are expected to be 30 square.
    Show("Go <quad name=Ball size=30 /> and <quad name=\"Cup\" size=150% />");
    const auto& pool = text->GetImagePool();
    ASSERT_EQ(pool.size(), 2u);
    EXPECT_THAT(loaded, ElementsAre("Ball", "Cup"));

    // Byte offsets can serve as unit numbers here only because the text is plain ASCII.
    const std::size_t gaps[] = {text->GetLaidOutText().find("<quad"), text->GetLaidOutText().rfind("<quad")};
    for (std::size_t i = 0; i < 2; ++i) {
        const Rect shown = pool[i]->GetUiRect().GetBoundsIn(text->GetUiRect());
        EXPECT_TRUE(pool[i]->IsEnabled());
        EXPECT_THAT(shown.Min(), Near(LowerLeftOf(gaps[i]), 0.01f)) << i;
        EXPECT_EQ(shown.Size(), Vector2(30)) << "a share of the font size is a share of 20";
        // Corner 4 * gap + 3 is the last of the gap's quad. The other three corners must lie on
        // the first, which leaves a quad without area, so no stray glyph shows behind the picture.
        const std::size_t e = 4 * gaps[i] + 3;
        for (std::size_t corner = e - 2; corner <= e; ++corner)
            EXPECT_EQ(Vertices()[corner].position, Vertices()[e - 3].position) << "the gap is drawn empty";
    }

    // The pool never shrinks: one picture reuses the first image and the second is disabled but
    // kept alive. The size alone sets both sides, so width=99 has no effect.
    Show("<quad name=Ball size=12 width=99 />");
    EXPECT_THAT(loaded, ElementsAre("Ball", "Cup")) << "the same sprite is not loaded again";
    EXPECT_EQ(pool[0]->GetUiRect().GetSize(), Vector2(12));
    EXPECT_TRUE(Alive(pool[1]));
    EXPECT_FALSE(pool[1]->IsEnabled());
}

TEST_F(LinkText, TakesPicturesFromTheHookOrTheLoaderOrTheBuiltInResources) {
    const Testing::BuiltInContent content{Testing::Content{{"Ball.png", Png({255, 0, 0, 255})}}};
    // A child image that exists before the first text is shown joins the pool in front and is used
    // before a new one is made.
    const auto placed = Add<UiImage>({0, 0, 10, 10}, text);
    Show("<quad name=Ball size=20 />");
    ASSERT_EQ(text->GetImagePool().front(), placed) << "an image of the template comes first";
    ASSERT_TRUE(text->GetImagePool().front()->GetSprite());
    EXPECT_EQ(text->GetImagePool().front()->GetSprite()->GetName(), "Ball");

    int loaderCalls = 0;
    // With the loader hook set, its answer is final even when null: the Ball sprite the image had
    // is gone afterwards.
    LinkImageText::funLoadSprite() = [&](const std::string&) {
        ++loaderCalls;
        return nullptr;
    };
    Show("<quad name=Shirt size=20 />");
    EXPECT_EQ(loaderCalls, 1);
    EXPECT_FALSE(text->GetImagePool().front()->GetSprite());

    std::vector<std::string> asked;
    // The asynchronous hook goes before the loader, whose count stays at 1. It is handed the image
    // as well as the name, so that it can set the sprite itself later.
    LinkImageText::asyncActionLoadImage() = [&](const Ref<UiImage>& image, const std::string& name) {
        asked.push_back(name);
        EXPECT_EQ(image, text->GetImagePool().front());
    };
    Show("<quad name=Boot size=20 />");
    EXPECT_THAT(asked, ElementsAre("Boot"));
    EXPECT_EQ(loaderCalls, 1);
}

TEST_F(LinkText, AClickOnALinkTellsTheGlobalHookAndThenTheTextOnce) {
    Show("Tap <a href=lua:first()>here</a> or <a href=second>there</a>.");
    const auto& links = text->GetHrefInfos();
    ASSERT_EQ(links.size(), 2u);
    ASSERT_THAT(links[1].boxes, testing::SizeIs(1));

    // No global hook is set yet, so the text's own event must work without one. Exchanging heard
    // for an empty string lets each check see only its own tap.
    Hands::Tap(OnScreen(links[1].boxes[0].Center()));
    EXPECT_EQ(std::exchange(heard, {}), "own:second ");

    LinkImageText::globalOnHrefClick() = Make<LinkImageText::HrefClickEvent>();
    LinkImageText::globalOnHrefClick()->AddListener(
        [this](const std::string& href) { heard += "global:" + href + " "; });
    Hands::Tap(OnScreen(links[0].boxes[0].Center()));
    EXPECT_EQ(std::exchange(heard, {}), "global:lua:first() own:lua:first() ");

    // One pixel to the right of a link's box, and then a corner of the text's area away from its
    // words: a click inside the text counts only within a box.
    Hands::Tap(OnScreen({links[0].boxes[0].Max().x + 1, links[0].boxes[0].Center().y}));
    Hands::Tap(Place.Min() + Vector2(2));
    EXPECT_EQ(heard, "");
}

TEST_F(LinkText, ALinkThatWrapsHasABoxAndAnUnderlineOnEachLine) {
    // Narrow enough to break the link across two lines, though not within a word of the source
    // that matters to the checks.
    text->GetUiRect().SetSize({120, 200});
    const std::string source = "Go <a href=wrap color=#00FF00 u>kick off now</a>";
    Show(source);
    const auto& link = text->GetHrefInfos().at(0);
    ASSERT_THAT(link.boxes, testing::SizeIs(2));
    EXPECT_GT(link.boxes[0].y, link.boxes[1].y);
    // start and end hold units, not vertices, one entry for each line: the first line starts at
    // startIndex / 4 and the second where the first ended.
    EXPECT_THAT(link.start, ElementsAre(link.startIndex / 4, link.end[0]));

    const std::size_t units = Engine::ToUtf16(text->GetLaidOutText()).size();
    // Two underlines add 8 vertices after the text's own, so the quad for a line starts at 4 *
    // (units + line).
    ASSERT_EQ(Vertices().size(), 4 * units + 8);
    for (std::size_t line = 0; line < 2; ++line) {
        const Rect box = link.boxes[line];
        const auto underline = std::span(Vertices()).subspan(4 * (units + line), 4);
        // The quad hangs from the lower edge of the box: it starts at box.y and reaches down by
        // 0.15 of the box's height, the share for font sizes below 30.
        EXPECT_EQ(underline[0].position, Vector2(box.Max().x, box.y));
        EXPECT_NEAR(underline[1].position.y, box.y - 0.15f * box.height, 0.001f);
        EXPECT_EQ(underline[2].position.x, box.x);
        EXPECT_EQ(underline[3].color, (Pixel{0, 255, 0, 255}));

        Hands::Tap(OnScreen(box.Center()));
        EXPECT_EQ(std::exchange(heard, {}), "own:wrap ") << line;
    }
}

TEST_F(LinkText, ALinkOrPictureThatIsCutOffGetsNoBoxAndNoPlace) {
    text->GetUiRect().SetSize({400, 30});
    Show("first line\n<a href=cut u>second</a> <quad name=Ball size=20 />");
    // Only the first line fits into a height of 30. Its 11 units, the line break among them, give
    // 44 vertices; there is no quad for the link, its underline or the gap. Indexes past this end
    // must be skipped and not read.
    ASSERT_EQ(Vertices().size(), 4 * std::string("first line\n").size());
    EXPECT_THAT(text->GetHrefInfos().at(0).boxes, testing::IsEmpty());
    EXPECT_EQ(text->GetImagePool().at(0)->GetUiRect().GetAnchoredPosition(), Vector2());
    Hands::Tap(OnScreen({10, -40}));
    EXPECT_EQ(heard, "");
}

TEST_F(LinkText, UnderlinesAreThinnerFromSize30AndColouredAsWritten) {
    // Returns the underline's colour and its thickness as a share of the box's height. The
    // underline is the last quad of the mesh, since the text holds a single link on a single line.
    const auto underlineOf = [&](const std::string& color, int size) {
        text->Set(&Engine::TextSettings::fontSize, size);
        Show("<a href=x" + (color.empty() ? "" : " color=" + color) + " u>Go</a>");
        const auto quad = std::span(Vertices()).last(4);
        const float height = text->GetHrefInfos().at(0).boxes.at(0).height;
        return std::pair(quad[0].color, (quad[0].position.y - quad[1].position.y) / height);
    };
    EXPECT_NEAR(underlineOf("", 29).second, 0.15f, 0.001f);
    EXPECT_NEAR(underlineOf("", 30).second, 0.05f, 0.001f);

    // Eight hex digits include alpha, so 80 gives 128. Seven are read as six, five are too few and
    // give black, as does an unknown name. A digit that is not hex counts as zero: "#GG00FF"
    // becomes pure blue. Names may be capitalised.
    const std::pair<const char*, Pixel> colors[] = {
        {"", {0, 0, 0, 255}},       {"#FF000080", {255, 0, 0, 128}}, {"#00FF00", {0, 255, 0, 255}},
        {"#00FF0", {0, 0, 0, 255}}, {"#00FF007", {0, 255, 0, 255}},  {"Yellow", {255, 235, 4, 255}},
        {"orange", {0, 0, 0, 255}}, {"#GG00FF", {0, 0, 255, 255}},   {"clear", {0, 0, 0, 0}},
    };
    for (const auto& [color, expected] : colors) EXPECT_EQ(underlineOf(color, 20).first, expected) << color;
}

TEST_F(LinkText, LinksAndPicturesKeepWorkingInRightToLeftText) {
    const Testing::BuiltInContent content{Testing::Content{{"Lang/ar.json", R"({"TextAlignment": "UpperRight"})"}}};
    // Loading takes several frames, and the language must be in place before Show, because it
    // decides that the text is shaped and reordered.
    LanguageManager::Instance()->Initialize("Lang", {}, "ar");
    ASSERT_TRUE(Frames::RunUntil([] { return LanguageManager::Instance()->IsInited(); }, 1));
    text->Set(&Engine::TextSettings::alignment, Engine::TextAnchor::UpperRight);
    Show("اضغط <a href=go color=red>هنا</a> <quad name=Ball size=20 />");

    // In the laid-out text the parts stand in reverse order, so the picture's tag comes first
    // while staying readable itself. It is ASCII, so its 27 bytes are 27 units and the link starts
    // at vertex 108.
    const std::string before = "<quad name=Ball size=20 /> ";
    EXPECT_EQ(text->GetLaidOutText(), before + "<color=red>" + Engine::ShapeRightToLeft("هنا") + "</color>" +
                                          Engine::ShapeRightToLeft("اضغط "));
    const auto& link = text->GetHrefInfos().at(0);
    EXPECT_EQ(link.startIndex, static_cast<int>(4 * before.size()));
    EXPECT_TRUE(text->GetImagePool().at(0)->IsEnabled());

    Hands::Tap(OnScreen(link.boxes.at(0).Center()));
    EXPECT_EQ(heard, "own:go ");
}

TEST_F(LinkText, IsDrawnWithItsPictureAndUnderlineInEitherDirection) {
    const Testing::OffscreenDisplay display;
    const Testing::BuiltInContent content{Testing::Content{{"Ball.png", Png({230, 40, 40, 255})},
                                                           {"Lang/ar.json", R"({"TextAlignment": "UpperRight"})"}}};
    text->Set(&Engine::TextSettings::fontSize, 32);
    const struct {
        const char* name;
        const char* source;
    } screens[] = {
        {"link-text", "Score <quad name=Ball size=40 /> and <a href=https://example.org color=#3060F0 u>read more</a>"},
        {"link-text-ar",
         "النتيجة <quad name=Ball size=40 /> و <a href=https://example.org color=#3060F0 u>اقرأ المزيد</a>"},
    };
    for (const auto& [name, source] : screens) {
        // The Arabic screen comes last because the language loaded for it stays in use; an English
        // screen after it would be laid out under Arabic.
        if (name == std::string("link-text-ar")) {
            LanguageManager::Instance()->Initialize("Lang", {}, "ar");
            ASSERT_TRUE(Frames::RunUntil([] { return LanguageManager::Instance()->IsInited(); }, 1));
            text->Set(&Engine::TextSettings::alignment, Engine::TextAnchor::UpperRight);
        }
        Show(source);
        Frames::Step();
        Testing::OffscreenDisplay::Keep(name);

        const Rect ball = text->GetImagePool().at(0)->GetUiRect().GetScreenBounds();
        EXPECT_THAT(ColorAt(ball.Center()), Near(Color{230 / 255.f, 40 / 255.f, 40 / 255.f, 1}, 0.02f)) << name;
        const Rect box = text->GetHrefInfos().at(0).boxes.at(0);
        for (const float x : {box.x + 1, box.Center().x, box.Max().x - 2}) {
            // At font size 32 the underline is 0.05 of the box's height thick, so half of that
            // below the box's edge is its middle. The sample points keep a pixel or two inside
            // both ends.
            const Vector2 underline = OnScreen({x, box.y - 0.025f * box.height});
            EXPECT_THAT(ColorAt(underline), Near(Color{0x30 / 255.f, 0x60 / 255.f, 0xf0 / 255.f, 1}, 0.05f))
                << name << " at " << x;
        }
    }
}

}  // namespace
}  // namespace Tovarin::Qor::UI
