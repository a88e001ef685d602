#pragma once

#include <string>
#include <string_view>

#include "engine/core/Value.h"

namespace Engine {

/// Writes a number by a pattern, with "." and "," whatever the locale. Halves round away from zero.
///
/// A pattern is a letter with an optional count: F (decimals), N (decimals and thousands separators), P (percent), D
/// (a whole number's least digits), X (hexadecimal), G (the plain text form, or with a count at most that many
/// significant digits: "1.23E+03"), E (exponential, six decimals unless counted), C (currency, as the invariant culture
/// writes it: "¤1,234.50", "(¤5.00)"), R (the shortest text that reads back as the same number). Or it is a picture
/// such as "#,##0.0#": "0" is a digit, "#" a digit where it matters, "%" multiplies by 100, and text before and after
/// stands for itself.
std::string FormatNumber(const Value& number, std::string_view pattern);

}  // namespace Engine
