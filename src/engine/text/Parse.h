#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace Engine {

/// Reads a whole text, but for white space at its ends, as a `std::int32_t`, `std::int64_t`, `float`, `double` or
/// `bool`; none when it is not one, or is out of range.
///
/// A number may have a sign, and a real one a point and an exponent; "NaN" and "Infinity" are read as they are written.
/// A flag is "true" or "false" in any case.
template <class T>
std::optional<T> TryParse(std::string_view text);

/// The same, throwing an error that quotes the text.
template <class T>
T Parse(std::string_view text);

}  // namespace Engine
