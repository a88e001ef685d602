#pragma once

#include <optional>

#include "framework/Prelude.h"

namespace Halvane {

/// Writes or reads a binary record, never both. Integers and counts are little-endian, and floats big-endian.
///
/// An operation of the other kind throws, and so does every one after `Close`.
class ByteBuffer : public Object {
public:
    /// Fewer bytes are left than a value of fixed width takes.
    struct EndOfData : Error {
        EndOfData() : Error("the data ends within a value") {}
    };

    /// A reader over `data`, or without any a writer.
    explicit ByteBuffer(std::optional<Bytes> data = std::nullopt);

    void WriteByte(std::uint8_t v);
    void WriteShort(std::uint16_t v);
    void WriteInt(std::int32_t v);
    void WriteLong(std::int64_t v);
    void WriteFloat(float v);
    void WriteDouble(double v);

    /// After a 16-bit count of its bytes. Throws when there are more than that can say, or it is absent.
    void WriteString(std::optional<std::string_view> v);

    /// The same, after a 32-bit count.
    void WriteBytes(std::optional<ByteSpan> v);
    void WriteBuffer(std::optional<ByteSpan> strBuffer) { WriteBytes(strBuffer); }

    /// Without a count.
    void WriteRaw(ByteSpan bytes);

    std::uint8_t ReadByte();
    std::uint16_t ReadShort();
    std::int32_t ReadInt();
    std::int64_t ReadLong();
    float ReadFloat();
    double ReadDouble();

    /// These three give what is left when their count is more than that. Ill-formed text reads as U+FFFD.
    std::string ReadString();
    Bytes ReadBytes();
    Bytes ReadBuffer() { return ReadBytes(); }

    /// Exactly `count` bytes, valid until `Close`.
    ByteSpan ReadRaw(std::size_t count);

    /// A copy of all that was written.
    Bytes ToBytes() const;

    /// Nothing is held back, so this only checks that the buffer is writing.
    void Flush() const { RequireMode(Mode::Writing); }
    void Close();

private:
    enum class Mode { Writing, Reading, Closed };

    template <class Number>
    void Write(Number number);
    template <class Number>
    Number Read();

    ByteSpan ReadUpTo(std::size_t count);
    void RequireMode(Mode mode) const;

    Mode _mode;
    Bytes _stream;
    std::size_t _position = 0;
};

}  // namespace Halvane
