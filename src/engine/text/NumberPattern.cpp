/*
 * Formats numbers from their decimal text instead of by binary arithmetic. Pictures and the
 * fixed-point letters describe a `Layout`, which `Write` fills from `Digits`; the exponential and
 * general forms go through `Significant`, which shares the same rounding. `Digits` must be rounded
 * before it is cut at its point, since only rounding guarantees that the point lies inside the
 * digits. Values that are not finite leave `FormatNumber` before these steps.
 */
#include "engine/text/NumberPattern.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Error.h"
#include "engine/text/Parse.h"
#include "engine/text/Strings.h"

namespace Engine {
namespace {

constexpr int DefaultDecimals = 2;
constexpr int ExponentialDecimals = 6;
constexpr size_t ExponentDigits = 3;
constexpr size_t GeneralExponentDigits = 2;
constexpr int GeneralLeastExponent = -4;
// Nine significant digits tell any two floats apart, and seventeen any two doubles.
constexpr int FloatRoundTripDigits = 9;
constexpr int DoubleRoundTripDigits = 17;
constexpr std::string_view CurrencySign = "\u00a4";
// -2^63, and 2^63, which no 64-bit integer reaches.
constexpr double Int64Least = -9223372036854775808.0, Int64Bound = 9223372036854775808.0;

// What `Write` needs to know besides the number. Callers fill it by position, so the order of the
// fields matters, and `leastDecimals` must not exceed `mostDecimals`. The prefix and suffix are
// views that must outlive the call; a percent sign in either scales the number.
struct Layout {
    size_t leastWholeDigits = 1;
    size_t leastDecimals = 0;
    size_t mostDecimals = 0;
    bool isGrouped = false;
    std::string_view prefix, suffix;
};

/// A number's decimal digits. Rounding these, not the binary value, is what makes 2.675 round to 2.68.
struct Digits {
    // "1E-05" gives the digits "1" and the point -4: the point counts from the front of the digits
    // and may lie outside them until `Round` is called.
    explicit Digits(const Value& number) {
        std::string text = number.ToString();
        isNegative = text.starts_with('-');
        const auto parts = Split(std::string_view(text).substr(isNegative), 'E');
        point = static_cast<int>(std::min(parts[0].find('.'), parts[0].size()));
        if (parts.size() > 1) point += Parse<int>(parts[1]);
        digits = Replace(parts[0], ".", "");
    }

    /// Leaves exactly `decimals` digits behind the point, and at least one before it.
    void Round(size_t decimals) {
        // The extra zero in front takes the last carry, so the loop below cannot run off the
        // front: 9.99 to one decimal goes from "0999" to "099" and then "100", with the point
        // after two digits.
        const int zeros = 1 + std::max(0, -point);
        digits.insert(0, zeros, '0');
        point += zeros;
        const size_t kept = point + decimals;
        // Read before the resize cuts this digit off. Only the first dropped digit decides, so
        // halves go away from zero.
        bool carry = kept < digits.size() && digits[kept] >= '5';
        digits.resize(kept, '0');
        for (auto digit = digits.rbegin(); carry; ++digit) {
            carry = *digit == '9';
            *digit = carry ? '0' : static_cast<char>(*digit + 1);
        }
    }

