/*
 * Tests a label that shows a string as a row of sprites, one child object per character. The
 * fixture serves generated digit pictures as built-in content and puts the label on a UI stage; a
 * test then sets properties and a value, lets time pass through Frames, and reads names,
 * positions, tint or drawn pixels back. Writing a value only schedules a rebuild, so a new row can
 * be expected no sooner than updateDelay after the last write. Unless a test chooses left to
 * right, child 0 is the last character of the value.
 */
#include <gmock/gmock.h>

#include "engine/ui/canvas/CanvasRenderer.h"
#include "engine/ui/graphics/UiImage.h"
#include "support/Content.h"
#include "support/Frames.h"
#include "support/Near.h"
#include "support/OffscreenDisplay.h"
#include "support/UiStage.h"
#include "widgets/text/ImageLabel.h"

namespace Tovarin::Qor {
namespace {

using Align = ImageLabel::AlignTypes;
using Direction = ImageLabel::AnimationDirections;
using Engine::Bitmap, Engine::Pixel, Engine::UiImage;
using testing::ElementsAre, testing::ElementsAreArray;
using Testing::Frames;

/// Digits and a colon, three pixels by five, drawn from the top row down.
const std::map<std::string, std::array<const char*, 5>> Shapes{
    {"0", {"###", "#.#", "#.#", "#.#", "###"}},        {"1", {".#.", "##.", ".#.", ".#.", "###"}},
    {"2", {"###", "..#", "###", "#..", "###"}},        {"3", {"###", "..#", "###", "..#", "###"}},
    {"4", {"#.#", "#.#", "###", "..#", "..#"}},        {"5", {"###", "#..", "###", "..#", "###"}},
    {"9", {"###", "#.#", "###", "..#", "###"}},        {"Colon", {"...", ".#.", "...", ".#.", "..."}},
    {"FullStop", {"...", "...", "...", "...", ".#."}}, {"QuestionMark", {"###", "..#", ".##", "...", ".#."}},
};

constexpr Pixel Gold{240, 190, 60, 255};

// Puts a 3 by 5 shape in the middle of a 5 by 7 picture, leaving a margin of one pixel. Shapes are
// listed from the top while the bitmap's y grows upward, hence 5 - row: row 0 lands on y 5 and row
// 4 on y 1.
std::string DigitPng(const std::array<const char*, 5>& rows) {
    Bitmap picture({5, 7});
    for (int row = 0; row < 5; ++row)
        for (int column = 0; column < 3; ++column)
            if (rows[row][column] == '#') picture.At(column + 1, 5 - row) = Gold;
    return std::string(AsText(picture.ToPng()));
}

/// The style "Gold", and the same pictures in a folder whose path ends in "/".
Testing::Content Sprites() {
    Testing::Content files;
    for (const auto& [name, rows] : Shapes) {
        files["Built-In/Fonts/Gold/ImageLabelGold" + name + ".png"] = DigitPng(rows);
        // Nearest filtering keeps each source pixel a hard-edged square when the picture is
        // enlarged, so the drawing test can compare a point close to an edge with a single colour.
        files["Built-In/Fonts/Gold/ImageLabelGold" + name + ".png.options.json"] = R"({"filter": "Nearest"})";
        files["Built-In/Fonts/Plain/ImageLabel" + name + ".png"] = DigitPng(rows);
    }
    return files;
}

struct ImageLabels : testing::Test, Testing::UiStage {
    ImageLabels() {
        label->SetTemplatePath("Built-In/Fonts/Gold");
        Frames::Step();
    }

    /// Lets the rebuild that a change has scheduled happen, and the sprites arrive.
    void Settle() { Frames::RunFor(ImageLabel::updateDelay + 0.1); }

    // The names come in slot order, not reading order: "12" gives "2", "1" when the row is built
    // from right to left.
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto& glyph : label->GetSceneObject().GetChildren()) names.push_back(glyph->GetName());
        return names;
    }

    std::vector<float> Places() const {
        std::vector<float> places;
        for (const auto& glyph : label->GetSceneObject().GetChildren())
            places.push_back(glyph->GetTransform().GetLocalPosition().x);
        return places;
    }

    Engine::Ref<UiImage> ImageOf(int slot) const {
        return label->GetSceneObject().GetChild(slot).GetComponent<UiImage>();
    }

    // Declared before the label, because members are built in order and destroyed in reverse: the
    // pictures are served before the label exists and until after it has gone.
    Testing::BuiltInContent content{Sprites()};
    const Ref<ImageLabel> label = Add({400, 300, 0, 0})->GetSceneObject().AddComponent<ImageLabel>();
};

