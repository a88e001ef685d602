#include "resources/compress/StreamUtils.h"

#include "engine/core/ScopeExit.h"
#include "engine/system/codecs/Gzip.h"

namespace Vuxel::Compress {
namespace {

using Engine::ByteSink, Engine::ByteSource, Engine::Gzip;

void Pipe(const Ref<ByteStream>& in, const Ref<ByteStream>& out, bool isOwner, const Info::ProgressDelegate& progress,
          void (*code)(const ByteSource&, const ByteSink&)) {
    if (!in || !out) throw Error("Null Stream");
    const Engine::ScopeExit close([&] {
        if (!isOwner) return;
        in->Close();
        out->Close();
    });
    const std::int64_t length = in->GetLength();
    code(StreamUtils::ReportingSource(*in, progress), [&](ByteSpan bytes) { out->Write(bytes); });
    out->Flush();
    progress(length, length);
}

}  // namespace

void StreamUtils::Copy(const Ref<ByteStream>& source, const Ref<ByteStream>& destination, std::span<std::byte> buffer,
                       const Info::ProgressDelegate& progress) {
    ByteStream& from = Engine::Require(source, "source");
    ByteStream& to = Engine::Require(destination, "destination");
    if (!buffer.data()) Engine::ThrowMissing("buffer");
    if (buffer.size() < SmallestBuffer) throw Error("Buffer is too small");

    const std::int64_t length = from.GetLength();
    std::int64_t copied = 0;
    while (const std::size_t count = from.Read(buffer)) {
        to.Write(buffer.first(count));
        progress(length, copied += static_cast<std::int64_t>(count));
    }
    to.Flush();
    progress(length, length);
}

void StreamUtils::GzipCompress(const Ref<ByteStream>& inStream, const Ref<ByteStream>& outStream, bool isStreamOwner,
                               const Info::ProgressDelegate& progress) {
    Pipe(inStream, outStream, isStreamOwner, progress, Gzip::Compress);
}

void StreamUtils::GzipDecompress(const Ref<ByteStream>& inStream, const Ref<ByteStream>& outStream, bool isStreamOwner,
                                 const Info::ProgressDelegate& progress) {
    Pipe(inStream, outStream, isStreamOwner, progress,
         [](const ByteSource& source, const ByteSink& sink) { Gzip::Decompress(source, sink, UINT64_MAX); });
}

ByteSource StreamUtils::ReportingSource(ByteStream& stream, const Info::ProgressDelegate& progress) {
    return
        [&stream, progress, length = stream.GetLength(), done = std::int64_t{0}](std::span<std::byte> buffer) mutable {
            const std::size_t count = stream.Read(buffer);
            if (count > 0) progress(length, done += static_cast<std::int64_t>(count));
            return count;
        };
}

}  // namespace Vuxel::Compress
