#pragma once

#include <cstdint>
#include <span>

#include "engine/core/Delegate.h"
#include "engine/core/Rect.h"
#include "engine/graphics/PictureTexture.h"

namespace Engine {

/// The one texture that holds the drawn glyphs of every font, so that all text shares a draw call. Its lower-left texel
/// is always clear.
///
/// When it is full it starts afresh, larger if it can, and every place handed out before is void.
class GlyphAtlas {
public:
    GlyphAtlas();

    static GlyphAtlas& Get();

    const Ref<PictureTexture>& GetTexture() const { return _texture; }

    /// Counts the fresh starts.
    int GetGeneration() const { return _generation; }

    /// Stores a glyph's coverage, in rows from the top down, and gives its texture coordinates.
    Rect Add(PixelSize size, std::span<const std::uint8_t> coverage);

    Action onRestart;

private:
    bool MakeRoom(PixelSize size);
    void Restart(int side);

    Ref<PictureTexture> _texture;
    PixelSize _cursor;
    int _shelfHeight = 0;
    int _generation = 0;
};

}  // namespace Engine
