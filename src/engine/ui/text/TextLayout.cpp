/*
 * Breaks a text into rows and places every unit, working in pixels and handing out results in the
 * rectangle's units. For a given font size, TrySize measures cells, finds where lines may break
 * and takes rows until the text is used up. The constructor settles on a size, and Place then
 * fixes the pens, lines and spans from the rows of the last trial. BuildVertices needs only the
 * placed cells, and draws their glyphs into the shared atlas.
 */
#include "engine/ui/text/TextLayout.h"

#include <algorithm>

#include "engine/core/FieldList.h"
#include "engine/text/LineBreaks.h"
#include "engine/text/Unicode.h"
#include "engine/ui/text/GlyphAtlas.h"

namespace Engine {
namespace {

using Role = StyledUnit::Role;

/// A rectangle that was sized to the text must hold it, whatever the rounding.
constexpr float Slack = 0.01f;
constexpr int LargestPixelSize = 10'000;
// A tab is simply this many spaces wide, wherever it stands in the line; there are no tab stops.
constexpr float SpacesPerTab = 4;

/// Control characters and the marks that only steer direction, joining or variants.
bool IsInvisible(char32_t character) {
    return character < ' ' || (character >= 0x200b && character <= 0x200f) ||
           (character >= 0xfe00 && character <= 0xfe0f) || character == 0xfeff;
}

}  // namespace

void TextSettings::ListFields(FieldList& fields) {
    fields.Add("font", font).Add("fontSize", fontSize).Add("fontStyle", fontStyle).Add("alignment", alignment);
    fields.Add("lineSpacing", lineSpacing).Add("richText", richText).Add("wraps", wraps).Add("truncates", truncates);
    fields.Add("bestFit", bestFit).Add("minFontSize", minFontSize);
}

// Tries the full size first, and without best fit keeps it even if it overflows. Otherwise it
// halves the range: `tooLarge` has failed, and `fitting` has passed or is the minimum. From 10 to
// 14 it tries 12, and if that fits 13; if that fails, 12 is taken.
TextLayout::TextLayout(std::u16string_view text, const TextSettings& settings, const Rect& bounds, float pixelsPerUnit,
                       Color color)
    : _settings(settings),
      _bounds(Rect::Between(bounds.Min() * pixelsPerUnit, bounds.Max() * pixelsPerUnit)),
      _pixelsPerUnit(pixelsPerUnit) {
    if (!Alive(_settings.font)) _settings.font = Font::GetDefault();
    // Without a font there are no cells, lines or spans, and BuildVertices gives nothing.
    if (!_settings.font) return;

    const int largest = std::clamp(settings.fontSize, 1, LargestPixelSize);
    if (!TrySize(text, largest, color) && settings.bestFit) {
        int fitting = std::clamp(settings.minFontSize, 1, largest);
        for (int tooLarge = largest; tooLarge - fitting > 1;) {
            const int middle = (fitting + tooLarge) / 2;
            (TrySize(text, middle, color) ? fitting : tooLarge) = middle;
        }
        // The last trial may have been one that failed, and Place uses whatever rows and cells are
        // left, so the chosen size is laid out again. The minimum is used even if it does not fit.
        TrySize(text, fitting, color);
    }
    Place();
}

std::vector<FlatVertex> TextLayout::BuildVertices() const {
    // As many cells as spans: the shown units and one more for the end.
    const std::span shown(_cells.data(), _spans.size());

    // When the atlas starts afresh halfway, the glyphs before that are drawn again.
    const auto drawAll = [&] {
        const int generation = GlyphAtlas::Get().GetGeneration();
        for (const Cell& cell : shown)
            if (cell.glyph) Font::Draw(*cell.glyph);
        return generation == GlyphAtlas::Get().GetGeneration();
    };
    // The passes are limited, as a text whose glyphs do not fit in the atlas together would
    // restart it again and again.
    for (int attempt = 0; attempt < 4 && !drawAll(); ++attempt) continue;

    std::vector<FlatVertex> vertices;
    vertices.reserve(4 * shown.size());
    for (const Cell& cell : shown) {
        // When rows were left out, the end is the first unit of the next row and may have a glyph
        // or gap of its own, which must not show.
        const bool isEnd = &cell == &shown.back();
        Rect box, uv;
        if (cell.role == Role::Gap && !isEnd) box = {0, -cell.extent.descent, cell.advance, cell.advance};
        if (cell.glyph && !isEnd) {
            box = Rect::Between(cell.glyph->box.Min() * cell.glyphScale, cell.glyph->box.Max() * cell.glyphScale);
            uv = cell.glyph->uv;
        }
        box = Rect::Between((cell.pen + box.Min()) / _pixelsPerUnit, (cell.pen + box.Max()) / _pixelsPerUnit);
        std::ranges::copy(FlatMesh::QuadOf(box, uv, cell.color), std::back_inserter(vertices));
    }
    return vertices;
}

bool TextLayout::TrySize(std::u16string_view text, int fontSize, Color color) {
    _fontSize = fontSize;
    const StyledUnit plain{Role::Character, _settings.fontStyle, static_cast<float>(fontSize), color};
    const auto units = _settings.richText ? ReadRichText(text, plain) : std::vector(text.size(), plain);
    Measure(text, units);
    // Break places depend on the text and its tags, not on the size, so the first trial finds them
    // for all others. FindBreaks reads the cells, so Measure must come first.
    if (_settings.wraps && _mayBreakBefore.empty()) FindBreaks(text);

    _rows.clear();
    _hasSplitWord = false;
    do {
        // Runs at least once, so an empty text has a row. "a\n" gives the rows 0 to 2 and 2 to 2;
        // the second is the empty line after the break.
        _rows.push_back(TakeRow(_rows.empty() ? 0 : _rows.back().end));
    } while (_rows.back().end < text.size() || (_rows.back().begin < text.size() && text.back() == '\n'));

    _size = {std::ranges::max(_rows, {}, &Row::width).width, HeightOf(_rows.size())};
    // A split word counts as not fitting, so best fit goes on to a smaller size at which words
    // stay whole.
    return !_hasSplitWord && _size.x <= _bounds.width + Slack && _size.y <= _bounds.height + Slack;
}

// Fills one cell per unit and one for the end. Cells start out as markup without width, which is
// how the second half of a surrogate pair remains: its character is measured in the first half's
// cell.
void TextLayout::Measure(std::u16string_view text, const std::vector<StyledUnit>& units) {
    Font& font = *_settings.font;
    _cells.assign(text.size() + 1, {Role::Markup, {}});
    Cell* previous = nullptr;
    for (size_t index = 0; index < text.size();) {
        const StyledUnit& unit = units[index];
        Cell& cell = _cells[index] = {unit.role, Pixel::From(unit.color)};
        const char32_t character = NextCharacter(text, index);
        const int size = ToPixels(unit.size);
        if (unit.role == Role::Gap) {
            cell.advance = unit.size * _pixelsPerUnit;
            const float descent = font.GetExtent(ToPixels(static_cast<float>(_fontSize))).descent;
            // The gap's square stands on the descent line of the text's base size. An advance of
            // 20 with a descent of 4 gives an ascent of 16.
            cell.extent = {std::ceil(cell.advance) - descent, descent};
            previous = nullptr;
        }
        // `previous` outlives a tag, so two letters with a tag between them are still kerned.
        if (unit.role != Role::Character) continue;

        cell.endsLine = character == '\n';
        cell.isSpace = character == ' ' || character == '\t';
        if (IsInvisible(character) && !cell.isSpace) continue;
        cell.extent = font.GetExtent(size);
        cell.glyph = &font.GetGlyph(cell.isSpace ? ' ' : character, size, unit.style);
        // The font may give a glyph of another size than was asked for; box, advance and kerning
        // are scaled to make up for it.
        cell.glyphScale = static_cast<float>(size) / static_cast<float>(cell.glyph->size);
        cell.advance = cell.glyph->advance * cell.glyphScale * (character == '\t' ? SpacesPerTab : 1);
        // Kerning goes into the left cell's advance, which moves all that follows.
        if (previous) previous->advance += Font::GetKerning(*previous->glyph, *cell.glyph) * cell.glyphScale;
        previous = &cell;
    }
}

// The rules see the text without its markup. A break goes before the tags that lead up to a character.
void TextLayout::FindBreaks(std::u16string_view text) {
    constexpr char16_t ObjectSign = 0xfffc;
    std::u16string visible;
    std::vector<size_t> starts;
    for (size_t index = 0, start = 0; index < text.size(); ++index) {
        // Measure left this unit as markup, but the rules need the whole pair, so it is known by
        // the glyph in the cell before it.
        const bool isTrailSurrogate = (text[index] & 0xfc00) == 0xdc00 && index > 0 && _cells[index - 1].glyph;
        if (_cells[index].role == Role::Markup && !isTrailSurrogate) continue;
        visible += _cells[index].role == Role::Gap ? ObjectSign : text[index];
        starts.push_back(start);
        // The next visible unit's break is put here, ahead of any tags. In "a <b>c" the break
        // before "c" falls at index 2, on the tag, not at 5.
        start = _cells[index].role == Role::Gap ? text.find('>', index) + 1 : index + 1;
    }
    const std::vector<bool> breaks = FindLineBreaks(visible);
    _mayBreakBefore.assign(text.size() + 1, false);
    for (size_t i = 0; i < breaks.size(); ++i) _mayBreakBefore[starts[i]] = breaks[i];
}

// Spaces at the end of a row hang over its edge.
TextLayout::Row TextLayout::TakeRow(size_t begin) {
    const size_t length = _cells.size() - 1;
    size_t end = begin, lastBreak = begin;
    for (float x = 0; end < length && (end == begin || !_cells[end - 1].endsLine); x += _cells[end++].advance) {
        if (!_settings.wraps) continue;
        if (_mayBreakBefore[end] && x > 0) lastBreak = end;
        const Cell& cell = _cells[end];
        // At x 0 a cell is taken however wide it is, so a row that begins inside the text always
        // takes something and TrySize comes to an end.
        if (x == 0 || cell.advance == 0 || cell.isSpace || x + cell.advance <= _bounds.width + Slack) continue;
        _hasSplitWord |= lastBreak == begin;
        if (lastBreak > begin) end = lastBreak;
        break;
    }

    Row row{begin, end, 0, {}};
    float x = 0;
    bool hasCharacter = false;
    for (const Cell& cell : std::span(_cells).subspan(begin, end - begin)) {
        x += cell.advance;
        // Set only at visible cells, so inner spaces count and trailing ones do not.
        if (!cell.isSpace && cell.advance > 0) row.width = x;
        row.extent = {std::max(row.extent.ascent, cell.extent.ascent),
                      std::max(row.extent.descent, cell.extent.descent)};
        hasCharacter |= cell.glyph != nullptr;
    }
    // An empty row still needs a height, and gets that of the base size.
    if (!hasCharacter) {
        const Font::Extent plain = _settings.font->GetExtent(ToPixels(static_cast<float>(_fontSize)));
        row.extent = {std::max(row.extent.ascent, plain.ascent), plain.descent};
    }
    return row;
}

float TextLayout::HeightOf(size_t rowCount) const {
    const Font::Extent& last = _rows[rowCount - 1].extent;
    float height = last.ascent + last.descent;
    for (size_t i = 0; i + 1 < rowCount; ++i) height += StepAfter(_rows[i]);
    return height;
}

float TextLayout::StepAfter(const Row& row) const {
    return std::round((row.extent.ascent + row.extent.descent) * _settings.lineSpacing);
}

void TextLayout::Place() {
    size_t rowCount = 1;
    // `depth` is the distance from the first row's top to that of the row being tested. Counting
    // starts at one, so the first row is kept whatever its height.
    for (float depth = StepAfter(_rows[0]); rowCount < _rows.size(); depth += StepAfter(_rows[rowCount++])) {
        const Font::Extent& extent = _rows[rowCount].extent;
        if (_settings.truncates && depth + extent.ascent + extent.descent > _bounds.height + Slack) break;
    }

    const Vector2 shares = SpareShares(_settings.alignment);
    // Spare room may be negative, and the text then spills over by the same shares. With height
    // 100, text 40 and share 0.5, the top lies 30 below the upper edge; with height 0 it lies 20
    // above.
    float top = std::round(_bounds.Max().y - (_bounds.height - HeightOf(rowCount)) * shares.y);
    Vector2 pen;
    for (const Row& row : std::span(_rows).first(rowCount)) {
        pen = {std::round(_bounds.x + (_bounds.width - row.width) * shares.x), top - row.extent.ascent};
        for (Cell& cell : std::span(_cells).subspan(row.begin, row.end - row.begin)) {
            // Only the drawn place is rounded; the running pen keeps its fraction, so errors do
            // not add up along the row.
            cell.pen = {std::round(pen.x), pen.y};
            _spans.push_back({pen.x / _pixelsPerUnit, (pen.x + cell.advance) / _pixelsPerUnit});
            pen.x += cell.advance;
        }
        _lines.push_back({row.begin, row.end, top / _pixelsPerUnit, (pen.y - row.extent.descent) / _pixelsPerUnit});
        top -= StepAfter(row);
    }
    // Rows follow each other without holes, so the number of spans is the index of the first unit
    // not shown, or of the extra cell.
    _cells[_spans.size()].pen = pen;
    _spans.push_back({pen.x / _pixelsPerUnit, pen.x / _pixelsPerUnit});
}

// Adding a half rounds to the nearest pixel: 10 at a scale of 1.25 gives 13. The lower limit keeps
// a size of 0 from asking for an empty glyph.
int TextLayout::ToPixels(float size) const {
    return std::clamp(Truncate(size * _pixelsPerUnit + 0.5f), 1, LargestPixelSize);
}

}  // namespace Engine
