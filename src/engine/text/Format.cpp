/*
 * Expands a format in one pass over a shrinking view: the text before each brace is copied, a
 * doubled brace becomes a single one, and what stands between a pair is parsed, checked, written
 * by the value's own formatter and padded. A fault in any placeholder throws, so no half-filled
 * text is returned.
 */
#include "engine/text/Format.h"

#include "engine/core/Error.h"
#include "engine/text/DateTime.h"
#include "engine/text/NumberPattern.h"
#include "engine/text/Parse.h"
#include "engine/text/Strings.h"

namespace Engine {
namespace {

// Bounds what a format can make the padding allocate, and keeps the negation of the width from
// overflowing.
constexpr int WidestField = 10'000;

// The client logs these through a formatter of its own, so they quote no part of the format.
[[noreturn]] void ThrowMalformed() {
    throw Error("the format has a stray brace or a malformed placeholder");
}

std::string Write(const Value& value, std::string_view pattern) {
    if (value.AsNumber()) return FormatNumber(value, pattern);
    const DateTime* time = pattern.empty() ? nullptr : value.If<DateTime>();
    return time ? time->Format(pattern) : value.ToString();
}

/// `placeholder` is what stands between the braces.
std::string Fill(std::string_view placeholder, std::span<const Value> arguments) {
    const size_t colon = placeholder.find(':');
    const auto numbers = Split(placeholder.substr(0, colon), ',');
    const auto index = TryParse<int>(numbers[0]);
    const auto width = numbers.size() == 1 ? 0 : TryParse<int>(numbers[1]);
    // `TryParse` takes signs and white space, so the digit test turns away "{-1}", "{+1}" and "{
    // 1}". It runs second, since a parsed index proves that the placeholder is not empty.
    if (!index || !IsDigit(placeholder[0]) || numbers.size() > 2) ThrowMalformed();
    if (!width || *width < -WidestField || *width > WidestField) ThrowMalformed();
    if (*index >= std::ssize(arguments))
        throw Error("the format asks for argument {}, but has {}", *index, arguments.size());

    const std::string text =
        Write(arguments[*index], colon == std::string_view::npos ? "" : placeholder.substr(colon + 1));
    return *width < 0 ? PadRight(text, -*width) : PadLeft(text, *width);
}

}  // namespace

std::string Format(std::string_view format, std::span<const Value> arguments) {
    std::string text;
    for (size_t brace = 0; (brace = format.find_first_of("{}")) != std::string_view::npos;) {
        text += format.substr(0, brace);
        format.remove_prefix(brace);
        // Doubled braces are tested before placeholders: "{{0}}" becomes "{0}" and asks for no
        // argument.
        if (format.starts_with("{{") || format.starts_with("}}")) {
            text += format[0];
            format.remove_prefix(2);
            continue;
        }
        const size_t close = format.find('}');
        if (close == 0 || close == std::string_view::npos) ThrowMalformed();
        text += Fill(format.substr(1, close - 1), arguments);
        format.remove_prefix(close + 1);
    }
    return text += format;
}

}  // namespace Engine