    std::string digits;
    int point;
    bool isNegative;
};

std::string Write(const Value& number, const Layout& layout) {
    Digits decimal(number);
    // Moving the point by two multiplies by 100 without a binary rounding error, and must come
    // before the rounding.
    if (layout.prefix.find('%') != std::string::npos || layout.suffix.find('%') != std::string::npos)
        decimal.point += 2;
    decimal.Round(layout.mostDecimals);

    std::string whole = decimal.digits.substr(0, decimal.point), fraction = decimal.digits.substr(decimal.point);
    // A whole part of zeros is erased entirely and then padded, so 0.5 is ".5" when no whole digit
    // is required and "0.5" when one is.
    whole = PadLeft(whole.erase(0, whole.find_first_not_of('0')), layout.leastWholeDigits, '0');
    // Drops trailing zeros down to the required decimals. With no other digit the search yields
    // npos, and adding one wraps it to 0.
    fraction.resize(std::max(layout.leastDecimals, fraction.find_last_not_of('0') + 1));
    // Works from the right, so earlier commas do not shift later places: "1234567" becomes
    // "1234,567" and then "1,234,567". Stopping at 3 avoids a leading comma.
    for (size_t at = whole.size(); layout.isGrouped && at > 3;) whole.insert(at -= 3, 1, ',');

    // Judged after rounding, so -0.001 to two decimals is "0.00" and not "-0.00".
    const bool isZero = decimal.digits.find_first_not_of('0') == std::string::npos;
    return fmt::format("{}{}{}{}{}{}", decimal.isNegative && !isZero ? "-" : "", layout.prefix, whole,
                       fraction.empty() ? "" : ".", fraction, layout.suffix);
}

// "#,##0.0#" gives the places "###0.0#": one whole digit at least, one to two decimals, and
// grouping because a comma was removed. 1234.567 is then "1,234.57".
std::string WritePicture(const Value& number, std::string_view picture) {
    // A point may begin the places but not end them, so in "0." it belongs to the suffix and is
    // written as text.
    const size_t first = picture.find_first_of("0#."), last = picture.find_last_of("0#");
    if (last == std::string_view::npos) return std::string(picture);

    const std::string places = Replace(picture.substr(first, last + 1 - first), ",", "");
    const size_t point = std::min(places.find('.'), places.size());
    const std::string fraction = places.substr(std::min(point + 1, places.size()));
    return Write(number, {.leastWholeDigits = point - std::min(places.find('0'), point),
                          .leastDecimals = fraction.find_last_of('0') + 1,
                          .mostDecimals = fraction.size(),
                          .isGrouped = places.size() < last + 1 - first,
                          .prefix = picture.substr(0, first),
                          .suffix = picture.substr(last + 1)});
}

/// A number rounded to `decimals` + 1 significant digits: those digits, and the power of ten of the first.
struct Significant {
    Significant(const Value& number, size_t decimals) {
        Digits decimal(number);
        const size_t first = decimal.digits.find_first_not_of('0');
        isZero = first == std::string::npos;
        isNegative = decimal.isNegative && !isZero;
        // The power of ten is taken before rounding: 0.00123 has the digits "000123", the point 1
        // and its first other digit at 3, which gives 1 - 3 - 1 = -3.
        exponent = isZero ? 0 : decimal.point - static_cast<int>(first) - 1;
        decimal.digits = isZero ? "0" : decimal.digits.substr(first);
        decimal.point = 1;
        decimal.Round(decimals);
        // Rounding leaves a zero in front, which a carry out of the first digit has made a one.
        if (decimal.digits[0] == '1') {
            // 9.96 to one decimal rounds to "100", so the power grows by one and the last zero
            // goes, leaving "10" for 1.0E+1.
            ++exponent;
            decimal.digits.pop_back();
        } else {
            decimal.digits.erase(0, 1);
        }
        digits = std::move(decimal.digits);
    }

