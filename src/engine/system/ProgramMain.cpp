/*
 * Runs a program's body under a `QuitWatch` and turns exceptions into an exit code.
 */
#include "engine/system/ProgramMain.h"

#include <fmt/core.h>

#include <cstdio>
#include <cstdlib>
#include <exception>

#include "engine/system/QuitWatch.h"

namespace Engine {

int RunProgram(std::string_view name, const std::function<int()>& run) {
    // Outside the `try`, so it still counts while the error is written.
    QuitWatch watch{std::string(name)};
    try {
        return run();
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}: {}\n", name, error.what());
        return EXIT_FAILURE;
    }
}

}  // namespace Engine
