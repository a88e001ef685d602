/*
 * Turns lines from reading order into the order seen from left to right. `ShapeLine` joins the
 * letters of one line and then reorders them. For text with tags, `PieceReader` first splits a
 * line into a tree of runs and spans, and `AppendSeen` writes that tree backwards, shaping the
 * runs and leaving the tags whole. Lines are handled one by one, so their own order stays, and
 * pieces are views into the caller's text, which must outlive them.
 */
#include "engine/text/RightToLeft.h"

#include <unicode/ubidi.h>
#include <unicode/uchar.h>
#include <unicode/ushape.h>

#include <algorithm>
#include <ranges>
#include <vector>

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
    // Each mark owns two neighbouring forms, and halving the distance merges them: 0xfe76 and
    // 0xfe77 both give 0x064e.
    return unit >= FirstForm && unit <= LastForm ? static_cast<char16_t>(FirstMark + (unit - FirstForm) / 2) : unit;
}

std::string ShapeLine(std::string_view line) {
    const std::u16string logical = ToUtf16(line, IllFormed::Replace);
    if (std::ranges::none_of(logical, IsRightToLeft)) return std::string(line);

    IcuStatus status;
    const auto capacity = static_cast<std::int32_t>(logical.size());
    std::u16string joined(capacity, 0), visual(capacity, 0);
    // Joining depends on a letter's neighbours in reading order, so it comes before the
    // reordering. A ligature can replace two letters, so the length may fall below the capacity.
    const std::int32_t length =
        u_shapeArabic(logical.data(), capacity, joined.data(), capacity, U_SHAPE_LETTERS_SHAPE, status);
    // Must precede the reordering, which keeps a mark behind its letter only if it is a combining
    // character, as the presentation forms are not.
    std::ranges::transform(joined, joined.begin(), AsCombiningMark);

    const icu::LocalUBiDiPointer bidi(ubidi_open());
    // ICU keeps a pointer to the joined text, which must stay unchanged until the reordered line
    // is written.
    ubidi_setPara(bidi.getAlias(), joined.data(), length, RightToLeftLevel, nullptr, status);
    // Mirroring swaps paired characters such as brackets, so that they still open towards what
    // they enclose.
    constexpr std::uint16_t Options = UBIDI_KEEP_BASE_COMBINING | UBIDI_DO_MIRRORING | UBIDI_REMOVE_BIDI_CONTROLS;
    visual.resize(ubidi_writeReordered(bidi.getAlias(), visual.data(), capacity, Options, status));
    // ICU's functions do nothing once the status has failed, so one check covers all the calls
    // above.
    status.Check("shaping right-to-left text");
    return ToUtf8(visual, IllFormed::Replace);
}

/// A run of text, a tag that stands alone, or a span: its opening tag, what it encloses and its closing tag.
struct Piece {
    std::string_view text;
    std::vector<Piece> inner;
    std::string_view closing;
    // Marks text to be shaped; tags are copied as they are.
    bool isRun = false;
};

/// "color" for "<color=red>" and for "</color>".
std::string_view TagName(std::string_view tag) {
    tag = tag.substr(tag.starts_with("</") ? 2 : 1);
    return tag.substr(0, tag.find_first_of("= \t/>"));
}

/// The spans of one line. A tag that is never closed, or closes nothing, stands alone.
class PieceReader {
public:
    std::vector<Piece> Read(std::string_view line) {
        for (std::size_t done = 0; done < line.size();) {
            std::size_t open = line.find('<', done);
            std::size_t close = open == std::string_view::npos ? open : line.find_first_of("<>", open + 1);
            // Moves to the last "<" before a ">", so in "a < b <i>" the first "<" is plain text
            // and "<i>" is the tag.
            while (close != std::string_view::npos && line[close] == '<') {
                open = close;
                close = line.find_first_of("<>", open + 1);
            }
            // No complete tag is left: the rest becomes one run, and `done` passes the end.
            if (close == std::string_view::npos) open = close = line.size();
            AddRun(line.substr(done, open - done));
            if (close < line.size()) Take(line.substr(open, close + 1 - open));
            done = close + 1;
        }
        while (_spans.size() > 1) Flatten();
        return std::move(_spans.front().inner);
    }

private:
    void AddRun(std::string_view run) {
        if (!run.empty()) _spans.back().inner.push_back({.text = run, .isRun = true});
    }

    void Take(std::string_view tag) {
        if (!tag.starts_with("</")) {
            if (tag.ends_with("/>")) return _spans.back().inner.push_back({.text = tag});
            return _spans.push_back({.text = tag});
        }
        const auto isOpener = [&](const Piece& span) { return TagName(span.text) == TagName(tag); };
        // Looks from the innermost span outwards and leaves out the first entry, which has no tag
        // for `TagName` to cut.
        const auto opener = std::find_if(_spans.rbegin(), std::prev(_spans.rend()), isOpener);
        if (opener == std::prev(_spans.rend())) return _spans.back().inner.push_back({.text = tag});
        while (!isOpener(_spans.back())) Flatten();
        Piece span = std::move(_spans.back());
        span.closing = tag;
        _spans.pop_back();
        _spans.back().inner.push_back(std::move(span));
    }

    /// The innermost span was not closed.
    void Flatten() {
        Piece span = std::move(_spans.back());
        _spans.pop_back();
        _spans.back().inner.push_back({.text = span.text});
        std::ranges::move(span.inner, std::back_inserter(_spans.back().inner));
    }

    // The open spans, outermost first. The first stands for the line itself and is never popped,
    // so `back()` is always valid. `Read` moves its content out, so a reader serves one line.
    std::vector<Piece> _spans{1};
};

bool HasRightToLeft(const std::vector<Piece>& pieces) {
    return std::ranges::any_of(pieces, [](const Piece& piece) {
        return (piece.isRun && std::ranges::any_of(ToUtf16(piece.text, IllFormed::Replace), IsRightToLeft)) ||
               HasRightToLeft(piece.inner);
    });
}

void AppendSeen(const std::vector<Piece>& pieces, std::string& seen) {
    // The order is reversed at each level, but a span's opening tag still comes first: A followed
    // by <b>B</b> becomes <b>B</b> followed by A.
    for (auto piece = pieces.rbegin(); piece != pieces.rend(); ++piece) {
        seen += piece->isRun ? ShapeLine(piece->text) : std::string(piece->text);
        AppendSeen(piece->inner, seen);
        seen += piece->closing;
    }
}

}  // namespace

std::string ShapeRightToLeftAroundTags(std::string_view text) {
    if (IsAscii(text)) return std::string(text);
    std::vector<std::string> lines;
    for (const std::string_view line : Split(text, '\n')) {
        const std::vector<Piece> pieces = PieceReader().Read(line);
        // Without this test a line that reads from left to right would have its pieces reversed
        // too.
        if (!HasRightToLeft(pieces)) {
            lines.emplace_back(line);
            continue;
        }
        AppendSeen(pieces, lines.emplace_back());
    }
    return Join(lines, "\n");
}

std::string ShapeRightToLeft(std::string_view text) {
    if (IsAscii(text)) return std::string(text);
    std::vector<std::string> lines;
    for (const std::string_view line : Split(text, '\n')) lines.push_back(ShapeLine(line));
    return Join(lines, "\n");
}

}  // namespace Engine
