#pragma once

#include <cstdint>

#include "engine/system/Streams.h"

namespace Engine {

/// The ".lzma" format: five bytes of coder properties, the size in eight, then the stream.
class Lzma {
public:
    /// `size` goes into the header; throws when the source turns out to hold another count.
    static void Compress(const ByteSource& source, std::uint64_t size, const ByteSink& sink);

    /// Throws when the stream is damaged or cut, and before more than `limit` bytes have come out of it.
    static void Decompress(const ByteSource& source, const ByteSink& sink, std::uint64_t limit);
};

}  // namespace Engine
