#pragma once

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

#include "engine/core/Value.h"

namespace Engine {

/// Composite formatting, for formats that come from content and scripts: "{0}", "{1,5}", "{0,-8:f2}", "{2:yyyy-MM-dd}".
///
/// A width pads on the left, or when negative on the right. A pattern is a number's (`FormatNumber`) or a boxed
/// `DateTime`'s; other values ignore it. "{{" and "}}" are braces. Throws on a lone brace and on a missing argument.
std::string Format(std::string_view format, std::span<const Value> arguments);

inline std::string Format(std::string_view format, std::initializer_list<Value> arguments) {
    return Format(format, std::span(arguments));
}

}  // namespace Engine
