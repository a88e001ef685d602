#pragma once

#include <span>
#include <string>
#include <string_view>
#include <type_traits>

namespace Engine {

/// One name of an enumeration. An enumeration that templates or scripts spell out lists its names once, in a function
/// beside it: `std::span<const EnumEntry> EnumEntries(ViewState);`
struct EnumEntry {
    template <class Enum>
    constexpr EnumEntry(std::string_view name, Enum value) : name(name), value(static_cast<int>(value)) {}

    std::string_view name;
    int value;
};

template <class T>
concept NamedEnum = std::is_enum_v<T> && requires {
    EnumEntries(T{});
};

/// The name of the value, or its number when it has none.
std::string EnumName(std::span<const EnumEntry> entries, int value);

template <NamedEnum Enum>
std::string EnumName(Enum value) {
    return EnumName(EnumEntries(value), static_cast<int>(value));
}

}  // namespace Engine
