#pragma once

#include <functional>
#include <string_view>

namespace Engine {

/// What a command-line program's `main` returns: what `run` returns or, when it throws, a failure, after writing
/// "NAME: WHAT" to the standard error. Setting a program's options up can fail too, so all of it belongs in `run`.
/// Once the program is asked to quit, `run` has the time of a `QuitWatch` to return.
int RunProgram(std::string_view name, const std::function<int()>& run);

}  // namespace Engine
