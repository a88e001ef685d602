/*
 * Checks tweens that type text in, tint graphics and move anchored positions. Each test starts a
 * tween with linear easing, so that progress equals the share of time gone by, then advances time
 * by running frames or jumping with GoTo, and looks at the component. The motion test reuses one
 * rect, so each tween has to finish before the next begins.
 */
#include <gmock/gmock.h>

#include <regex>

#include "engine/ui/UiTweens.h"
#include "engine/ui/text/UiText.h"
#include "support/Frames.h"
#include "support/Near.h"
#include "support/UiStage.h"

namespace Engine {
namespace {

using Testing::Frames;
using Testing::Near;

class UiTweening : public testing::Test, public Testing::UiStage {};

// The tweens run evenly for a second. Scrambled characters are random, so each case gives a pattern.
TEST_F(UiTweening, TypesATextInOverTheOneThatItShows) {
    using enum ScrambleMode;
    // The field shown is a regular expression for the whole text, so plain entries have to avoid
    // special characters.
    struct Case {
        const char* before;
        const char* end;
        bool richText;
        ScrambleMode mode;
        const char* chars;
        double seconds;
        const char* shown;
    };
    // The number typed is the visible length times the progress, rounded down: "Hello" at 0.5
    // gives 2, and the old text fills in from its third character as "234". Rich text leaves tags
    // out of that count and drops those of the old text. An unmatched "<" counts as a character.
    // In scramble modes random characters fill up to the new length, and given characters replace
    // the mode's own set. The alternation for "ж" is needed because the expression works on bytes
    // and that letter has two.
    const Case cases[] = {
        {"0123456789", "Hello", false, None, "", 0, "0123456789"},
        {"0123456789", "Hello", false, None, "", 0.5, "He234"},
        {"0123456789", "Hello", false, None, "", 1.1, "Hello"},
        {"0123456789", "<b>Go</b>al", false, None, "", 0.5, "<b>Go56789"},
        {"0123456789", "<b>Go</b>al", true, None, "", 0.6, "<b>Go</b>23"},
        {"0123456789", "<color=red>Goal</color>", true, None, "", 0.1, "<color=red>0123"},
        {"<i>0123</i>456789", "<b>Goal</b>", true, None, "", 0.3, "<b>G123"},
        {"0123456789", "a<b", true, None, "", 0.7, "a<2"},
        {"x", "éñü", false, None, "", 0.7, "éñ"},
        {"", "Goal!", false, Numerals, "", 0.5, "Go[0-9]{3}"},
        {"", "Goal", true, Uppercase, "", 0.6, "Go[A-Z]{2}"},
        {"", "<b>Goal</b>", true, Lowercase, "", 0.3, "<b>G[a-z]{3}"},
        {"", "Goal", false, All, "", 0.3, "G[A-Za-z0-9]{3}"},
        {"", "Goal", false, Custom, "", 0.3, "G[A-Za-z0-9]{3}"},
        {"", "abc", false, All, "ж*", 0.1, "(ж|\\*){3}"},
        {"", "Goal", false, Numerals, "", 1.1, "Goal"},
    };
    for (const auto& [before, end, richText, mode, chars, seconds, shown] : cases) {
        // Each case has its own label, so tweens of earlier cases cannot write into it.
        const auto text = Add<UiText>({0, 0, 400, 40});
        text->SetText(before);
        UiTweens::TypeIn(*text, end, 1, richText, mode, chars)->SetEasing(Easing::Linear);
        Frames::RunFor(seconds);
        EXPECT_TRUE(std::regex_match(text->GetText(), std::regex(shown)))
            << end << " at " << seconds << " shows " << text->GetText();
    }
}

TEST_F(UiTweening, BlendableTintsOfOneGraphicAddTheirChanges) {
    const auto graphic = Add<Graphic>({0, 0, 10, 10});
    UiTweens::BlendableTint(*graphic, {0, 1, 1, 1}, 1)->SetEasing(Easing::Linear);
    UiTweens::BlendableTint(*graphic, {1, 1, 1, 0}, 2)->SetEasing(Easing::Linear);
    Frames::RunFor(0.5);
    // Each tint adds only its own change from the starting white. After half a second the first
    // has taken 0.5 off red and the slower one 0.25 off alpha. The second tint's red target of 1
    // does not undo the first.
    EXPECT_THAT(graphic->GetColor(), Near(Color{0.5f, 1, 1, 0.75f}));
    Frames::RunFor(2);
    EXPECT_THAT(graphic->GetColor(), Near(Color{0, 1, 1, 0}));
}

TEST_F(UiTweening, PunchesShakesAndHopsTheAnchoredPosition) {
    const auto rect = Add({0, 0, 10, 10});
    rect->SetAnchoredPosition({3, 4});
    const Vector2 rest = rect->GetAnchoredPosition();
    UiTweens::PunchAnchored(*rect, {0, 5}, 1)->SetEasing(Easing::Linear);
    Frames::RunFor(0.05);
    // Early in the punch the rect has moved along the given direction only, so x stays at rest.
    EXPECT_GT(rect->GetAnchoredPosition().y, rest.y);
    EXPECT_FLOAT_EQ(rect->GetAnchoredPosition().x, rest.x);
    Frames::RunFor(1);
    EXPECT_THAT(rect->GetAnchoredPosition(), Near(rest));

    // Without randomness it goes to each side in turn, and less far as it goes.
    UiTweens::ShakeAnchored(*rect, 1, {2, 0}, 4, 0)->SetEasing(Easing::Linear).GoTo(0.2f);
    // The jump to 0.2 finds x moved by 1.6 out of a strength of 2. There is no strength along y,
    // so it stays at 4.
    EXPECT_THAT(rect->GetAnchoredPosition(), Near(Vector2(4.6f, 4)));
    Frames::RunFor(1);
    EXPECT_THAT(rect->GetAnchoredPosition(), Near(rest));

    // Half way through the first of two hops, it is at the top of it.
    UiTweens::JumpAnchored(*rect, {7, 4}, 3, 2, 1)->SetEasing(Easing::Linear).GoTo(0.25f);
    // Each hop lasts half a second, so its top is at 0.25: x has gone a quarter of the way from 3
    // to 7, and y stands the full 3 above 4.
    EXPECT_THAT(rect->GetAnchoredPosition(), Near(Vector2(4, 7)));
    Frames::RunFor(1);
    EXPECT_THAT(rect->GetAnchoredPosition(), Near(Vector2(7, 4)));
}

}  // namespace
}  // namespace Engine
