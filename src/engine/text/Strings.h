#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

// Everyday operations on UTF-8 text. None depends on the locale, and none fails on ill-formed bytes: they pass through.
namespace Engine {

std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);

/// Without the white space, of any script, at its ends.
std::string_view Trim(std::string_view text);

/// Empty pieces are kept, so there is always at least one. The pieces are views of `text`.
std::vector<std::string_view> Split(std::string_view text, std::string_view separator);
std::vector<std::string_view> Split(std::string_view text, char separator);

std::string Join(std::span<const std::string> pieces, std::string_view separator);

/// Every occurrence, in one pass from left to right.
std::string Replace(std::string_view text, std::string_view from, std::string_view to);

/// To `width` 16-bit units.
std::string PadLeft(std::string_view text, std::size_t width, char filler = ' ');
std::string PadRight(std::string_view text, std::size_t width, char filler = ' ');

constexpr bool IsDigit(char32_t character) {
    return character >= '0' && character <= '9';
}

}  // namespace Engine
