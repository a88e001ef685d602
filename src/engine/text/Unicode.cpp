/*
 * Converts text between UTF-8 and UTF-16 and reads it one character at a time, with ICU's macros.
 * Two overloads decode one code point and give a negative number for an ill-formed sequence; the
 * template over them turns that into U+FFFD or an Error, as the caller asks. The other functions
 * loop with an index that the decoding moves forward, and it must be below the text's size at each
 * call.
 */
#include "engine/text/Unicode.h"

#include <unicode/utf16.h>
#include <unicode/utf8.h>

#include <algorithm>

#include "engine/core/Error.h"

namespace Engine {
namespace {

constexpr UChar32 Replacement = 0xfffd;
constexpr UChar32 Invalid = -1;

UChar32 Decode(std::string_view text, size_t& index) {
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data() + index);
    // At most four bytes are offered, so the count fits an int however long the text is.
    const auto available = static_cast<int>(std::min<size_t>(text.size() - index, U8_MAX_LENGTH));
    int used = 0;
    UChar32 character = 0;
    U8_NEXT(bytes, used, available, character);
    index += used;
    return character;
}

UChar32 Decode(std::u16string_view text, size_t& index) {
    UChar32 character = 0;
    U16_NEXT(text, index, text.size(), character);
    // U16_NEXT hands back a lone surrogate as it stands; this makes it negative, as in the UTF-8
    // overload.
    return U_IS_SURROGATE(character) ? Invalid : character;
}

template <class View>
char32_t Decode(View text, size_t& index, IllFormed handling) {
    // Decoding moves the index, so the error needs the place where the bad sequence began.
    const size_t start = index;
    const UChar32 character = Decode(text, index);
    if (character >= 0) return character;
    if (handling == IllFormed::Replace) return Replacement;
    throw Error("invalid UTF-{} at offset {}", 8 * sizeof text[0], start);
}

}  // namespace

std::u16string ToUtf16(std::string_view text, IllFormed handling) {
    // One unit per byte is always room enough for the unchecked append: up to three bytes give one
    // unit, and four give two. An ill-formed sequence takes at least one byte and gives one unit.
    std::u16string units(text.size(), 0);
    size_t length = 0;
    for (size_t index = 0; index < text.size();) {
        const char32_t character = Decode(text, index, handling);
        U16_APPEND_UNSAFE(units, length, character);
    }
    units.resize(length);
    return units;
}

std::string ToUtf8(std::u16string_view text, IllFormed handling) {
    std::string bytes;
    bytes.reserve(text.size());
    for (size_t index = 0; index < text.size();) AppendUtf8(bytes, Decode(text, index, handling));
    return bytes;
}

void AppendUtf8(std::string& text, char32_t character) {
    // The unsafe append checks nothing, so a number that UTF-8 cannot hold is replaced first.
    if (character > 0x10ffff || U_IS_SURROGATE(character)) character = Replacement;
    std::uint8_t bytes[U8_MAX_LENGTH];
    size_t length = 0;
    U8_APPEND_UNSAFE(bytes, length, character);
    text.append(reinterpret_cast<const char*>(bytes), length);
}

bool IsAscii(std::string_view text) {
    return std::ranges::all_of(text, [](char byte) { return U8_IS_SINGLE(byte); });
}

bool IsValidUtf8(std::string_view text) {
    // Looks at the raw result, since U+FFFD may also stand in the text as a valid character.
    for (size_t index = 0; index < text.size();)
        if (Decode(text, index) < 0) return false;
    return true;
}

std::string ToValidUtf8(std::string_view text) {
    return IsValidUtf8(text) ? std::string(text) : ToUtf8(ToUtf16(text, IllFormed::Replace));
}

size_t Utf16Length(std::string_view text) {
    size_t length = 0;
    for (size_t index = 0; index < text.size();) length += U16_LENGTH(NextCharacter(text, index));
    return length;
}

char32_t NextCharacter(std::u16string_view text, size_t& index) {
    return Decode(text, index, IllFormed::Replace);
}

char32_t NextCharacter(std::string_view text, size_t& index) {
    return Decode(text, index, IllFormed::Replace);
}

}  // namespace Engine
