#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/Bytes.h"
#include "engine/core/Color.h"
#include "engine/system/display/Screen.h"

namespace Engine {

/// A colour in eight bits a channel.
struct Pixel {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;

    static Pixel From(Color color);
    Color ToColor() const;
    bool operator==(const Pixel&) const = default;
};

/// Pixels in memory, in rows from the bottom up.
class Bitmap {
public:
    static constexpr int LongestSide = 8192;

    Bitmap() = default;

    /// Throws on a side outside 1 to `LongestSide`, as `CheckSize` does.
    explicit Bitmap(PixelSize size, Pixel fill = {});
    static void CheckSize(PixelSize size);

    /// Throws when the file is damaged or too large.
    static Bitmap FromPng(ByteSpan file);
    Bytes ToPng() const;

    PixelSize GetSize() const { return _size; }
    std::span<Pixel> GetPixels() { return _pixels; }
    std::span<const Pixel> GetPixels() const { return _pixels; }

    /// Throws outside the bitmap.
    Pixel& At(int x, int y) { return _pixels[IndexOf(x, y)]; }
    Pixel At(int x, int y) const { return _pixels[IndexOf(x, y)]; }

private:
    std::size_t IndexOf(int x, int y) const;
    void Flip();

    PixelSize _size;
    std::vector<Pixel> _pixels;
};

}  // namespace Engine
