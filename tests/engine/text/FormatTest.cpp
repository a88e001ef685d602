/*
 * Checks parsing and formatting of numbers, placeholder texts and dates, mostly through tables of
 * input and expected text. FormatNumber is tried alone with letter codes and digit pictures, and
 * then through Format, which adds placeholders and widths. Dates are formatted from fixed times,
 * except for one case that reads the manual clock and a set time zone.
 */
#include "engine/text/Format.h"

#include <gmock/gmock.h>

#include <cfloat>

#include "engine/core/Error.h"
#include "engine/text/DateTime.h"
#include "engine/text/NumberPattern.h"
#include "engine/text/Parse.h"
#include "support/ManualClock.h"

namespace Engine {
namespace {

TEST(Parse, ReadsWholeTextsWithinRange) {
    EXPECT_EQ(TryParse<int>(" +42\n"), 42);
    EXPECT_EQ(TryParse<int>("-2147483648"), INT_MIN);
    // This is 2^53 + 1, which a double cannot hold, so a detour through floating point would
    // change it.
    EXPECT_EQ(TryParse<std::int64_t>("9007199254740993"), 9007199254740993);
    EXPECT_EQ(TryParse<double>("-.5E+2"), -50);
    EXPECT_EQ(TryParse<float>("-Infinity"), -INFINITY);
    EXPECT_EQ(TryParse<bool>(" TRUE"), true);
    // The last text is one more than the largest 32-bit integer; the others are incomplete or hold
    // something besides one whole number.
    for (const char* text : {"", "-", "+-1", "1.5", "1 2", "0x1", "2147483648"})
        EXPECT_FALSE(TryParse<int>(text)) << text;
    // "inf" is refused although "-Infinity" above is accepted, and "1e999" is an overflow and not
    // infinity.
    for (const char* text : {".", "1,5", "1e", "inf", "1e999"}) EXPECT_FALSE(TryParse<double>(text)) << text;
    EXPECT_THAT([] { Parse<int>("ten"); }, testing::ThrowsMessage<Error>("\"ten\" is not a 32-bit integer"));
}

TEST(FormatNumber, FollowsLettersAndPictures) {
    // Halves round away from zero as the decimal digits read: 2.675 gives 2.68, although the
    // nearest double lies slightly below it. A result that rounds to zero loses its minus sign,
    // and "#" writes no digit for zero. The type of the value counts as well: the 32-bit integer
    // -1 gives eight hexadecimal digits, the double -1.0 sixteen.
    const std::tuple<Value, std::string, std::string> cases[] = {
        {1.5, "#.##", "1.5"},
        {0.5, "#.##", ".5"},
        {0, "#.##", ""},
        {1023.999, "#.##", "1024"},
        {0.4, "####", ""},
        {1703980800.5, "####", "1703980801"},
        {9999.4f, "N0", "9,999"},
        {-999999.5, "N0", "-1,000,000"},
        {-0.4, "N0", "0"},
        {2.675, "f2", "2.68"},
        {1e-7, "F", "0.00"},
        {1e21, "F0", "1000000000000000000000"},
        {-7, "D3", "-007"},
        {-1, "X", "FFFFFFFF"},
        {10, "x2", "0a"},
        {0.256, "P1", "25.6%"},
        {0.256, "0%", "26%"},
        {1234.5, "$#,#00.00#", "$1,234.50"},
        {5, "00", "05"},
        {NAN, "N0", "NaN"},
        {INT64_MAX, "N0", "9,223,372,036,854,775,807"},
        {1052.0329112756, "E", "1.052033E+003"},
        {-1052.0329112756, "e2", "-1.05e+003"},
        {0.000123, "E0", "1E-004"},
        {9.995, "E2", "1.00E+001"},
        {0, "E1", "0.0E+000"},
        {-12345, "E3", "-1.235E+004"},
        {1234.567, "C", "¤1,234.57"},
        {-5, "C0", "(¤5)"},
        {0.1 + 0.2, "R", "0.30000000000000004"},
        {1.5, "R", "1.5"},
        {DBL_MAX, "R", "1.7976931348623157E+308"},
        {0.1f, "R", "0.1"},
        {1.0000001f, "r", "1.00000012"},
        {-42, "R", "-42"},
        {1234.5678, "G3", "1.23E+03"},
        {1234.5678, "g6", "1234.57"},
        {1234.5678, "G", "1234.5678"},
        {-0.000123456, "G3", "-0.000123"},
        {0.0000123456, "g2", "1.2e-05"},
        {999.96, "G4", "1000"},
        {999.96, "G3", "1E+03"},
        {100, "G3", "100"},
        {12345, "G3", "1.23E+04"},
        {1.5e300, "G2", "1.5E+300"},
        {0, "G3", "0"},
        // A script's 64-bit integer arrives as a whole number.
        {42.0, "D5", "00042"},
        {-42.0, "D5", "-00042"},
        {255.0, "X4", "00FF"},
        {171.0, "x2", "ab"},
        {-1.0, "X", "FFFFFFFFFFFFFFFF"},
        {INT64_MIN, "D", "-9223372036854775808"},
    };
    for (const auto& [number, pattern, text] : cases) EXPECT_EQ(FormatNumber(number, pattern), text) << pattern;
    // "D" needs a whole number within 64 bits: 1.5 has a fraction, and the other two lie out of
    // range.
    for (const double notWhole : {1.5, 1e19, -1e300}) EXPECT_THROW(FormatNumber(notWhole, "D"), Error) << notWhole;
}

TEST(Format, FillsPlaceholders) {
    const Value date = Value::Box(DateTime::FromUnixMilliseconds(0));
    // Doubled braces stand for one, so "{{{0}}}" is a brace, the first argument and a brace.
    EXPECT_EQ(Format("{1}{0}{1} {{{0}}}", {"a", 2}), "2a2 {a}");
    // Widths count characters, not bytes: "球" takes three bytes but gets three spaces to fill four
    // places. A negative width puts the padding behind. The number format has no effect on true,
    // and null writes nothing.
    EXPECT_EQ(Format("[{0,4}|{0,-3}|{1,6:f2}|{2:f2}|{3}]", {"球", 1.5f, true, nullptr}), "[   球|球  |  1.50|True|]");
    EXPECT_EQ(Format("{0:yyyy/MM/dd HH:mm}", {date}), "1970/01/01 00:00");
    EXPECT_EQ(Format("{0:E2} {1,8:C}", {31415.9, 2.5}), "3.14E+004    ¤2.50");
}

TEST(Format, RefusesMalformedFormats) {
    // There is one argument, so "{1}" points past the end. In the last text the doubled brace is
    // an escape, which leaves the closing one without a partner.
    for (const char* format : {"{", "}", "{}", "{a}", "{0", "{1}", "{-0}", "{0,}", "{0,99999999}", "{{x:1}"})
        EXPECT_THROW(Format(format, {1}), Error) << format;
}

TEST(DateTime, WritesByPattern) {
    // This is 14:05:09.070 on the leap day of 2024, which makes single digits, the afternoon and
    // the hundredths show in the patterns.
    const DateTime time = DateTime::FromUnixMilliseconds(1'709'215'509'070);
    const std::pair<std::string, std::string> cases[] = {
        {"yy-M-d H:m:s.ff", "24-2-29 14:5:9.07"},
        {"ddd dddd MMM MMMM hh tt", "Thu Thursday Feb February 02 PM"},
        {"yyyy年MM月 'day' \\d 'open", "2024年02月 day d open"},
    };
    // In the third pattern, quotes and the backslash keep letters literal, and a quote that is not
    // closed runs to the end.
    for (const auto& [pattern, text] : cases) EXPECT_EQ(time.Format(pattern), text);
    EXPECT_EQ(DateTime().ToString(), "0001-01-01 00:00:00");
    // One millisecond before 1970 belongs to the second before it, so the division has to round
    // down and not toward zero.
    EXPECT_EQ(DateTime::FromUnixMilliseconds(-1).ToString(), "1969-12-31 23:59:59");
    EXPECT_THROW(DateTime::FromUnixMilliseconds(INT64_MAX), Error);
}

TEST(DateTime, ReadsTheEnginesClockAndTheDevicesZone) {
    // In this notation the sign is reversed: "XYZ-3" is three hours ahead of UTC. The C library
    // reads the variable again on tzset.
    setenv("TZ", "XYZ-3", 1);
    tzset();
    Testing::ManualClock::Get().Advance(90);
    // 90 seconds after midnight, moved by three hours, make 03:01:30.
    EXPECT_EQ(DateTime::UtcNow().ToLocal().ToString(), "2024-01-01 03:01:30");
}

}  // namespace
}  // namespace Engine
