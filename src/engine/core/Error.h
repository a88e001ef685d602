#pragma once

#include <fmt/format.h>

#include <stdexcept>
#include <string>

namespace Engine {

/// The exception of the engine and the client. With arguments, the message is an fmt format.
class Error : public std::runtime_error {
public:
    explicit Error(const std::string& message) : runtime_error(message) {}

    template <class First, class... Rest>
    Error(fmt::format_string<const First&, const Rest&...> format, const First& first, const Rest&... rest)
        : runtime_error(fmt::vformat(format, fmt::make_format_args(first, rest...))) {}
};

}  // namespace Engine
