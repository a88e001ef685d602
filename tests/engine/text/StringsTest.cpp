/*
 * Checks the text helpers: conversion between UTF-8 and UTF-16, case, trimming, splitting, regular
 * expressions, right-to-left shaping and line breaks. Most cases set an input beside its exact
 * result, often with bytes that are not valid UTF-8. Regex matches and line breaks are counted in
 * UTF-16 units, so characters outside the basic plane take two places there.
 */
#include "engine/text/Strings.h"

#include <gmock/gmock.h>

#include "engine/core/Error.h"
#include "engine/text/LineBreaks.h"
#include "engine/text/Regex.h"
#include "engine/text/RightToLeft.h"
#include "engine/text/Unicode.h"

namespace Engine {
namespace {

using testing::ElementsAre;

TEST(Unicode, ConvertsBothWays) {
    const std::string text = "aé球😀";
    EXPECT_EQ(ToUtf16(text), u"aé球😀");
    EXPECT_EQ(ToUtf8(u"aé球😀"), text);
    // The first three characters take one unit each and the emoji two, which makes five.
    EXPECT_EQ(Utf16Length(text), 5u);
}

TEST(Unicode, RefusesOrReplacesWhatIsIllFormed) {
    // In order: a stray continuation byte, a cut sequence, an overlong slash, an encoded surrogate
    // and a code point above U+10FFFF.
    for (const std::string bytes : {"a\x80", "a\xe7\x90", "a\xc0\xaf", "a\xed\xa0\x80", "a\xf4\x90\x80\x80"}) {
        EXPECT_FALSE(IsValidUtf8(bytes));
        EXPECT_THROW(ToUtf16(bytes), Error);
        EXPECT_TRUE(ToUtf16(bytes, IllFormed::Replace).starts_with(u"a\ufffd"));
    }
    // The first half of a surrogate pair without its second half.
    const std::u16string half(1, 0xd83d);
    EXPECT_THROW(ToUtf8(half), Error);
    EXPECT_EQ(ToUtf8(half, IllFormed::Replace), "\ufffd");
}

TEST(Strings, ChangeCaseAndTrimInAnyScriptAndPassBadBytesThrough) {
    // "@" and "[" are the neighbours of A and Z, so a range that is off by one would change them.
    EXPECT_EQ(ToLower("@AZ[Key"), "@az[key");
    EXPECT_EQ(ToLower("ÄΣ球\xff"), "äσ球\xff");
    EXPECT_EQ(ToUpper("`azé"), "`AZÉ");
    // U+3000 is the wide space of East Asian text and takes three bytes, so trimming has to
    // compare whole characters.
    EXPECT_EQ(Trim("\u3000\t a b\xff\r\n"), "a b\xff");
    EXPECT_EQ(Trim("  "), "");
    EXPECT_EQ(Trim("\u3000"), "");
    EXPECT_EQ(Trim("\u3000a\u3000\u3000"), "a");
    EXPECT_EQ(Trim(" \x80\x80 "), "\x80\x80") << "stray continuation bytes are no space";
    EXPECT_EQ(Trim("a\xe3\x80"), "a\xe3\x80") << "a cut space is no space";
}

TEST(Strings, SplitKeepsEmptyPiecesAndReplaceMakesOnePass) {
    EXPECT_THAT(Split(",a,,b", ','), ElementsAre("", "a", "", "b"));
    EXPECT_THAT(Split("", ','), ElementsAre(""));
    // The first two slashes become one, and the search goes on behind it. Reading the result again
    // would leave a single slash.
    EXPECT_EQ(Replace("a///b", "//", "/"), "a//b");
    EXPECT_EQ(Replace("ab", "", "-"), "ab");
}

TEST(Regex, CountsSixteenBitUnitsAndReportsGroups) {
    const Regex tag("<(.+?)(=\\d+)?>", Regex::Dot::MatchesLineBreaks);
    const auto matches = tag.FindAll(u"😀<a=1> <b\nc>");
    ASSERT_EQ(matches.size(), 2u);
    // The emoji before the tag takes two units, so the match starts at 2.
    EXPECT_EQ(matches[0][0].index, 2u);
    EXPECT_EQ(matches[0][2].text, u"=1");
    EXPECT_EQ(matches[1][1].text, u"b\nc");
    // An optional group that took no part is reported as such and not as an empty match.
    EXPECT_FALSE(matches[1][2].hasMatched);
    EXPECT_FALSE(Regex("<.+>").IsMatch("<b\nc>"));
    // In the replacement "$1" is the group and "$$" a single dollar sign, while the backslash
    // stays as it is. "{0}" does not match and is left alone.
    EXPECT_EQ(Regex("\\{([^0-9])").Replace("{a} {0} {球", "{{$1\\$$"), "{{a\\$} {0} {{球\\$");
}

TEST(Regex, GivesUpOnABadPatternAndOnRunawayBacktracking) {
    EXPECT_THROW(Regex("(a"), Error);
    // The nested repeats can divide sixty letters in exponentially many ways, and as no "b"
    // follows, each would be tried. The search has to end with an error instead.
    EXPECT_THROW(Regex("(a+)+b").IsMatch(std::string(60, 'a')), Error);
}

TEST(RightToLeft, JoinsLettersAndOrdersEachLineForTheEye) {
    // Letters take their joined forms and stand in visual order, and lam with alef becomes one
    // sign. A vowel mark stays behind its own letter, digits and Latin words keep their direction,
    // and each line is ordered by itself.
    const std::pair<std::string, std::string> cases[] = {
        {"\u0647\u062f\u0641", "\ufed1\ufeaa\ufeeb"}, {"\u0644\u0627", "\ufefb"},
        {"\u0628\u064e\u0628", "\ufe90\ufe91\u064e"}, {"\u0648 (12) FC", "FC (12) \ufeed"},
        {"\u0648 1\n100%!", "1 \ufeed\n100%!"},
    };
    for (const auto& [logical, visual] : cases) EXPECT_EQ(ShapeRightToLeft(logical), visual);
}

TEST(RightToLeft, KeepsTagsWholeAroundWhatTheyEnclose) {
    const auto shaped = [](const char* run) { return ShapeRightToLeft(run); };
    const std::string waw = "\u0648", heh = "\u0647";
    // A closed pair moves together with what it encloses, and a quad tag counts as one piece. A
    // tag without its partner keeps its place between the two parts, and a line without
    // right-to-left letters stays unchanged.
    const std::pair<std::string, std::string> cases[] = {
        {waw + " <b>" + heh + "</b>", "<b>" + shaped("\u0647") + "</b>" + shaped("\u0648 ")},
        {waw + "<quad name=a size=9 />FC", "FC<quad name=a size=9 />" + shaped("\u0648")},
        {"<color=red>" + waw + " <b>" + heh + "</b></color>",
         "<color=red><b>" + shaped("\u0647") + "</b>" + shaped("\u0648 ") + "</color>"},
        {waw + "<b>" + heh, shaped("\u0647") + "<b>" + shaped("\u0648")},
        {waw + "</b>1<2", shaped("1<2") + "</b>" + shaped("\u0648")},
        {waw + "<i>x</i>\nplain <i>y</i>", "<i>x</i>" + shaped("\u0648") + "\nplain <i>y</i>"},
    };
    for (const auto& [logical, visual] : cases) EXPECT_EQ(ShapeRightToLeftAroundTags(logical), visual) << logical;
}

TEST(LineBreaks, FallAfterSpacesAndBetweenIdeographs) {
    // Each entry tells whether a line may break before that unit: before "c", which follows the
    // space, and before both ideographs, but not before the full stop.
    EXPECT_THAT(FindLineBreaks(u"ab c足球。"), ElementsAre(false, false, false, true, true, true, false));
    EXPECT_THAT(FindLineBreaks(u""), ElementsAre());
}

}  // namespace
}  // namespace Engine
