/*
 * Converts between bytes and Base64 text with OpenSSL's block functions, adding the length and
 * padding checks that those leave to the caller.
 */
#include "engine/system/codecs/Base64.h"

#include <openssl/evp.h>

#include <climits>

#include "engine/core/Error.h"

namespace Engine {
namespace {

/// OpenSSL counts in `int`, and the text is a third longer than the bytes.
int CheckedLength(size_t length) {
    if (length > INT_MAX / 2) throw Error("{} bytes are too many for Base64", length);
    return static_cast<int>(length);
}

}  // namespace

std::string Base64::Encode(ByteSpan bytes) {
    const int length = CheckedLength(bytes.size());
    // Every started group of three bytes takes four characters: 4 bytes give (4 + 2) / 3 * 4 = 8.
    // OpenSSL also writes a closing zero, which lands on the string's own terminator.
    std::string text((bytes.size() + 2) / 3 * 4, '\0');
    EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()), reinterpret_cast<const unsigned char*>(bytes.data()),
                    length);
    return text;
}

Bytes Base64::Decode(std::string_view text) {
    std::string digits(text);
    std::erase_if(digits, [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });
    const size_t padding = digits.ends_with("==") ? 2 : digits.ends_with('=');

    Bytes bytes(digits.size());
    const int count =
        EVP_DecodeBlock(reinterpret_cast<unsigned char*>(bytes.data()),
                        reinterpret_cast<const unsigned char*>(digits.data()), CheckedLength(digits.size()));
    const bool isWhole = count >= 0 && static_cast<size_t>(count) * 4 == digits.size() * 3;
    // OpenSSL counts padding as zero bytes: "QUI=" gives 3, and taking off 1 leaves the two bytes
    // "AB". An "=" before the final padding is refused here.
    if (!isWhole || digits.find('=') < digits.size() - padding) throw Error("the text is not valid Base64");
    bytes.resize(count - padding);
    return bytes;
}

}  // namespace Engine