// The last segment of the folder path goes into the sprite's name: ".../Gold" with "5" asks for
// ImageLabelGold5. A path that ends in "/" has an empty last segment, so "1" asks for plain
// ImageLabel1.
TEST_F(ImageLabels, ShowsEachCharacterAsTheSpriteOfItsName) {
    const struct {
        const char* folder;
        const char* value;
        std::vector<std::string> names;
        std::vector<std::string> sprites;
    } cases[] = {
        {"Built-In/Fonts/Gold",
         "12:05",
         {"5", "0", "Colon", "2", "1"},
         {"ImageLabelGold5", "ImageLabelGold0", "ImageLabelGoldColon", "ImageLabelGold2", "ImageLabelGold1"}},
        {"Built-In/Fonts/Plain/",
         "1.?",
         {"QuestionMark", "FullStop", "1"},
         {"ImageLabelQuestionMark", "ImageLabelFullStop", "ImageLabel1"}},
    };
    // One label runs through both cases, so the second also checks that a row of five shrinks to
    // three and takes its pictures from the new folder.
    for (const auto& [folder, value, names, sprites] : cases) {
        label->SetTemplatePath(folder);
        label->SetValue(value);
        Settle();
        EXPECT_THAT(Names(), ElementsAreArray(names)) << value;
        for (std::size_t slot = 0; slot < names.size(); ++slot) {
            const auto image = ImageOf(static_cast<int>(slot));
            ASSERT_TRUE(image->GetSprite()) << value << " " << slot;
            EXPECT_EQ(image->GetSprite()->GetName(), sprites[slot]);
            EXPECT_TRUE(image->GetSceneObject().IsActiveSelf());
        }
    }
}

// Slots lie 25 apart without spacing and 30 apart with a spacing of 5. Right alignment puts the
// last character at -25 and earlier ones further left, left alignment starts the row at 0, and two
// centred characters lie at -25 and 0.
TEST_F(ImageLabels, ReusesItsGlyphsSlotBySlotAndLaysThemOutByAlignmentAndDirection) {
    const struct {
        Align align;
        Direction direction;
        float spacing;
        const char* before;
        const char* after;
        std::vector<std::string> names;
        std::vector<float> places;
    } cases[] = {
        {Align::Right, Direction::RightToLeft, 0, "99", "100", {"0", "0", "1"}, {-25, -50, -75}},
        {Align::Right, Direction::RightToLeft, 0, "100", "99", {"9", "9"}, {-25, -50}},
        {Align::Right, Direction::LeftToRight, 0, "100", "99", {"9", "9"}, {-50, -25}},
        {Align::Center, Direction::RightToLeft, 0, "10", "99", {"9", "9"}, {0, -25}},
        {Align::Left, Direction::LeftToRight, 5, "10", "59", {"5", "9"}, {0, 30}},
    };
    for (const auto& [align, direction, spacing, before, after, names, places] : cases) {
        label->SetTextAlign(align);
        label->SetAnimationDirection(direction);
        label->SetLetterSpacing(spacing);
        label->SetValue(before);
        Settle();
        // A copy, so that it still holds the old glyphs after the next rebuild has changed the
        // child list.
        const std::vector<Ref<SceneObject>> earlier = label->GetSceneObject().GetChildren();

        label->SetValue(after);
        Settle();
        EXPECT_THAT(Names(), ElementsAreArray(names)) << before << " to " << after;
        EXPECT_THAT(Places(), ElementsAreArray(places)) << before << " to " << after;
        const auto& now = label->GetSceneObject().GetChildren();
        const std::size_t kept = std::min(earlier.size(), now.size());
        // From right to left the surplus glyphs go from the front of the child list: "100" to "99"
        // keeps two of three, so now[0] must be earlier[1]. From left to right they go from the
        // end, and the indexes match without a shift.
        const std::size_t dropped = direction == Direction::RightToLeft ? earlier.size() - kept : 0;
        for (std::size_t i = 0; i < kept; ++i) EXPECT_EQ(now[i], earlier[i + dropped]) << before << " to " << after;
        // The next case must start from an empty row. The loop runs over a copy because destroying
        // a glyph takes it out of the list being read.
        for (const auto& glyph : std::vector(now)) glyph->DestroyNow();
    }
}

TEST_F(ImageLabels, ABurstOfWritesRebuildsOnceAfterTheLastAndAnEmptyValueChangesNothing) {
    label->SetValue("1");
    Settle();
    for (const char* value : {"2", "3", "4"}) {
        label->SetValue(value);
        Frames::RunFor(0.04);
    }
    // By now updateDelay + 0.06 has passed since "2" was written but only updateDelay - 0.02 since
    // "4". A countdown started by the first write would have ended, so the old row shows that each
    // write starts it afresh. The next 0.04 seconds carry it past the end.
    Frames::RunFor(ImageLabel::updateDelay - 0.06);
    EXPECT_THAT(Names(), ElementsAre("1"));
    Frames::RunFor(0.04);
    EXPECT_THAT(Names(), ElementsAre("4"));

    label->SetValue("");
    Settle();
    EXPECT_THAT(Names(), ElementsAre("4"));
}

