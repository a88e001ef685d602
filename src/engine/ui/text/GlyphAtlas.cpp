/*
 * Packs glyph pictures into one square texture, in shelves from left to right. When there is no
 * room the atlas starts again empty, at twice the side up to the limit, and the glyphs must be
 * added anew.
 */
#include "engine/ui/text/GlyphAtlas.h"

#include <algorithm>

#include "engine/core/Lasting.h"

namespace Engine {
namespace {

constexpr int FirstSide = 512;
constexpr int LongestSide = 4096;

/// Clear texels between glyphs keep filtering from bleeding one into the next.
constexpr int Gap = 1;

}  // namespace

GlyphAtlas::GlyphAtlas() {
    Restart(FirstSide);
}

GlyphAtlas& GlyphAtlas::Get() {
    return Lasting<GlyphAtlas>();
}

Rect GlyphAtlas::Add(PixelSize size, std::span<const std::uint8_t> coverage) {
    // Whatever passes fits an empty texture of the first side, so the loop below ends.
    if (std::max(size.x, size.y) + 2 * Gap > FirstSide) return {};
    if (!Alive(_texture)) Restart(FirstSide);
    while (!MakeRoom(size)) Restart(std::min(2 * _texture->GetSize().x, LongestSide));

    const PixelSize corner = _cursor;
    Bitmap& bitmap = _texture->EditRows(corner.y, size.y);
    // Turns the picture over: the first row of coverage goes to the highest y.
    for (int y = 0; y < size.y; ++y)
        for (int x = 0; x < size.x; ++x)
            bitmap.At(corner.x + x, corner.y + size.y - 1 - y) = {255, 255, 255, coverage[y * size.x + x]};
    _cursor.x += size.x + Gap;
    _shelfHeight = std::max(_shelfHeight, size.y);

    const Vector2 side = bitmap.GetSize();
    return Rect::Between(Vector2(corner) / side, Vector2(corner + size) / side);
}

bool GlyphAtlas::MakeRoom(PixelSize size) {
    const int side = _texture->GetSize().x;
    // Starts a new shelf above the tallest glyph of the last.
    if (_cursor.x + size.x + Gap > side) {
        _cursor = {Gap, _cursor.y + _shelfHeight + Gap};
        _shelfHeight = 0;
    }
    return _cursor.y + size.y + Gap <= side;
}

void GlyphAtlas::Restart(int side) {
    _texture = Make<PictureTexture>(Bitmap({side, side}));
    _cursor = {Gap, Gap};
    _shelfHeight = 0;
    // Outdates all places handed out before, and does so before listeners hear of the restart.
    ++_generation;
    onRestart();
}

}  // namespace Engine
