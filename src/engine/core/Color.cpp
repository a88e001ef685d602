/*
 * Reads colours from text and prints them. Parse hands what follows a '#' to ParseHex, or looks
 * the whole text up in NamedColors, whose digits go through the same ParseHex. Text that fits
 * neither gives nullopt.
 */
#include "engine/core/Color.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <charconv>

namespace Engine {
namespace {

constexpr std::pair<std::string_view, std::string_view> NamedColors[] = {
    {"aqua", "00ffff"},      {"black", "000000"},   {"blue", "0000ff"},    {"brown", "a52a2a"},  {"cyan", "00ffff"},
    {"darkblue", "00008b"},  {"fuchsia", "ff00ff"}, {"gray", "808080"},    {"green", "008000"},  {"grey", "808080"},
    {"lightblue", "add8e6"}, {"lime", "00ff00"},    {"magenta", "ff00ff"}, {"maroon", "800000"}, {"navy", "000080"},
    {"olive", "808000"},     {"orange", "ffa500"},  {"purple", "800080"},  {"red", "ff0000"},    {"silver", "c0c0c0"},
    {"teal", "008080"},      {"white", "ffffff"},   {"yellow", "ffff00"},
};

std::optional<Color> ParseHex(std::string_view digits) {
    // Up to four digits means one per channel, otherwise two. Five digits give a count of 2, and
    // seven give 3 channels that cover only 6 digits, so both are refused.
    const size_t width = digits.size() <= 4 ? 1 : 2;
    const size_t count = digits.size() / width;
    if (count < 3 || count > 4 || count * width != digits.size()) return std::nullopt;

    std::array<float, 4> channels{0, 0, 0, 1};
    for (size_t i = 0; i < count; ++i) {
        const char* first = digits.data() + i * width;
        unsigned level = 0;
        // Parsing stops at the first character that is no hex digit, so "1g" ends early and is
        // refused.
        if (std::from_chars(first, first + width, level, 16).ptr != first + width) return std::nullopt;
        // A single "f" is 15 / 15 = 1, and "80" is 128 / 255, about 0.502.
        channels[i] = static_cast<float>(level) / (width == 1 ? 0xf : 0xff);
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

}  // namespace

std::optional<Color> Color::Parse(std::string_view text) {
    if (text.starts_with('#')) return ParseHex(text.substr(1));
    // Only the given letter may be upper case, so the names in the table must be lower case.
    const auto sameLetter = [](char given, char lower) { return given == lower || given == lower - 'a' + 'A'; };
    for (const auto& [name, digits] : NamedColors)
        if (std::ranges::equal(text, name, sameLetter)) return ParseHex(digits);
    return std::nullopt;
}

std::string Color::ToString() const {
    return fmt::format("RGBA({:.3f}, {:.3f}, {:.3f}, {:.3f})", r, g, b, a);
}

}  // namespace Engine
