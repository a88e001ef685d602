/*
 * Packs and unpacks the ".lzma" format with liblzma. Both directions share `Run`, which opens a
 * coder and steps a `CodecPump` until the stream ends; compression puts a sink in between that
 * writes the real size into the header.
 */
#include "engine/system/codecs/Lzma.h"

#include <lzma.h>

#include "engine/core/ScopeExit.h"
#include "engine/system/codecs/CodecPump.h"

namespace Engine {
namespace {

constexpr size_t PropertiesSize = 5;
constexpr size_t HeaderSize = PropertiesSize + sizeof(std::uint64_t);

/// The header asks for a dictionary of any size; the strongest preset needs 64 MiB.
constexpr std::uint64_t MemoryLimit = 256 << 20;

/// Codes the whole source; gives the count of bytes read.
template <class Open>
std::uint64_t Run(Open open, const ByteSource& source, const ByteSink& sink, std::uint64_t limit) {
    lzma_stream stream = LZMA_STREAM_INIT;
    const ScopeExit end([&] { lzma_end(&stream); });
    CodecPump pump(stream, source, sink, limit);

    lzma_ret result = open(&stream);
    // A failed `open` skips the loop and ends in the throw below.
    while (result == LZMA_OK)
        result = pump.Step([&](bool isLast) { return lzma_code(&stream, isLast ? LZMA_FINISH : LZMA_RUN); });
    if (result != LZMA_STREAM_END) throw Error("the LZMA stream is {}", result == LZMA_BUF_ERROR ? "cut" : "damaged");
    return stream.total_in;
}

}  // namespace

void Lzma::Compress(const ByteSource& source, std::uint64_t size, const ByteSink& sink) {
    lzma_options_lzma options{};
    lzma_lzma_preset(&options, LZMA_PRESET_DEFAULT);

    // liblzma leaves the size as "unknown", which not every reader takes.
    size_t position = 0;
    // Counts the output bytes, since the header may arrive split over several calls, and replaces
    // those at positions 5 to 12 with the size, lowest byte first. A size of 1000 (0x3E8) puts
    // 0xE8 at position 5, 0x03 at 6 and zeros after. Later chunks pass through uncopied.
    const ByteSink sizing = [&](ByteSpan bytes) {
        if (position >= HeaderSize) return sink(bytes);
        Bytes patched = ToBytes(bytes);
        for (std::byte& byte : patched) {
            if (position >= PropertiesSize && position < HeaderSize)
                byte = static_cast<std::byte>(size >> 8 * (position - PropertiesSize));
            ++position;
        }
        sink(patched);
    };
    const auto open = [&](lzma_stream* stream) { return lzma_alone_encoder(stream, &options); };
    // The true count is known only at the end, so when this throws, the sink has already received
    // the output with the wrong size in it.
    if (Run(open, source, sizing, UINT64_MAX) != size) throw Error("the data to compress is not {} bytes long", size);
}

void Lzma::Decompress(const ByteSource& source, const ByteSink& sink, std::uint64_t limit) {
    Run([](lzma_stream* stream) { return lzma_alone_decoder(stream, MemoryLimit); }, source, sink, limit);
}

}  // namespace Engine
