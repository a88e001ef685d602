#include "engine/text/RightToLeft.h"

#include <unicode/ubidi.h>
#include <unicode/uchar.h>
#include <unicode/ushape.h>

#include <algorithm>
#include <utility>

#include "engine/text/IcuStatus.h"
#include "engine/text/Regex.h"
#include "engine/text/Strings.h"
#include "engine/text/Unicode.h"

namespace Engine {
namespace {

constexpr UBiDiLevel RightToLeftLevel = 1;

/// Takes the place of a run that is kept: a neutral character that shaping leaves alone.
constexpr char16_t ObjectSign = 0xfffc;

bool IsRightToLeft(char16_t unit) {
    const UCharDirection direction = u_charDirection(unit);
    return direction == U_RIGHT_TO_LEFT || direction == U_RIGHT_TO_LEFT_ARABIC;
}

/// ICU gives the marks two presentation forms each, which take up room; the plain marks sit on their letter.
char16_t AsCombiningMark(char16_t unit) {
    constexpr char16_t FirstForm = 0xfe70, LastForm = 0xfe7f, FirstMark = 0x064b;
    return unit >= FirstForm && unit <= LastForm ? static_cast<char16_t>(FirstMark + (unit - FirstForm) / 2) : unit;
}

/// The line as it is seen. `signs` gets, for each object sign of the result in turn, its number among those of `line`.
std::u16string ShapeLine(std::u16string_view line, std::vector<std::size_t>& signs) {
    signs.clear();
    if (std::ranges::none_of(line, IsRightToLeft)) {
        for (std::size_t number = 0; std::cmp_less(number, std::ranges::count(line, ObjectSign)); ++number)
            signs.push_back(number);
        return std::u16string(line);
    }

    IcuStatus status;
    const auto capacity = static_cast<std::int32_t>(line.size());
    std::u16string joined(capacity, 0), visual(capacity, 0);
    const std::int32_t length =
        u_shapeArabic(line.data(), capacity, joined.data(), capacity, U_SHAPE_LETTERS_SHAPE, status);
    std::ranges::transform(joined, joined.begin(), AsCombiningMark);

    const icu::LocalUBiDiPointer bidi(ubidi_open());
    ubidi_setPara(bidi.getAlias(), joined.data(), length, RightToLeftLevel, nullptr, status);
    constexpr std::uint16_t Options = UBIDI_KEEP_BASE_COMBINING | UBIDI_DO_MIRRORING | UBIDI_REMOVE_BIDI_CONTROLS;
    visual.resize(ubidi_writeReordered(bidi.getAlias(), visual.data(), capacity, Options, status));

    // Shaping keeps the signs in their order, and writing keeps the order in which the map sees them.
    std::vector<std::int32_t> map(ubidi_getResultLength(bidi.getAlias()));
    ubidi_getVisualMap(bidi.getAlias(), map.data(), status);
    status.Check("shaping right-to-left text");
    std::vector<std::size_t> signsBefore(length + 1, 0);
    for (std::int32_t i = 0; i < length; ++i) signsBefore[i + 1] = signsBefore[i] + (joined[i] == ObjectSign);
    for (const std::int32_t logical : map)
        if (logical >= 0 && logical < length && joined[logical] == ObjectSign) signs.push_back(signsBefore[logical]);
    return visual;
}

}  // namespace

std::string ShapeRightToLeft(std::string_view text) {
    if (IsAscii(text)) return std::string(text);
    std::vector<std::string> lines;
    std::vector<std::size_t> signs;
    for (const std::string_view line : Split(text, '\n')) {
        const std::u16string units = ToUtf16(line, IllFormed::Replace);
        lines.push_back(std::ranges::none_of(units, IsRightToLeft)
                            ? std::string(line)
                            : ToUtf8(ShapeLine(units, signs), IllFormed::Replace));
    }
    return Join(lines, "\n");
}

std::string ShapeRightToLeft(std::string_view text, const Regex& kept) {
    if (IsAscii(text)) return std::string(text);
    const std::u16string logical = ToUtf16(text, IllFormed::Replace);

    // Each object sign of the marked text stands for a kept run, or for itself.
    std::u16string marked;
    std::vector<std::u16string_view> stands;
    std::size_t done = 0;
    const auto keepPlain = [&](std::size_t end) {
        const std::u16string_view plain = std::u16string_view(logical).substr(done, end - done);
        marked += plain;
        stands.insert(stands.end(), std::ranges::count(plain, ObjectSign), std::u16string_view(&ObjectSign, 1));
    };
    for (const Regex::Match& match : kept.FindAll(logical)) {
        keepPlain(match[0].index);
        marked += ObjectSign;
        stands.push_back(std::u16string_view(logical).substr(match[0].index, match[0].text.size()));
        done = match[0].End();
    }
    keepPlain(logical.size());

    std::u16string shaped;
    std::vector<std::size_t> signs;
    std::size_t firstSign = 0;
    for (std::size_t begin = 0; begin <= marked.size();) {
        const std::size_t end = std::min(marked.find(u'\n', begin), marked.size());
        const std::u16string_view line = std::u16string_view(marked).substr(begin, end - begin);
        const std::u16string visual = ShapeLine(line, signs);
        auto sign = signs.begin();
        for (const char16_t unit : visual) {
            if (unit == ObjectSign && sign != signs.end())
                shaped += stands[firstSign + *sign++];
            else
                shaped += unit;
        }
        firstSign += std::ranges::count(line, ObjectSign);
        if (end < marked.size()) shaped += u'\n';
        begin = end + 1;
    }
    return ToUtf8(shaped, IllFormed::Replace);
}

}  // namespace Engine
