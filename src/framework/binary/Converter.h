/*
 * Reverses a number's bytes when the machine's order differs from the wanted one, and otherwise
 * returns it unchanged.
 */
#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <type_traits>

namespace Halvane {

/// Byte-order conversions of numbers. Each is its own inverse.
struct Converter {
    template <class Number>
    static Number GetBigEndian(Number v) {
        return std::endian::native == std::endian::big ? v : swapByteOrder(v);
    }

    template <class Number>
    static Number GetLittleEndian(Number v) {
        return std::endian::native == std::endian::little ? v : swapByteOrder(v);
    }

    template <class Number>
    static Number swapByteOrder(Number v) {
        static_assert(std::is_arithmetic_v<Number>);
        auto bytes = std::bit_cast<std::array<std::byte, sizeof v>>(v);
        // The 16-bit 0x1234 becomes 0x3412, and a single byte stays as it is. Reversing twice
        // restores the number.
        std::ranges::reverse(bytes);
        return std::bit_cast<Number>(bytes);
    }
};

}  // namespace Halvane
