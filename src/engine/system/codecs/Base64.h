#pragma once

#include <string>
#include <string_view>

#include "engine/core/Bytes.h"

namespace Engine {

/// The standard alphabet, with padding.
class Base64 {
public:
    static std::string Encode(ByteSpan bytes);

    /// Skips white space; throws on anything else that is not Base64.
    static Bytes Decode(std::string_view text);
};

}  // namespace Engine
