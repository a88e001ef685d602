/*
 * Checks gzip, LZMA, MD5 and Base64 with round trips, known results and damaged input. A small
 * table gives both compressors one shape, so the same limit and corruption checks run over each.
 * The LZMA functions work on a source and a sink, and two wrappers turn them into functions from
 * bytes to bytes.
 */
#include <gmock/gmock.h>

#include <random>

#include "engine/core/Error.h"
#include "engine/system/codecs/Base64.h"
#include "engine/system/codecs/Gzip.h"
#include "engine/system/codecs/Lzma.h"
#include "engine/system/codecs/Md5.h"

namespace Engine {
namespace {

struct Codec {
    const char* name;
    Bytes (*compress)(ByteSpan);
    Bytes (*decompress)(ByteSpan, std::uint64_t);
};

Bytes CompressLzma(ByteSpan bytes) {
    Bytes packed;
    Lzma::Compress(SourceOf(bytes), bytes.size(), SinkInto(packed));
    return packed;
}

Bytes DecompressLzma(ByteSpan bytes, std::uint64_t limit) {
    Bytes unpacked;
    Lzma::Decompress(SourceOf(bytes), SinkInto(unpacked), limit);
    return unpacked;
}

constexpr Codec Codecs[] = {{"gzip", Gzip::Compress, Gzip::Decompress}, {"lzma", CompressLzma, DecompressLzma}};

// The fixed seed yields the same bytes on each call, so a round trip can be compared with a second
// call. Values below 16 use half of each byte and leave something to compress.
Bytes Noise(size_t size) {
    std::mt19937 random(1);
    Bytes bytes(size);
    for (std::byte& byte : bytes) byte = static_cast<std::byte>(random() % 16);
    return bytes;
}

TEST(Compression, RoundTripsUpToExactlyTheLimit) {
    // The size is also passed as the limit, so output that just reaches the limit has to succeed,
    // even for zero bytes.
    for (const Codec& codec : Codecs)
        for (const size_t size : {0, 1, 4096, 100'000})
            EXPECT_EQ(codec.decompress(codec.compress(Noise(size)), size), Noise(size)) << codec.name << size;
}

TEST(Compression, RefusesBombsAndCutOrForeignStreams) {
    for (const Codec& codec : Codecs) {
        SCOPED_TRACE(codec.name);
        // A million zeros pack into very little, and the limit is one byte short of them.
        EXPECT_THROW(codec.decompress(codec.compress(Bytes(1'000'000)), 999'999), Error);
        EXPECT_THROW(codec.decompress(AsBytes("<html>not found</html>"), UINT64_MAX), Error);
        const Bytes packed = codec.compress(Noise(10'000));
        // The cuts leave nothing, part of a header, half, and all but the last eight bytes. For
        // gzip those eight are the checksum and length, so the data is complete and the missing
        // trailer alone must cause the error.
        for (const size_t kept : {size_t{0}, size_t{5}, packed.size() / 2, packed.size() - 8})
            EXPECT_THROW(codec.decompress(ByteSpan(packed).first(kept), UINT64_MAX), Error) << kept;
    }
}

TEST(Gzip, ChecksItsSumAndReadsStreamsInARow) {
    Bytes packed = Gzip::Compress(AsBytes("kick"));
    // Two gzip streams placed end to end must decode as one text.
    SinkInto(packed)(Gzip::Compress(AsBytes("-off")));
    EXPECT_EQ(AsText(Gzip::Decompress(packed, 100)), "kick-off");
    // A gzip stream ends with four bytes of checksum and four of length, so the fifth byte from
    // the end belongs to the checksum.
    packed.end()[-5] ^= std::byte{1};
    EXPECT_THROW(Gzip::Decompress(packed, 100), Error);
}

TEST(Lzma, StatesTheSizeInItsHeader) {
    // The size follows five bytes of properties as eight bytes, lowest first: 0x0102 becomes 2, 1
    // and six zeros. The explicit length keeps string_view from ending at the first zero.
    EXPECT_EQ(AsText(CompressLzma(Bytes(0x0102))).substr(5, 8), std::string_view("\2\1\0\0\0\0\0\0", 8));
}

TEST(Md5, MatchesThePublishedDigests) {
    EXPECT_EQ(Md5({}), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(Md5(AsBytes("a")), "0cc175b9c0f1b6a831c399e269772661");
}

TEST(Base64, PadsAndRefusesForeignText) {
    const std::pair<std::string, std::string> cases[] = {
        {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"\xfb\xff\xfe", "+//+"}};
    for (const auto& [bytes, text] : cases) {
        EXPECT_EQ(Base64::Encode(AsBytes(bytes)), text);
        // A line break after the text is ignored, while the texts below fail for missing, excess
        // or misplaced padding or for foreign characters.
        EXPECT_EQ(AsText(Base64::Decode(text + "\r\n")), bytes);
    }
    for (const char* text : {"Zg", "Zg=", "Z===", "=", "Zg==Zg==", "Z!==", "Zm8=-"})
        EXPECT_THROW(Base64::Decode(text), Error) << text;
}

}  // namespace
}  // namespace Engine
