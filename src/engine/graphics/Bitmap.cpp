/*
 * Converts pictures between PNG files and rows of pixels in memory. PNG stores the top row first
 * and a `Bitmap` the bottom one, so reading flips the decoded rows and writing flips a copy. Sizes
 * are checked before memory is taken for them, and `At` goes through `IndexOf`, which throws
 * outside the picture.
 */
#include "engine/graphics/Bitmap.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>
#include <memory>

#include "engine/core/Error.h"

namespace Engine {
namespace {

// Serves both as the channel count asked of the decoder and as the bytes per pixel, since each
// channel takes one byte.
constexpr int Channels = sizeof(Pixel);
constexpr float Full = 255;
constexpr std::string_view PngSignature = "\x89PNG\r\n\x1a\n";

}  // namespace

Pixel Pixel::From(Color color) {
    // Clamped first, as a level outside 0 to 255 would not fit the byte; 0.5 gives 127.5, which
    // rounds to 128.
    const auto level = [](float share) { return static_cast<std::uint8_t>(std::lround(Clamp01(share) * Full)); };
    return {level(color.r), level(color.g), level(color.b), level(color.a)};
}

Color Pixel::ToColor() const {
    return {r / Full, g / Full, b / Full, a / Full};
}

Bitmap::Bitmap(PixelSize size, Pixel fill) : _size(size) {
    CheckSize(size);
    _pixels.resize(static_cast<size_t>(size.x) * size.y, fill);
}

void Bitmap::CheckSize(PixelSize size) {
    if (std::min(size.x, size.y) < 1 || std::max(size.x, size.y) > LongestSide)
        throw Error("a picture cannot be {}x{}: each side is from 1 to {}", size.x, size.y, LongestSide);
}

Bitmap Bitmap::FromPng(ByteSpan file) {
    // The signature keeps the decoder's other formats out of reach.
    if (!AsText(file).starts_with(PngSignature) || file.size() > INT_MAX) throw Error("the picture is not a PNG file");
    const auto* bytes = reinterpret_cast<const stbi_uc*>(file.data());
    const auto length = static_cast<int>(file.size());

    PixelSize size;
    // The header alone tells the size, so an oversized picture is refused before it is decoded.
    // When even that cannot be read, the decoding below fails and reports it.
    if (stbi_info_from_memory(bytes, length, &size.x, &size.y, nullptr)) CheckSize(size);
    const std::unique_ptr<stbi_uc, void (*)(void*)> decoded(
        stbi_load_from_memory(bytes, length, &size.x, &size.y, nullptr, Channels), stbi_image_free);
    if (!decoded) throw Error("the PNG file is damaged");

    Bitmap bitmap(size);
    std::memcpy(static_cast<void*>(bitmap._pixels.data()), decoded.get(), bitmap._pixels.size() * Channels);
    bitmap.Flip();
    return bitmap;
}

Bytes Bitmap::ToPng() const {
    Bitmap topDown = *this;
    topDown.Flip();
    Bytes file;
    // Assigns rather than appends, because the library hands over the whole PNG in one call.
    const auto take = [](void* file, void* data, int size) {
        *static_cast<Bytes*>(file) = ToBytes(ByteSpan(static_cast<const std::byte*>(data), size));
    };
    if (_pixels.empty() || !stbi_write_png_to_func(take, &file, _size.x, _size.y, Channels, topDown._pixels.data(), 0))
        throw Error("the picture cannot be written as PNG");
    return file;
}

size_t Bitmap::IndexOf(int x, int y) const {
    if (x < 0 || y < 0 || x >= _size.x || y >= _size.y) throw Error("the pixel ({}, {}) is outside the picture", x, y);
    return static_cast<size_t>(y) * _size.x + x;
}

void Bitmap::Flip() {
    // Half the rows suffice: of five, 0 and 1 trade with 4 and 3, and 2 stays. The end of a row is
    // reached by pointer, since `At` would throw there.
    for (int y = 0; y < _size.y / 2; ++y) std::swap_ranges(&At(0, y), &At(0, y) + _size.x, &At(0, _size.y - 1 - y));
}

}  // namespace Engine
