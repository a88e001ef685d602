/*
 * Hashes a block of bytes with OpenSSL.
 */
#include "engine/system/codecs/Md5.h"

#include <openssl/evp.h>

#include <array>

#include "engine/core/Error.h"

namespace Engine {

std::string Md5(ByteSpan bytes) {
    std::array<unsigned char, 16> digest{};
    if (!EVP_Digest(bytes.data(), bytes.size(), digest.data(), nullptr, EVP_md5(), nullptr))
        throw Error("MD5 is not available");
    // Two digits for each byte, so 0x0a gives "0a" and the length stays 32.
    return fmt::format("{:02x}", fmt::join(digest, ""));
}

}  // namespace Engine