    std::string digits;
    int exponent;
    bool isNegative, isZero;
};

std::string WritePowerOfTen(int exponent, char letter, size_t leastDigits) {
    return fmt::format("{}{}{}", letter, exponent < 0 ? '-' : '+',
                       PadLeft(std::to_string(std::abs(exponent)), leastDigits, '0'));
}

/// One digit before the point, `decimals` behind it and the power of ten: "1.050E+003".
std::string WriteExponential(const Value& number, size_t decimals, char letter) {
    const Significant rounded(number, decimals);
    return fmt::format("{}{}{}{}{}", rounded.isNegative ? "-" : "", rounded.digits[0], decimals ? "." : "",
                       std::string_view(rounded.digits).substr(1),
                       WritePowerOfTen(rounded.exponent, letter, ExponentDigits));
}

/// At most `precision` significant digits, without trailing zeros: plainly while the power of ten lies from -4 to one
/// below the precision, and else as "1.23E+03".
std::string WriteGeneral(const Value& number, size_t precision, char letter) {
    // The precision must be at least 1, or the subtraction wraps; `WriteByLetter` answers a count
    // of zero itself.
    const Significant rounded(number, precision - 1);
    const size_t last = rounded.digits.find_last_not_of('0');
    std::string digits = rounded.digits.substr(0, last == std::string::npos ? 1 : last + 1);
    const int exponent = rounded.exponent;
    const std::string_view sign = rounded.isNegative ? "-" : "";
    if (exponent < GeneralLeastExponent || exponent >= static_cast<int>(precision)) {
        const std::string_view rest = std::string_view(digits).substr(1);
        return fmt::format("{}{}{}{}{}", sign, digits[0], rest.empty() ? "" : ".", rest,
                           WritePowerOfTen(exponent, letter, GeneralExponentDigits));
    }
    // 0.00123 has the digits "123" and the power -3, so they are padded to 3 + 3 - 1 = 5 places:
    // "0.00123".
    if (exponent < 0) return fmt::format("{}0.{}", sign, PadLeft(digits, digits.size() - exponent - 1, '0'));
    const auto point = static_cast<size_t>(exponent) + 1;
    if (digits.size() > point) digits.insert(point, 1, '.');
    // Restores whole-number zeros that were trimmed as trailing: 1200 is "12" here and is padded
    // back to four digits. Text with a point is already longer.
    return fmt::format("{}{}", sign, PadRight(digits, point, '0'));
}

/// The invariant culture's currency: the general currency sign, and brackets for a loss.
std::string WriteCurrency(const Value& number, size_t decimals) {
    const std::string text = Write(number, {1, decimals, decimals, true, CurrencySign});
    // `Write` puts the minus before the currency sign, so dropping one character turns "-¤5.00"
    // into "(¤5.00)".
    return text.starts_with('-') ? fmt::format("({})", std::string_view(text).substr(1)) : text;
}

/// The shortest of the plain text form and the full precision that reads back as the same number.
std::string WriteRoundTrip(const Value& number) {
    const std::string plain = number.ToString();
    if (const auto* single = number.If<float>()) {
        if (TryParse<float>(plain) == *single) return plain;
        return ToUpper(fmt::format("{:.{}G}", *single, FloatRoundTripDigits));
    }
    const auto* full = number.If<double>();
    if (!full || TryParse<double>(plain) == *full) return plain;
    return ToUpper(fmt::format("{:.{}G}", *full, DoubleRoundTripDigits));
}

std::string WriteHexadecimal(const Value& number, size_t leastDigits) {
    // A 32-bit integer goes through its own unsigned type, so -1 is "ffffffff" and not sixteen
    // digits.
    const std::uint64_t bits = number.If<int>() ? static_cast<std::uint32_t>(number.To<int>())
                                                : static_cast<std::uint64_t>(number.To<std::int64_t>());
    return PadLeft(fmt::format("{:x}", bits), leastDigits, '0');
}

/// Integers, and whole numbers within the 64-bit range: a script's 64-bit integer reaches the client as a number.
bool IsWhole(const Value& number) {
    // Integers are accepted by type, since the largest 64-bit ones round up to 2^63 as a double
    // and would fail the bound below.
    if (number.If<std::int32_t>() || number.If<std::int64_t>()) return true;
    const double value = number.To<double>();
    return std::trunc(value) == value && value >= Int64Least && value < Int64Bound;
}

std::string WriteByLetter(const Value& number, char letter, std::optional<int> count) {
    const bool isInteger = IsWhole(number);
    const size_t decimals = count.value_or(DefaultDecimals), digits = std::max(count.value_or(1), 1);
    switch (ToUpper({&letter, 1})[0]) {
        case 'G':
            if (count.value_or(0) <= 0) return number.ToString();
            return WriteGeneral(number, *count, letter == 'g' ? 'e' : 'E');
        case 'F': return Write(number, {1, decimals, decimals});
        case 'N': return Write(number, {1, decimals, decimals, true});
        case 'P': return Write(number, {1, decimals, decimals, true, "", "%"});
        case 'C': return WriteCurrency(number, decimals);
        case 'E': return WriteExponential(number, count.value_or(ExponentialDecimals), letter == 'e' ? 'e' : 'E');
        case 'R': return WriteRoundTrip(number);
        case 'D':
            if (isInteger) return Write(number, {digits});
            break;
        case 'X':
            if (!isInteger) break;
            return letter == 'X' ? ToUpper(WriteHexadecimal(number, digits)) : WriteHexadecimal(number, digits);
    }
    // Reached by letters that have no case, and by D and X for a number with a fraction or outside
    // the 64-bit range.
    throw Error("the pattern \"{}\" cannot write {}", letter, number.ToString());
}

bool IsLetterPattern(std::string_view pattern) {
    // The pattern must not be empty. Counts end at two digits; anything longer is read as a
    // picture.
    const char letter = ToUpper(pattern)[0];
    return letter >= 'A' && letter <= 'Z' && pattern.size() <= 3 && std::ranges::all_of(pattern.substr(1), IsDigit);
}

}  // namespace

std::string FormatNumber(const Value& number, std::string_view pattern) {
    if (pattern.empty() || !std::isfinite(number.To<double>())) return number.ToString();
    if (IsLetterPattern(pattern)) return WriteByLetter(number, pattern[0], TryParse<int>(pattern.substr(1)));
    return WritePicture(number, pattern);
}

}  // namespace Engine
