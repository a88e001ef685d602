/*
 * Looks a value's name up in listed order, so the first of several names for one value wins.
 */
#include "engine/core/Enumeration.h"

#include <algorithm>

namespace Engine {

std::string EnumName(std::span<const EnumEntry> entries, int value) {
    const auto found = std::ranges::find(entries, value, &EnumEntry::value);
    return found == entries.end() ? std::to_string(value) : std::string(found->name);
}

}  // namespace Engine
