/*
 * Does the copying for the memory stream and the closed check for both streams, whose `Open`
 * throws once they are closed.
 */
#include "resources/compress/ByteStream.h"

#include "engine/system/Streams.h"

namespace Vuxel::Compress {
namespace {

constexpr char ClosedMessage[] = "the stream is closed";

}  // namespace

std::size_t MemoryStream::Read(std::span<std::byte> buffer) {
    const std::size_t count = Engine::SourceOf(ByteSpan(Open()).subspan(_position))(buffer);
    _position += count;
    return count;
}

void MemoryStream::Write(ByteSpan bytes) {
    // Grows only past the end: of 10 bytes, writing 4 at position 8 gives 12, at position 2 still
    // 10.
    Open().resize(std::max(_bytes.size(), _position + bytes.size()));
    std::ranges::copy(bytes, _bytes.data() + _position);
    _position += bytes.size();
}

Bytes& MemoryStream::Open() {
    if (_isClosed) throw Error(ClosedMessage);
    return _bytes;
}

Engine::File& FileStream::Open() {
    if (!_file) throw Error(ClosedMessage);
    return *_file;
}

}  // namespace Vuxel::Compress
