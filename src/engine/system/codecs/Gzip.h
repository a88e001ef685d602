#pragma once

#include <cstdint>

#include "engine/system/Streams.h"

namespace Engine {

/// The gzip format. The same input gives the same bytes.
class Gzip {
public:
    static void Compress(const ByteSource& source, const ByteSink& sink);
    static Bytes Compress(ByteSpan bytes);

    /// Throws when the stream is damaged or cut, and before more than `limit` bytes have come out of it.
    static void Decompress(const ByteSource& source, const ByteSink& sink, std::uint64_t limit);
    static Bytes Decompress(ByteSpan bytes, std::uint64_t limit);
};

}  // namespace Engine
