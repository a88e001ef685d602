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
    EXPECT_EQ(Utf16Length(text), 5u);
}

TEST(Unicode, RefusesOrReplacesWhatIsIllFormed) {
    for (const std::string bytes : {"a\x80", "a\xe7\x90", "a\xc0\xaf", "a\xed\xa0\x80", "a\xf4\x90\x80\x80"}) {
        EXPECT_FALSE(IsValidUtf8(bytes));
        EXPECT_THROW(ToUtf16(bytes), Error);
        EXPECT_TRUE(ToUtf16(bytes, IllFormed::Replace).starts_with(u"a\ufffd"));
    }
    const std::u16string half(1, 0xd83d);
    EXPECT_THROW(ToUtf8(half), Error);
    EXPECT_EQ(ToUtf8(half, IllFormed::Replace), "\ufffd");
}

TEST(Strings, ChangeCaseAndTrimInAnyScriptAndPassBadBytesThrough) {
    EXPECT_EQ(ToLower("@AZ[Key"), "@az[key");
    EXPECT_EQ(ToLower("ÄΣ球\xff"), "äσ球\xff");
    EXPECT_EQ(ToUpper("`azé"), "`AZÉ");
    EXPECT_EQ(Trim("\u3000\t a b\xff\r\n"), "a b\xff");
    EXPECT_EQ(Trim("  "), "");
}

TEST(Strings, SplitKeepsEmptyPiecesAndReplaceMakesOnePass) {
    EXPECT_THAT(Split(",a,,b", ','), ElementsAre("", "a", "", "b"));
    EXPECT_THAT(Split("", ','), ElementsAre(""));
    EXPECT_EQ(Replace("a///b", "//", "/"), "a//b");
    EXPECT_EQ(Replace("ab", "", "-"), "ab");
}

TEST(Regex, CountsSixteenBitUnitsAndReportsGroups) {
    const Regex tag("<(.+?)(=\\d+)?>", Regex::Dot::MatchesLineBreaks);
    const auto matches = tag.FindAll(u"😀<a=1> <b\nc>");
    ASSERT_EQ(matches.size(), 2u);
    EXPECT_EQ(matches[0][0].index, 2u);
    EXPECT_EQ(matches[0][2].text, u"=1");
    EXPECT_EQ(matches[1][1].text, u"b\nc");
    EXPECT_FALSE(matches[1][2].hasMatched);
    EXPECT_FALSE(Regex("<.+>").IsMatch("<b\nc>"));
    EXPECT_EQ(Regex("\\{([^0-9])").Replace("{a} {0} {球", "{{$1\\$$"), "{{a\\$} {0} {{球\\$");
}

TEST(Regex, GivesUpOnABadPatternAndOnRunawayBacktracking) {
    EXPECT_THROW(Regex("(a"), Error);
    EXPECT_THROW(Regex("(a+)+b").IsMatch(std::string(60, 'a')), Error);
}

TEST(RightToLeft, JoinsLettersAndOrdersEachLineForTheEye) {
    const std::pair<std::string, std::string> cases[] = {
        {"\u0647\u062f\u0641", "\ufed1\ufeaa\ufeeb"}, {"\u0644\u0627", "\ufefb"},
        {"\u0628\u064e\u0628", "\ufe90\ufe91\u064e"}, {"\u0648 (12) FC", "FC (12) \ufeed"},
        {"\u0648 1\n100%!", "1 \ufeed\n100%!"},
    };
    for (const auto& [logical, visual] : cases) EXPECT_EQ(ShapeRightToLeft(logical), visual);
}

TEST(RightToLeft, KeepsMarkupAsWrittenAndMovesItAsOnePicture) {
    const Regex markup("<[^>]+>");
    const std::pair<std::string, std::string> cases[] = {
        {"\u0648<q a>\u0628<q b>\u0648", "\ufeed<q b>\ufe8f<q a>\ufeed"},
        {"\u0644<q>\u0627", "\ufe8d<q>\ufedd"},
        {"\u0648 ab<q>c", "ab<q>c \ufeed"},
        {"\u0648\ufffc<q>", "<q>\ufffc\ufeed"},
        {"\u0648<q\na>\nx<q b>", "<q\na>\ufeed\nx<q b>"},
        {"é<q ب>", "é<q ب>"},
    };
    for (const auto& [logical, visual] : cases) EXPECT_EQ(ShapeRightToLeft(logical, markup), visual) << logical;
}

TEST(LineBreaks, FallAfterSpacesAndBetweenIdeographs) {
    EXPECT_THAT(FindLineBreaks(u"ab c足球。"), ElementsAre(false, false, false, true, true, true, false));
    EXPECT_THAT(FindLineBreaks(u""), ElementsAre());
}

}  // namespace
}  // namespace Engine