// Slot 0 holds the last character, which switches between "2" and "5", and slot 1 holds the "1"
// that stays. The same image is followed throughout: it leaves towards one side, returns from the
// opposite side, and comes to rest at y 0, fully opaque.
TEST_F(ImageLabels, RollsTheChangedCharactersOutAndTheNewOnesInOneAfterAnother) {
    label->SetValue("12");
    Settle();
    for (const auto type : {ImageLabel::AnimationTypes::ScrollUp, ImageLabel::AnimationTypes::ScrollDown}) {
        const float away = type == ImageLabel::AnimationTypes::ScrollUp ? 20 : -20;
        label->SetAnimationType(type);
        label->SetValue(label->GetValue() == "12" ? "15" : "12");
        // The moment is chosen near the end of the way out, when the glyph is about 20 units off
        // and mostly faded but has not yet jumped to the other side.
        Frames::RunFor(ImageLabel::updateDelay + 0.1 + 0.2);

        const auto changed = ImageOf(0), kept = ImageOf(1);
        EXPECT_NEAR(changed->GetTransform().GetLocalPosition().y, away, 2);
        EXPECT_LT(changed->GetRenderer().tint.a, 0.3f);
        EXPECT_EQ(kept->GetTransform().GetLocalPosition().y, 0);
        EXPECT_EQ(kept->GetRenderer().tint.a, 1);

        Frames::RunFor(0.1);
        // The product is negative only when the position has the opposite sign to the way out, so
        // one check serves both directions.
        EXPECT_LT(changed->GetTransform().GetLocalPosition().y * away, 0) << "it comes in from the other side";
        Frames::RunFor(0.3);
        EXPECT_EQ(changed->GetTransform().GetLocalPosition().y, 0);
        EXPECT_EQ(changed->GetRenderer().tint.a, 1);
    }
    EXPECT_THAT(Names(), ElementsAre("2", "1"));
}

TEST_F(ImageLabels, RollsInItsFirstValueToo) {
    // No value is settled first, so the slots are created by the same change that animates them.
    // They must end up active and opaque, not left in the hidden state of a roll's start.
    label->SetAnimationType(ImageLabel::AnimationTypes::ScrollUp);
    label->SetValue("12");
    Frames::RunFor(2);
    EXPECT_THAT(Names(), ElementsAre("2", "1"));
    for (int slot : {0, 1}) {
        EXPECT_TRUE(ImageOf(slot)->GetSceneObject().IsActiveInHierarchy()) << slot;
        EXPECT_EQ(ImageOf(slot)->GetRenderer().tint.a, 1) << slot;
        EXPECT_EQ(ImageOf(slot)->GetTransform().GetLocalPosition().y, 0) << slot;
    }
}

TEST_F(ImageLabels, AValueWrittenDuringARollIsShownWhenItEnds) {
    label->SetValue("12");
    Settle();
    label->SetAnimationType(ImageLabel::AnimationTypes::ScrollUp);
    label->SetValue("13");
    Frames::RunFor(ImageLabel::updateDelay + 0.1);
    // Written 0.1 seconds after the rebuild for "13" falls due, while its roll is still under way;
    // the test above finds a glyph still on its way out at 0.3 seconds.
    label->SetValue("14");
    Frames::RunFor(2);
    EXPECT_THAT(Names(), ElementsAre("4", "1"));
}

TEST_F(ImageLabels, IsDrawnAsARowOfPictures) {
    const Testing::OffscreenDisplay display;
    label->SetLetterHeight(56);
    label->SetLetterWidth(40);
    label->SetLetterSpacing(4);
    label->SetTextAlign(Align::Center);
    label->SetValue("12:05");
    Settle();
    Testing::OffscreenDisplay::Keep("image-label");

    // The pictures are 5 by 7 pixels, drawn 8 times as large: the colon's upper dot, and the 0's side and hollow.
    const std::pair<Vector2, Pixel> pixels[] = {{{400, 336}, Gold}, {{434, 336}, Gold}, {{442, 336}, {0, 0, 0, 255}}};
    // Slots are 40 + 4 apart, so the colon's picture starts at x 380 and the 0's at 424. In the 0,
    // x 434 is 10 in, within source column 1, the gold side; x 442 is 18 in, within column 2, the
    // hollow. The pictures stand on y 300, so 336 falls in source row 4, the upper dot.
    for (const auto& [point, color] : pixels) {
        const auto x = static_cast<int>(point.x), y = static_cast<int>(point.y);
        EXPECT_THAT(Testing::OffscreenDisplay::ColorAt(x, y), Testing::Near(color.ToColor(), 0.02f)) << x;
    }
}

}  // namespace
}  // namespace Tovarin::Qor
