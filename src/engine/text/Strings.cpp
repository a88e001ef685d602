/*
 * Text helpers for UTF-8. Case mapping and trimming go by whole characters, with a shortcut for
 * ASCII when mapping case; splitting returns views into the text it is given, which must outlive
 * them. `Replace` is a split followed by a join, and both paddings share one computation of the
 * filler.
 */
#include "engine/text/Strings.h"

#include <fmt/format.h>
#include <unicode/uchar.h>

#include "engine/text/Unicode.h"

namespace Engine {
namespace {

constexpr size_t MaxUtf8Length = 4;

bool IsContinuationByte(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0U) == 0x80U;
}

/// Character by character, so that a key never changes with its neighbours.
std::string MapCase(std::string_view text, char firstFrom, char firstTo, UChar32 (*map)(UChar32)) {
    constexpr int Letters = 26;
    std::string mapped;
    if (IsAscii(text)) {
        mapped = text;
        for (char& letter : mapped)
            if (letter >= firstFrom && letter < firstFrom + Letters) letter += firstTo - firstFrom;
        return mapped;
    }
    for (size_t index = 0; index < text.size();) {
        const size_t start = index;
        const auto character = static_cast<UChar32>(NextCharacter(text, index));
        // A character without a counterpart keeps its own bytes and is not encoded anew.
        if (map(character) == character) {
            mapped += text.substr(start, index - start);
        } else {
            AppendUtf8(mapped, map(character));
        }
    }
    return mapped;
}

std::string Filling(std::string_view text, size_t width, char filler) {
    // Widths count 16-bit units, not bytes. The minimum keeps the subtraction from wrapping: a
    // text of 5 in a width of 3 gets no filler and is not cut.
    return std::string(width - std::min(width, Utf16Length(text)), filler);
}

}  // namespace

std::string ToLower(std::string_view text) {
    return MapCase(text, 'A', 'a', u_tolower);
}

std::string ToUpper(std::string_view text) {
    return MapCase(text, 'a', 'A', u_toupper);
}

std::string_view Trim(std::string_view text) {
    // From both ends, so that trimming the rest of a long text again and again stays linear.
    size_t first = 0;
    while (first < text.size()) {
        size_t next = first;
        if (!u_isUWhiteSpace(static_cast<UChar32>(NextCharacter(text, next)))) break;
        first = next;
    }
    size_t end = text.size();
    while (end > first) {
        size_t start = end - 1;
        while (start > first && end - start < MaxUtf8Length && IsContinuationByte(text[start])) --start;
        size_t next = start;
        const auto character = static_cast<UChar32>(NextCharacter(text, next));
        // If the character read from `start` does not finish exactly at `end`, the bytes are
        // ill-formed and trimming stops.
        if (next != end || !u_isUWhiteSpace(character)) break;
        end = start;
    }
    return text.substr(first, end - first);
}

std::vector<std::string_view> Split(std::string_view text, std::string_view separator) {
    std::vector<std::string_view> pieces;
    // Neighbouring separators give empty pieces: "a,,b" is "a", "" and "b". Empty text or an empty
    // separator still gives one piece, so callers may read the first unchecked.
    for (size_t at = 0; !separator.empty() && (at = text.find(separator)) != std::string_view::npos;) {
        pieces.push_back(text.substr(0, at));
        text.remove_prefix(at + separator.size());
    }
    pieces.push_back(text);
    return pieces;
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
    return Split(text, {&separator, 1});
}

std::string Join(std::span<const std::string> pieces, std::string_view separator) {
    return fmt::to_string(fmt::join(pieces, separator));
}

std::string Replace(std::string_view text, std::string_view from, std::string_view to) {
    // Matches are taken from the left without overlap, and inserted text is not searched again:
    // "aa" to "b" turns "aaa" into "ba". An empty `from` changes nothing.
    return fmt::to_string(fmt::join(Split(text, from), to));
}

std::string PadLeft(std::string_view text, size_t width, char filler) {
    return Filling(text, width, filler).append(text);
}

std::string PadRight(std::string_view text, size_t width, char filler) {
    return std::string(text) + Filling(text, width, filler);
}

}  // namespace Engine
