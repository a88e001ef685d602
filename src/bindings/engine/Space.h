#pragma once

#include "engine/core/Enumeration.h"

namespace Bindings {

/// Whose axes a script's move or turn goes by.
enum class Space { World, Local };
std::span<const Engine::EnumEntry> EnumEntries(Space);

}  // namespace Bindings
