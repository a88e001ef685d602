/*
 * Opens scalable fonts with FreeType and turns characters into glyphs with an advance, and on
 * demand into pictures in the GlyphAtlas. GetGlyph searches the bold font, this font and the
 * fallbacks, and caches each glyph in the font that owns it. Draw is a separate step: it fills in
 * `box` and `uv`, and must run again once the atlas has restarted. All faces share the library
 * held in Fonts, and each face has one current size and one glyph slot, which the next load
 * overwrites.
 */
#include "engine/ui/text/Font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include <utility>

#include "engine/assets/AssetFormat.h"
#include "engine/assets/AssetReader.h"
#include "engine/assets/BuiltInResources.h"
#include "engine/core/Error.h"
#include "engine/core/FieldList.h"
#include "engine/core/Lasting.h"
#include "engine/core/Log.h"
#include "engine/ui/text/GlyphAtlas.h"

namespace Engine {
namespace {

const Registration<Font> FontRegistration;

/// FreeType counts 64ths of a pixel, and 65536ths in matrices and unhinted advances.
constexpr float Fine = 64;
constexpr float Finest = 65536;
// Shifts x by 0x3600 / 0x10000, about 0.21, of the height: a point 100 above the base line moves
// 21 to the right.
constexpr FT_Matrix Slant{0x10000, 0x3600, 0, 0x10000};
// One pixel at size 28, two at size 56.
constexpr float ThickeningPerSize = 1.0f / 28;

Ref<EngineObject> ReadFont(AssetReader& reader) {
    const auto font = Make<Font>(reader.ReadBytes());
    reader.ReadOptions(FieldList::Of(*font));
    return font;
}

const AssetFormat FontFormats[] = {
    {".ttf", TypeOf<Font>(), ReadFont}, {".ttc", TypeOf<Font>(), ReadFont}, {".otf", TypeOf<Font>(), ReadFont}};

struct Fonts {
    Fonts() {
        if (FT_Init_FreeType(&library) != 0) throw Error("FreeType does not start");
    }

    FT_Library library = nullptr;
    Ref<Font> byDefault;
    // Limits the warning to the first time that no default is found.
    bool hasToldOfNone = false;
};

constexpr char DefaultFont[] = "Fonts/Default";

bool Has(FontStyle style, FontStyle trait) {
    return (static_cast<int>(style) & static_cast<int>(trait)) != 0;
}

}  // namespace

class Font::Face {
public:
    explicit Face(Bytes file) : _file(std::move(file)) {
        FT_Face face = nullptr;
        FT_New_Memory_Face(Lasting<Fonts>().library, reinterpret_cast<const FT_Byte*>(_file.data()),
                           static_cast<FT_Long>(_file.size()), 0, &face);
        // Owned before the checks, so a face that is refused is still released when the
        // constructor throws. A zero `units_per_EM` is refused because GetExtent divides by it.
        _face.reset(face);
        if (!face || !FT_IS_SCALABLE(face) || face->units_per_EM == 0) throw Error("the file is no scalable font");
    }

    FT_Face Get() const { return _face.get(); }

    FT_Face At(int size) {
        // FreeType keeps the size in the face, so it is set only when it differs from the last
        // one.
        if (std::exchange(_size, size) != size) FT_Set_Pixel_Sizes(Get(), 0, size);
        return Get();
    }

    /// The glyph's outline, styled; null when it is damaged. Light hinting sharpens it without moving it sideways.
    FT_GlyphSlot Load(const Glyph& glyph) {
        // Bitmaps built into the font are passed over, since thickening and slanting work on
        // outlines.
        if (FT_Load_Glyph(At(glyph.size), glyph.index, FT_LOAD_TARGET_LIGHT | FT_LOAD_NO_BITMAP) != 0) return nullptr;
        FT_Outline& outline = _face->glyph->outline;
        if (glyph.isThickened) FT_Outline_EmboldenXY(&outline, Truncate(Thickening(glyph) * Fine), 0);
        if (glyph.isSlanted) FT_Outline_Transform(&outline, &Slant);
        return _face->glyph;
    }

