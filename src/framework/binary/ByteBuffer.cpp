/*
 * Encodes values into a growing byte array, or decodes them from a given one. The constructor
 * fixes the mode; writes all end in `WriteRaw` and reads in `ReadUpTo`, and these two check it.
 * Values of fixed width go through `ReadRaw`, which insists on all their bytes, while texts and
 * byte arrays take `ReadUpTo` directly and may come out short. Records carry no type marks, so a
 * reader must ask for values in the order in which they were written.
 */
#include "framework/binary/ByteBuffer.h"

#include <cstring>
#include <limits>

#include "engine/text/Unicode.h"
#include "framework/binary/Converter.h"

namespace Halvane {
namespace {

// Refuses a size that the count's type cannot hold instead of letting it wrap: for 16 bits, 65,535
// passes and 65,536 throws.
template <class Count>
Count CountOf(ByteSpan bytes) {
    if (!std::in_range<Count>(bytes.size()))
        throw Error("{} bytes are more than the {} that fit", bytes.size(), std::numeric_limits<Count>::max());
    return static_cast<Count>(bytes.size());
}

}  // namespace

// An empty array still makes a reader, one that is at its end from the start; only an absent one
// makes a writer.
ByteBuffer::ByteBuffer(std::optional<Bytes> data)
    : _mode(data ? Mode::Reading : Mode::Writing), _stream(std::move(data).value_or(Bytes())) {}

template <class Number>
void ByteBuffer::Write(Number number) {
    // Copies the number as it lies in memory, so callers must have put its bytes in order already.
    WriteRaw(std::as_bytes(std::span(&number, 1)));
}

template <class Number>
Number ByteBuffer::Read() {
    Number number;
    // Copied because the bytes may lie at an address that is not aligned for `Number`.
    std::memcpy(&number, ReadRaw(sizeof number).data(), sizeof number);
    return number;
}

void ByteBuffer::WriteByte(std::uint8_t v) {
    Write(v);
}

void ByteBuffer::WriteShort(std::uint16_t v) {
    Write(Converter::GetLittleEndian(v));
}

void ByteBuffer::WriteInt(std::int32_t v) {
    Write(Converter::GetLittleEndian(v));
}

void ByteBuffer::WriteLong(std::int64_t v) {
    Write(Converter::GetLittleEndian(v));
}

void ByteBuffer::WriteFloat(float v) {
    // Reordered as an integer, because the swapped bits need not form a float that survives
    // copying. 1.0f is written as 3F 80 00 00.
    Write(Converter::GetBigEndian(std::bit_cast<std::uint32_t>(v)));
}

void ByteBuffer::WriteDouble(double v) {
    Write(Converter::GetBigEndian(std::bit_cast<std::uint64_t>(v)));
}

void ByteBuffer::WriteString(std::optional<std::string_view> v) {
    if (!v) Engine::ThrowMissing("the text to write");
    // The count is checked before anything is appended, so a text that is too long leaves the
    // stream as it was.
    WriteShort(CountOf<std::uint16_t>(AsBytes(*v)));
    WriteRaw(AsBytes(*v));
}

void ByteBuffer::WriteBytes(std::optional<ByteSpan> v) {
    if (!v) Engine::ThrowMissing("the byte array to write");
    WriteInt(CountOf<std::int32_t>(*v));
    WriteRaw(*v);
}

void ByteBuffer::WriteRaw(ByteSpan bytes) {
    RequireMode(Mode::Writing);
    _stream.insert(_stream.end(), bytes.begin(), bytes.end());
}

std::uint8_t ByteBuffer::ReadByte() {
    return Read<std::uint8_t>();
}

std::uint16_t ByteBuffer::ReadShort() {
    return Converter::GetLittleEndian(Read<std::uint16_t>());
}

std::int32_t ByteBuffer::ReadInt() {
    return Converter::GetLittleEndian(Read<std::int32_t>());
}

std::int64_t ByteBuffer::ReadLong() {
    return Converter::GetLittleEndian(Read<std::int64_t>());
}

float ByteBuffer::ReadFloat() {
    return std::bit_cast<float>(Converter::GetBigEndian(Read<std::uint32_t>()));
}

double ByteBuffer::ReadDouble() {
    return std::bit_cast<double>(Converter::GetBigEndian(Read<std::uint64_t>()));
}

std::string ByteBuffer::ReadString() {
    return Engine::ToValidUtf8(AsText(ReadUpTo(ReadShort())));
}

Bytes ByteBuffer::ReadBytes() {
    const std::int32_t count = ReadInt();
    // Checked before the conversion to `size_t`, which would turn a negative count into a huge one
    // and take all that is left.
    if (count < 0) throw Error("a count of {} bytes is negative", count);
    return Engine::ToBytes(ReadUpTo(count));
}

ByteSpan ByteBuffer::ReadRaw(size_t count) {
    const ByteSpan bytes = ReadUpTo(count);
    // The position has already moved to the end of the data when this throws.
    if (bytes.size() < count) throw EndOfData();
    return bytes;
}

Bytes ByteBuffer::ToBytes() const {
    Flush();
    return _stream;
}

void ByteBuffer::Close() {
    // Closing twice throws: the mode is not `Writing`, so this call raises the error for a closed
    // buffer.
    if (_mode == Mode::Closed) RequireMode(Mode::Writing);
    _mode = Mode::Closed;
    _stream = Bytes();
}

ByteSpan ByteBuffer::ReadUpTo(size_t count) {
    RequireMode(Mode::Reading);
    // `_position` grows only by what was really taken, so it never passes the size and the
    // subtraction cannot wrap.
    const ByteSpan bytes = ByteSpan(_stream).subspan(_position, std::min(count, _stream.size() - _position));
    _position += bytes.size();
    return bytes;
}

void ByteBuffer::RequireMode(Mode mode) const {
    if (_mode == mode) return;
    throw Error("the buffer is {}", _mode == Mode::Closed    ? "closed"
                                    : _mode == Mode::Reading ? "for reading"
                                                             : "for writing");
}

}  // namespace Halvane
