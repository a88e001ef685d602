#pragma once

#include "engine/system/Streams.h"
#include "resources/compress/FileChangeInfo.h"

namespace Vuxel::Compress {

/// Work on streams. Progress counts the bytes read against the input's length, and ends with both at that length.
class StreamUtils {
public:
    static constexpr std::size_t SmallestBuffer = 128;

    /// Copies the rest of `source`, a buffer at a time, and flushes.
    static void Copy(const Ref<ByteStream>& source, const Ref<ByteStream>& destination, std::span<std::byte> buffer,
                     const Info::ProgressDelegate& progress = {});

    /// With `isStreamOwner` both streams are closed afterwards, also after a failure.
    static void GzipCompress(const Ref<ByteStream>& inStream, const Ref<ByteStream>& outStream, bool isStreamOwner,
                             const Info::ProgressDelegate& progress = {});
    static void GzipDecompress(const Ref<ByteStream>& inStream, const Ref<ByteStream>& outStream, bool isStreamOwner,
                               const Info::ProgressDelegate& progress = {});

    /// Reads `stream`, which must outlive it, and reports after each piece.
    static Engine::ByteSource ReportingSource(ByteStream& stream, const Info::ProgressDelegate& progress);
};

}  // namespace Vuxel::Compress
