/*
 * Pins the byte layout that the buffer writes and how it behaves on short, damaged or misused
 * input. A buffer made empty is for writing and one made from bytes is for reading, and a test
 * that needs both directions passes the bytes from one to the other.
 */
#include "framework/binary/ByteBuffer.h"

#include <gmock/gmock.h>

#include "framework/binary/Converter.h"

namespace Halvane {
namespace {

using namespace std::string_view_literals;

ByteBuffer Over(std::string_view bytes) {
    return ByteBuffer(Engine::ToBytes(bytes));
}

TEST(ByteBuffer, LaysOutIntegersLittleEndianAndFloatsBigEndian) {
    // Strings carry a two-byte count of their UTF-8 bytes, so "é" counts 2, while byte blocks
    // carry a four-byte count. The sv suffix is needed because the text contains zero bytes, which
    // would end an ordinary C string.
    constexpr auto Layout =
        "\xFE"
        "\xFE\xFF"
        "\xFE\xFF\xFF\xFF"
        "\x02\x01\0\0\0\0\0\0"
        "\x3F\x80\0\0"
        "\xC0\0\0\0\0\0\0\0"
        "\x02\0\xC3\xA9"
        "\0\0"
        "\x01\0\0\0x"
        "\0\0\0\0"sv;
    ByteBuffer out;
    out.WriteByte(254);
    EXPECT_EQ(out.ToBytes().size(), 1u);
    out.WriteShort(65534);
    out.WriteInt(-2);
    out.WriteLong(258);
    out.WriteFloat(1);
    out.WriteDouble(-2);
    out.WriteString("é");
    out.WriteString("");
    out.WriteBytes(AsBytes("x"));
    out.WriteBuffer(ByteSpan());
    EXPECT_EQ(AsText(out.ToBytes()), Layout);

    ByteBuffer in = Over(Layout);
    // Braces fix the order of evaluation from left to right. As ordinary function arguments, the
    // reads could run in any order and take each other's bytes.
    const std::tuple read{in.ReadByte(),   in.ReadShort(),  in.ReadInt(),    in.ReadLong(),  in.ReadFloat(),
                          in.ReadDouble(), in.ReadString(), in.ReadString(), in.ReadBytes(), in.ReadBuffer()};
    EXPECT_EQ(read, decltype(read)(254, 65534, -2, 258, 1, -2, "é", "", Engine::ToBytes("x"), {}));
    EXPECT_THROW(in.ReadByte(), ByteBuffer::EndOfData);
    EXPECT_EQ(Converter::swapByteOrder(0x01020304u), 0x04030201u);
}

TEST(ByteBuffer, WritesNothingOfWhatIsAbsentOrTooLongForItsCount) {
    // 65535 is the largest count that fits in two bytes.
    const std::string longest(65535, 'x');
    ByteBuffer out;
    EXPECT_THROW(out.WriteString(longest + 'x'), Error);
    EXPECT_THROW(out.WriteString(std::nullopt), Error);
    EXPECT_THROW(out.WriteBytes(std::nullopt), Error);
    out.WriteString(longest);
    // The refused writes must not leave even a count behind, or this first read would start on it.
    EXPECT_EQ(ByteBuffer(out.ToBytes()).ReadString(), longest);
}

TEST(ByteBuffer, ReadsNoMoreThanThereIs) {
    // The count claims 6 bytes and 3 are there. The string is cut to those, and the invalid byte
    // becomes the replacement character.
    EXPECT_EQ(Over("\x06\0ab\xFF"sv).ReadString(), "ab\uFFFD");
    const Bytes rest = Over("\xFF\xFF\xFF\x7Fxy").ReadBytes();
    EXPECT_EQ(AsText(rest), "xy");
    // The claimed count is about two thousand million. The capacity shows that memory was taken
    // for the bytes present, not for the claim.
    EXPECT_EQ(rest.capacity(), 2u);
    // These four bytes make a count of -1, which is refused, unlike one that is merely too large.
    EXPECT_THROW(Over("\xFF\xFF\xFF\xFFxy").ReadBytes(), Error);
    EXPECT_THROW(Over("abc").ReadInt(), ByteBuffer::EndOfData);
}

TEST(ByteBuffer, DoesOnlyItsOwnKindOfWorkUntilClosed) {
    ByteBuffer out, in = Over("a");
    EXPECT_THROW(out.ReadByte(), Error);
    EXPECT_THROW(in.WriteByte(1), Error);
    EXPECT_THROW(in.ToBytes(), Error);
    out.Close();
    in.Close();
    EXPECT_THROW(out.WriteByte(1), Error);
    EXPECT_THROW(in.ReadByte(), Error);
    // Closing is allowed once; a second call is an error.
    EXPECT_THROW(in.Close(), Error);
}

}  // namespace
}  // namespace Halvane
