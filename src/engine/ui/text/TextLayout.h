#pragma once

#include <string_view>
#include <vector>

#include "engine/graphics/FlatMesh.h"
#include "engine/ui/TextAnchor.h"
#include "engine/ui/text/RichText.h"

namespace Engine {

/// Everything but the text and its rectangle that decides a layout.
struct TextSettings {
    void ListFields(FieldList& fields);
    bool operator==(const TextSettings&) const = default;

    /// None is the default font.
    Ref<Font> font;
    int fontSize = 14;
    FontStyle fontStyle = FontStyle::Normal;
    TextAnchor alignment = TextAnchor::UpperLeft;
    float lineSpacing = 1;
    bool richText = true;

    /// A line that is too long goes on below, and does not overflow.
    bool wraps = true;

    /// Lines that do not fit are left out, but never the first.
    bool truncates = true;

    /// Takes the largest size from `minFontSize` to `fontSize` at which the text fits.
    bool bestFit = false;
    int minFontSize = 10;
};

/// A text laid out in a rectangle, in that rectangle's space. Glyphs are drawn for the canvas's scale, and lie on whole
/// pixels from the origin.
class TextLayout {
public:
    struct Line {
        /// Of the text's 16-bit units; the end is past a line break.
        std::size_t begin, end;
        float top, bottom;
    };

    /// The place of one 16-bit unit in its line.
    struct Span {
        float left, right;
    };

    TextLayout(std::u16string_view text, const TextSettings& settings, const Rect& bounds, float pixelsPerUnit = 1,
               Color color = Color::White);

    /// The size that was used.
    int GetFontSize() const { return _fontSize; }

    /// What all of the text needs, also the lines that were left out.
    Vector2 GetSize() const { return _size / _pixelsPerUnit; }

    /// At least one, if there is a font. A text that ends in a line break ends in an empty line.
    const std::vector<Line>& GetLines() const { return _lines; }

    /// One for each unit that is shown, and a last one for the end of the text.
    const std::vector<Span>& GetSpans() const { return _spans; }

    /// Four for each unit that is shown, markup and all, in the order of `FlatMesh::QuadOf`, then four for the end that
    /// are not for drawing. A unit without a picture has a quad without area, and a quad tag's first unit its gap.
    /// Drawn with the texture that `GlyphAtlas` has afterwards.
    std::vector<FlatVertex> BuildVertices() const;

private:
    /// One unit, measured in pixels.
    struct Cell {
        StyledUnit::Role role;
        Pixel color;
        Font::Glyph* glyph = nullptr;
        float glyphScale = 1;
        float advance = 0;
        Font::Extent extent{};
        bool isSpace = false;
        bool endsLine = false;
        Vector2 pen;
    };

    struct Row {
        std::size_t begin, end;
        float width;
        Font::Extent extent;
    };

    /// Measures the text at that size and breaks it into rows; says whether it fits.
    bool TrySize(std::u16string_view text, int fontSize, Color color);
    void Measure(std::u16string_view text, const std::vector<StyledUnit>& units);
    void FindBreaks(std::u16string_view text);
    Row TakeRow(std::size_t begin);
    float HeightOf(std::size_t rowCount) const;
    float StepAfter(const Row& row) const;
    void Place();
    int ToPixels(float size) const;

    TextSettings _settings;
    Rect _bounds;  // In pixels.
    float _pixelsPerUnit;
    int _fontSize = 0;
    bool _hasSplitWord = false;
    Vector2 _size;
    std::vector<Cell> _cells;
    std::vector<bool> _mayBreakBefore;
    std::vector<Row> _rows;
    std::vector<Line> _lines;
    std::vector<Span> _spans;
};

}  // namespace Engine
