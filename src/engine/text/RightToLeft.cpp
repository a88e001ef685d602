#include "engine/text/RightToLeft.h"

#include <unicode/ubidi.h>
#include <unicode/uchar.h>
#include <unicode/ushape.h>

#include <algorithm>

#include "engine/text/IcuStatus.h"
#include "engine/text/Strings.h"
#include "engine/text/Unicode.h"

namespace Engine {
namespace {

constexpr UBiDiLevel RightToLeftLevel = 1;

bool IsRightToLeft(char16_t unit) {
    const UCharDirection direction = u_charDirection(unit);
    return direction == U_RIGHT_TO_LEFT || direction == U_RIGHT_TO_LEFT_ARABIC;
}

/// ICU gives the marks two presentation forms each, which take up room; the plain marks sit on their letter.
char16_t AsCombiningMark(char16_t unit) {
    constexpr char16_t FirstForm = 0xfe70, LastForm = 0xfe7f, FirstMark = 0x064b;
    return unit >= FirstForm && unit <= LastForm ? static_cast<char16_t>(FirstMark + (unit - FirstForm) / 2) : unit;
}

std::string ShapeLine(std::string_view line) {
    const std::u16string logical = ToUtf16(line, IllFormed::Replace);
    if (std::ranges::none_of(logical, IsRightToLeft)) return std::string(line);

    IcuStatus status;
    const auto capacity = static_cast<std::int32_t>(logical.size());
    std::u16string joined(capacity, 0), visual(capacity, 0);
    const std::int32_t length =
        u_shapeArabic(logical.data(), capacity, joined.data(), capacity, U_SHAPE_LETTERS_SHAPE, status);
    std::ranges::transform(joined, joined.begin(), AsCombiningMark);

    const icu::LocalUBiDiPointer bidi(ubidi_open());
    ubidi_setPara(bidi.getAlias(), joined.data(), length, RightToLeftLevel, nullptr, status);
    constexpr std::uint16_t Options = UBIDI_KEEP_BASE_COMBINING | UBIDI_DO_MIRRORING | UBIDI_REMOVE_BIDI_CONTROLS;
    visual.resize(ubidi_writeReordered(bidi.getAlias(), visual.data(), capacity, Options, status));
    status.Check("shaping right-to-left text");
    return ToUtf8(visual, IllFormed::Replace);
}

}  // namespace

std::string ShapeRightToLeft(std::string_view text) {
    if (IsAscii(text)) return std::string(text);
    std::vector<std::string> lines;
    for (const std::string_view line : Split(text, '\n')) lines.push_back(ShapeLine(line));
    return Join(lines, "\n");
}

}  // namespace Engine
