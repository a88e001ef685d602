#pragma once

#include <string>

#include "engine/core/Bytes.h"

namespace Engine {

/// As 32 lower-case hexadecimal digits.
std::string Md5(ByteSpan bytes);

}  // namespace Engine
