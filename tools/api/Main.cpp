/*
 * Command-line tool that binds the client's classes into a new Lua state and writes their
 * reference to a file or to the standard output.
 */
#include <fmt/format.h>

#include <CLI/CLI.hpp>

#include "api/ApiReference.h"
#include "bindings/LuaBinder.h"
#include "engine/system/Application.h"
#include "engine/system/ProgramMain.h"
#include "engine/system/files/Files.h"

namespace {

int Run(int argc, char** argv) {
    std::string output;
    CLI::App program("Writes the reference of everything that the client binds for its scripts.", "brasca-api");
    program.set_version_flag("--version", fmt::format("brasca-api {}", Engine::Application::GetVersion()));
    program.add_option("--output", output, "The markdown file to write; without it, the standard output");

    try {
        program.parse(argc, argv);
    } catch (const CLI::Success& request) {
        // Requests for help or the version arrive as CLI::Success; other parse errors leave Run as
        // exceptions.
        return program.exit(request);
    }
    // Bound as the client binds, only on this thread.
    const auto lua = Engine::Make<Engine::LuaState>();
    // Has to come before ApiReference, which reads what is bound here.
    Bindings::LuaBinder::RegisterThread(*lua);
    const std::string reference = Api::ApiReference(*lua).Write();
    // The text is complete before any output starts, and it is passed as an argument so that fmt
    // does not interpret its braces.
    output.empty() ? fmt::print("{}", reference) : Engine::Files::Replace(output, reference);
    return EXIT_SUCCESS;
}

}  // namespace

int main(int argc, char** argv) {
    return Engine::RunProgram("brasca-api", [&] { return Run(argc, argv); });
}
