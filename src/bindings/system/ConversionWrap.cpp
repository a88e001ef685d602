#include <charconv>
#include <utility>

#include "bindings/Unit.h"
#include "engine/system/codecs/Base64.h"
#include "engine/text/DateTime.h"
#include "engine/text/Parse.h"
#include "engine/text/Unicode.h"

namespace Bindings {
namespace {

/// Nil is 0 and true 1; a text must spell a number.
double ToDouble(const Value& value) {
    if (const auto* text = value.If<std::string>()) return Parse<double>(*text);
    if (const auto* flag = value.If<bool>()) return *flag;
    return value.IsNone() ? 0 : value.To<double>();
}

bool ToBoolean(const Value& value) {
    const auto* text = value.If<std::string>();
    // Anything but text is true unless it converts to 0, so nil gives false and 0.5 gives true.
    return text ? Parse<bool>(*text) : ToDouble(value) != 0;
}

/// To the nearest; a text must spell a whole number.
std::int64_t ToWhole(const Value& value) {
    constexpr double Limit = 0x1p63;
    if (const auto* text = value.If<std::string>()) return Parse<std::int64_t>(*text);
    // An integer returns before the detour through double, which would lose digits beyond 2^53.
    if (const auto* whole = value.If<std::int64_t>()) return *whole;
    // Ties follow the rounding mode, by default to the even neighbour: 2.5 gives 2 and 3.5 gives
    // 4.
    const double nearest = std::nearbyint(ToDouble(value));
    // The negated comparison also catches NaN, for which `<` is false. The limit itself is
    // refused, since 2^63 is one more than an int64_t can hold.
    if (!(std::abs(nearest) < Limit)) throw Error("{} is out of range", value.ToString());
    return Truncate<std::int64_t>(nearest);
}

template <class Integer>
Integer ToInteger(const Value& value) {
    const std::int64_t whole = ToWhole(value);
    // For uint8_t, 255 passes, while 256 and -1 throw.
    if (!std::in_range<Integer>(whole)) throw Error("{} is out of range", whole);
    return static_cast<Integer>(whole);
}

int RequireRadix(int radix) {
    constexpr int Largest = 36;
    if (radix < 2 || radix > Largest) throw Error("a radix must be from 2 to {}", Largest);
    return radix;
}

std::string ToDigits(std::int64_t number, int radix) {
    // Room for the longest case, radix 2: 64 digits and a minus sign for the smallest number.
    char digits[std::numeric_limits<std::uint64_t>::digits + 1];
    return {digits, std::to_chars(std::begin(digits), std::end(digits), number, RequireRadix(radix)).ptr};
}

std::int64_t FromDigits(std::string_view digits, int radix) {
    std::int64_t number = 0;
    const auto [end, error] = std::from_chars(digits.begin(), digits.end(), number, RequireRadix(radix));
    // Leftover characters count as failure too: in radix 16, "ff" gives 255 but "fg" throws, as
    // does an empty text.
    if (error != std::errc() || end != digits.end()) throw Error("\"{}\" is no number of radix {}", digits, radix);
    return number;
}

std::string ToCharacter(char32_t code) {
    std::string text;
    AppendUtf8(text, code);
    return text;
}

}  // namespace

BRASCA_UNIT(System_ConversionWrap) {
    lua.Library("Conversion")
        .Function("ToBase64", &Base64::Encode, Names("bytes"))
        .Function("FromBase64", &Base64::Decode, Names("text"))
        .Function("ToBoolean", ToBoolean, Names("value"))
        .Function("ToInt8", ToInteger<std::int8_t>, Names("value"))
        .Function("ToUInt8", ToInteger<std::uint8_t>, Names("value"))
        .Function("ToInt16", ToInteger<std::int16_t>, Names("value"))
        .Function("ToUInt16", ToInteger<std::uint16_t>, Names("value"))
        .Function("ToInt32", ToInteger<std::int32_t>, Names("value"))
        .Function("ToUInt32", ToInteger<std::uint32_t>, Names("value"))
        .Function("ToInt64", ToInteger<std::int64_t>, Names("value"))
        .Function(
            "ToFloat", [](const Value& value) { return static_cast<float>(ToDouble(value)); }, Names("value"))
        .Function("ToDouble", ToDouble, Names("value"))
        .Function(
            "ToText", [](const Value& value) { return value.ToString(); }, Names("value"))
        .Function("ToDigits", ToDigits, Names("number", "radix"))
        .Function("FromDigits", FromDigits, Names("digits", "radix"))
        .Function("ToCharacter", ToCharacter, Names("code"))
        .Function("ToDateTime", &DateTime::FromUnixMilliseconds, Names("milliseconds"));
}

}  // namespace Bindings
