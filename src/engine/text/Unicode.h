#pragma once

#include <string>
#include <string_view>

namespace Engine {

/// What a conversion does with ill-formed input.
enum class IllFormed {
    Throw,
    /// Puts U+FFFD in its place: for text that is only to be shown.
    Replace
};

std::u16string ToUtf16(std::string_view text, IllFormed handling = IllFormed::Throw);
std::string ToUtf8(std::u16string_view text, IllFormed handling = IllFormed::Throw);

/// A surrogate, or a number beyond Unicode, is written as U+FFFD.
void AppendUtf8(std::string& text, char32_t character);

constexpr std::string_view WithoutByteOrderMark(std::string_view text) {
    constexpr std::string_view Mark = "\xEF\xBB\xBF";
    return text.substr(text.starts_with(Mark) ? Mark.size() : 0);
}

bool IsAscii(std::string_view text);
bool IsValidUtf8(std::string_view text);

/// With U+FFFD in the place of each ill-formed sequence.
std::string ToValidUtf8(std::string_view text);

/// In 16-bit units; an ill-formed sequence counts as one.
std::size_t Utf16Length(std::string_view text);

/// The character at `index`, which moves past it. A lone surrogate is U+FFFD.
char32_t NextCharacter(std::u16string_view text, std::size_t& index);

/// The character at `index`, which moves past it. An ill-formed sequence is U+FFFD.
char32_t NextCharacter(std::string_view text, std::size_t& index);

}  // namespace Engine