    static float Thickening(const Glyph& glyph) {
        return glyph.isThickened ? static_cast<float>(glyph.size) * ThickeningPerSize : 0;
    }

private:
    // FreeType reads from these bytes for as long as the face is open. Declared before `_face`,
    // they are destroyed after it.
    Bytes _file;
    std::unique_ptr<FT_FaceRec, FT_Error (*)(FT_Face)> _face{nullptr, FT_Done_Face};
    int _size = 0;
};

std::span<const EnumEntry> EnumEntries(FontStyle) {
    using enum FontStyle;
    static constexpr EnumEntry Entries[] = {
        {"Normal", Normal}, {"Bold", Bold}, {"Italic", Italic}, {"BoldAndItalic", BoldAndItalic}};
    return Entries;
}

Font::Font(Bytes file) : _face(std::make_unique<Face>(std::move(file))) {}

Font::~Font() = default;

const Ref<Font>& Font::GetDefault() {
    Fonts& fonts = Lasting<Fonts>();
    if (!Alive(fonts.byDefault)) fonts.byDefault = BuiltInResources::Load<Font>(DefaultFont);
    // Otherwise every text that names no font shows nothing, and nothing says why.
    if (!fonts.byDefault && !std::exchange(fonts.hasToldOfNone, true))
        Log::Warning(
            fmt::format("there is no built-in font \"{}\", so texts that name no font show nothing", DefaultFont));
    return fonts.byDefault;
}

void Font::SetDefault(Ref<Font> font) {
    Lasting<Fonts>().byDefault = std::move(font);
}

Font::Extent Font::GetExtent(int size) const {
    const FT_FaceRec& face = *_face->Get();
    const float scale = static_cast<float>(size) / face.units_per_EM;
    // FreeType's descender is negative below the base line, hence the sign. With 1000 units, 800
    // and -200 at size 20 become 16 and 4.
    return {std::round(face.ascender * scale), std::round(-face.descender * scale)};
}

Font::Glyph& Font::GetGlyph(char32_t character, int size, FontStyle style) {
    size = std::clamp(size, 1, LargestSize);
    Glyph* glyph = FindGlyph(character, size, style);
    // Index 0 is a font's glyph for missing characters.
    return glyph ? *glyph : GetOwnGlyph(0, size, style);
}

float Font::GetKerning(const Glyph& left, const Glyph& right) {
    // Kerning pairs exist only within one font, and the two glyphs must share a size for the
    // result to fit both.
    if (left.font != right.font || left.size != right.size) return 0;
    FT_Vector kerning{};
    FT_Get_Kerning(left.font->_face->At(left.size), left.index, right.index, FT_KERNING_DEFAULT, &kerning);
    return static_cast<float>(kerning.x) / Fine;
}

void Font::Draw(Glyph& glyph) {
    GlyphAtlas& atlas = GlyphAtlas::Get();
    if (glyph.atlasGeneration == atlas.GetGeneration()) return;

    const FT_GlyphSlot slot = glyph.font->_face->Load(glyph);
    if (slot && FT_Render_Glyph(slot, FT_RENDER_MODE_LIGHT) == 0 && slot->bitmap.width > 0) {
        // The pitch, in bytes per row, may exceed the width. Taken as the width, it lets the rows
        // follow one another without a break, as Add reads them.
        const PixelSize size(slot->bitmap.pitch, slot->bitmap.rows);
        // The lower left corner: a top 12 above the base line and 15 rows give y = -3.
        const Vector2 corner(slot->bitmap_left, slot->bitmap_top - size.y);
        glyph.box = Rect::Between(corner, corner + Vector2(size));
        glyph.uv = atlas.Add(size, {slot->bitmap.buffer, static_cast<size_t>(size.x) * size.y});
    }
    // Read again because Add may have restarted the atlas. Blank and damaged glyphs are stamped
    // too, so they are not tried again until the next restart.
    glyph.atlasGeneration = atlas.GetGeneration();
}

void Font::ListFields(FieldList& fields) {
    fields.Add("fallback", fallback).Add("bold", bold);
}

Font::Glyph* Font::FindGlyph(char32_t character, int size, FontStyle style) {
    if (Has(style, FontStyle::Bold) && Alive(bold)) {
        // Bold is taken out of the style, or letters of the bold font would be thickened as well.
        const FontStyle rest = Has(style, FontStyle::Italic) ? FontStyle::Italic : FontStyle::Normal;
        if (Glyph* glyph = bold->FindGlyph(character, size, rest)) return glyph;
    }
    if (const unsigned index = FT_Get_Char_Index(_face->Get(), character)) return &GetOwnGlyph(index, size, style);
    return Alive(fallback) ? fallback->FindGlyph(character, size, style) : nullptr;
}

Font::Glyph& Font::GetOwnGlyph(unsigned index, int size, FontStyle style) {
    const bool isBold = Has(style, FontStyle::Bold), isItalic = Has(style, FontStyle::Italic);
    // The index fills the upper half, then come size, bold and italic. Index 5 at size 16 in bold
    // has 16 * 4 + 2 = 66 in the lower half.
    const std::uint64_t key = std::uint64_t{index} << 32 | size << 2 | isBold << 1 | isItalic;
    // References into an unordered_map survive rehashing, so glyphs already handed out stay valid
    // as more are added.
    const auto [entry, isNew] = _glyphs.try_emplace(key, Glyph{this, index, size, isBold, isItalic});
    Glyph& glyph = entry->second;
    if (const FT_GlyphSlot slot = isNew ? _face->Load(glyph) : nullptr; slot && slot->linearHoriAdvance > 0)
        glyph.advance = std::round(static_cast<float>(slot->linearHoriAdvance) / Finest + Face::Thickening(glyph));
    return glyph;
}

}  // namespace Engine
