/*
 * Packs and unpacks gzip data by driving zlib through a `CodecPump`, which refills the input and
 * empties the output on each step. The span overloads wrap memory as a source and a sink and use
 * the streaming ones.
 */
#include "engine/system/codecs/Gzip.h"

#include <zlib.h>

#include "engine/core/ScopeExit.h"
#include "engine/system/codecs/CodecPump.h"

namespace Engine {
namespace {

// Adding 16 to the window bits tells zlib to use the gzip header and trailer instead of its own.
constexpr int GzipWindow = MAX_WBITS + 16;
constexpr int MemoryLevel = 8;

}  // namespace

void Gzip::Compress(const ByteSource& source, const ByteSink& sink) {
    z_stream stream{};
    if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, GzipWindow, MemoryLevel, Z_DEFAULT_STRATEGY) != Z_OK)
        throw std::bad_alloc();
    const ScopeExit end([&] { deflateEnd(&stream); });

    CodecPump pump(stream, source, sink);
    // Once the source is drained, each further step passes `Z_FINISH`, until zlib has written out
    // all it still holds.
    const auto code = [&](bool isLast) { return deflate(&stream, isLast ? Z_FINISH : Z_NO_FLUSH); };
    while (pump.Step(code) != Z_STREAM_END) continue;
}

Bytes Gzip::Compress(ByteSpan bytes) {
    Bytes packed;
    Compress(SourceOf(bytes), SinkInto(packed));
    return packed;
}

void Gzip::Decompress(const ByteSource& source, const ByteSink& sink, std::uint64_t limit) {
    z_stream stream{};
    if (inflateInit2(&stream, GzipWindow) != Z_OK) throw std::bad_alloc();
    const ScopeExit end([&] { inflateEnd(&stream); });

    CodecPump pump(stream, source, sink, limit);
    while (true) {
        const int result = pump.Step([&](bool) { return inflate(&stream, Z_NO_FLUSH); });
        if (result == Z_OK) continue;
        // With the input used up and no end reached, inflate reports `Z_BUF_ERROR` without a
        // message, hence "it is cut". Empty input ends here too.
        if (result != Z_STREAM_END)
            throw Error("the gzip stream is damaged: {}", stream.msg ? stream.msg : "it is cut");
        if (!pump.HasInput()) return;
        inflateReset(&stream);  // A gzip file may be several streams in a row.
    }
}

Bytes Gzip::Decompress(ByteSpan bytes, std::uint64_t limit) {
    Bytes unpacked;
    Decompress(SourceOf(bytes), SinkInto(unpacked), limit);
    return unpacked;
}

}  // namespace Engine
