/*
 * Keeps a bitmap together with the range of rows that the GPU does not have yet. `SetBitmap` marks
 * all rows, `EditRows` widens the range, and `Upload` sends the rows premultiplied by alpha and
 * empties it. The bitmap itself keeps its colours unmultiplied.
 */
#include "engine/graphics/PictureTexture.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <utility>

#include "engine/core/Error.h"
#include "engine/core/Lasting.h"
#include "engine/core/Type.h"

namespace Engine {
namespace {

const Registration<PictureTexture> PictureTextureRegistration;

Pixel Premultiplied(Pixel pixel) {
    // Adding 127 rounds to the nearest level: 201 at alpha 128 gives 101, where plain division
    // would give 100.
    const auto scale = [&](int level) { return static_cast<std::uint8_t>((level * pixel.a + 127) / 255); };
    return {scale(pixel.r), scale(pixel.g), scale(pixel.b), pixel.a};
}

}  // namespace

const Ref<PictureTexture>& PictureTexture::White() {
    struct Holder {
        Ref<PictureTexture> texture;
    };
    // A reference to the lasting slot, so a texture that is no longer alive is replaced for later
    // callers too.
    Ref<PictureTexture>& white = Lasting<Holder>().texture;
    if (Alive(white)) return white;
    white = Make<PictureTexture>(Bitmap({1, 1}, Pixel::From(Color::White)));
    white->SetFilter(TextureFilter::Nearest);  // A quarter of the reads, for what often covers the screen.
    return white;
}

void PictureTexture::SetBitmap(Bitmap bitmap) {
    _bitmap = std::move(bitmap);
    _size = _bitmap.GetSize();
    _firstStaleRow = 0;
    _endOfStaleRows = GetSize().y;
}

Bitmap& PictureTexture::EditRows(int first, int count) {
    // Once the pixels were dropped the bitmap is empty while `_size` still holds the picture's
    // size, which is how the loss is noticed.
    if (_bitmap.GetSize() != _size) throw Error("the picture {} kept no pixels to change", GetName());
    // One range covers all edits: rows 10 to 20 and then 5 rows from 30 make 10 to 35, with those
    // between. An empty range starts afresh at `first`, so that an old start does not widen it.
    _firstStaleRow = std::max(0, _firstStaleRow < _endOfStaleRows ? std::min(_firstStaleRow, first) : first);
    _endOfStaleRows = std::min(GetSize().y, std::max(_endOfStaleRows, first + count));
    return _bitmap;
}

bool PictureTexture::Upload() {
    // Setting the end to 0 empties the range, so the next call sends nothing unless rows were
    // marked again.
    const int first = _firstStaleRow, count = std::exchange(_endOfStaleRows, 0) - first;
    if (count <= 0) return false;

    const PixelSize size = GetSize();
    // Storage is made only when the size changes, and starts without defined contents. Only
    // `SetBitmap` changes the size, and it marks every row, so the strips below fill all of it.
    if (std::exchange(_uploadedSize, size) != size)
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    // In strips, so that a large picture is never in memory a third time.
    constexpr int StripHeight = 64;
    std::vector<Pixel> strip;
    for (int row = first; row < first + count; row += StripHeight) {
        const int height = std::min(StripHeight, first + count - row);
        strip.resize(static_cast<size_t>(height) * size.x);
        // One span runs over several rows, which needs the bitmap to store them one after another
        // without gaps.
        std::ranges::transform(std::span(&_bitmap.At(0, row), strip.size()), strip.begin(), Premultiplied);
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, row, size.x, height, GL_RGBA, GL_UNSIGNED_BYTE, strip.data());
    }
    if (_cpuCopy == CpuCopy::DroppedOnUpload) _bitmap = {};
    return true;
}

void PictureTexture::Release() {
    Texture::Release();
    SetBitmap({});
}

}  // namespace Engine
