#pragma once

#include <memory>
#include <unordered_map>

#include "engine/core/Bytes.h"
#include "engine/core/EngineObject.h"
#include "engine/core/Enumeration.h"
#include "engine/core/Rect.h"

namespace Engine {

enum class FontStyle { Normal = 0, Bold = 1, Italic = 2, BoldAndItalic = Bold | Italic };
std::span<const EnumEntry> EnumEntries(FontStyle);

/// A scalable typeface. Sizes and measures are pixels.
class Font final : public EngineObject {
public:
    /// Larger letters are drawn at this size and scaled up.
    static constexpr int LargestSize = 256;

    /// One character of one font at one size and style. It lasts as long as its font.
    struct Glyph {
        Font* font;
        unsigned index;
        int size;
        bool isThickened;
        bool isSlanted;
        float advance = 0;

        /// From the pen's place on the base line, and in the atlas: set by `Draw`.
        Rect box;
        Rect uv;
        int atlasGeneration = 0;
    };

    struct Extent {
        float ascent;
        float descent;
    };

    /// Throws when the file is no scalable font.
    explicit Font(Bytes file);
    ~Font() override;

    /// The built-in "Fonts/Default", unless another was set; null when there is neither.
    static const Ref<Font>& GetDefault();
    static void SetDefault(Ref<Font> font);

    /// Above and below the base line.
    Extent GetExtent(int size) const;

    /// From the first of this font and its fallbacks that has the character, or else this font's sign for "missing".
    Glyph& GetGlyph(char32_t character, int size, FontStyle style);

    /// What to add to the advance of `left`.
    static float GetKerning(const Glyph& left, const Glyph& right);

    /// Puts the glyph into the atlas, unless it is there.
    static void Draw(Glyph& glyph);

    void ListFields(FieldList& fields) override;

    Ref<Font> fallback;

    /// Without one, bold letters are thickened.
    Ref<Font> bold;

private:
    class Face;

    Glyph* FindGlyph(char32_t character, int size, FontStyle style);
    Glyph& GetOwnGlyph(unsigned index, int size, FontStyle style);

    std::unique_ptr<Face> _face;
    std::unordered_map<std::uint64_t, Glyph> _glyphs;
};

}  // namespace Engine
