#pragma once

#include <string_view>
#include <vector>

namespace Engine {

/// For each 16-bit unit, whether a line may begin with it: after spaces and hyphens, between ideographs, never before
/// closing punctuation. False for the first.
std::vector<bool> FindLineBreaks(std::u16string_view text);

}  // namespace Engine
