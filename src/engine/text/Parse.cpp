/*
 * Reads numbers and flags from text with `std::from_chars`, which ignores the locale. `Parse` is
 * built on `TryParse`, so both accept exactly the same texts and differ only in how they report a
 * failure.
 */
#include "engine/text/Parse.h"

#include <charconv>

#include "engine/core/Error.h"
#include "engine/text/Strings.h"

namespace Engine {
namespace {

template <class T>
std::optional<T> ReadNumber(std::string_view text) {
    const bool hasSign = text.starts_with('+') || text.starts_with('-');
    const std::string_view magnitude = text.substr(hasSign);

    // `from_chars` takes no plus, and more spellings of the special values than we do.
    const bool isSpecial = magnitude == "NaN" || magnitude == "Infinity";
    // Turns away "inf", "nan" and a second sign: "+-5" leaves the magnitude "-5", which starts
    // with no digit.
    if (magnitude.empty() || !(IsDigit(magnitude[0]) || magnitude[0] == '.' || isSpecial)) return std::nullopt;
    if (text.starts_with('+')) text = magnitude;

    T number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The whole text must be used, so "12px" is no number; a value out of range sets the error
    // instead of being clamped.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return number;
}

std::optional<bool> ReadFlag(std::string_view text) {
    const std::string word = ToLower(text);
    if (word != "true" && word != "false") return std::nullopt;
    return word == "true";
}

}  // namespace

template <class T>
std::optional<T> TryParse(std::string_view text) {
    if constexpr (std::is_same_v<T, bool>) {
        return ReadFlag(Trim(text));
    } else {
        return ReadNumber<T>(Trim(text));
    }
}

template <class T>
T Parse(std::string_view text) {
    if (const std::optional<T> value = TryParse<T>(text)) return *value;
    if (std::is_same_v<T, bool>) throw Error("\"{}\" is neither true nor false", text);
    throw Error("\"{}\" is not a {}-bit {}", text, 8 * sizeof(T), std::is_integral_v<T> ? "integer" : "number");
}

// The templates are defined in this source and not in the header, so a type must be listed here
// for other sources to link with it.
template std::optional<bool> TryParse(std::string_view);
template std::optional<std::int32_t> TryParse(std::string_view);
template std::optional<std::int64_t> TryParse(std::string_view);
template std::optional<float> TryParse(std::string_view);
template std::optional<double> TryParse(std::string_view);
template bool Parse(std::string_view);
template std::int32_t Parse(std::string_view);
template std::int64_t Parse(std::string_view);
template float Parse(std::string_view);
template double Parse(std::string_view);

}  // namespace Engine
