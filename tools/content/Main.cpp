/*
 * Reads the command line of the `build` subcommand, makes a ContentPlan of the source folder and
 * passes it to a ContentBuilder. The report is printed after Build returns, so a build that throws
 * prints none.
 */
#include <CLI/CLI.hpp>

#include "content/ContentBuilder.h"
#include "engine/system/Application.h"
#include "engine/system/ProgramMain.h"

namespace {

int Run(int argc, char** argv) {
    std::string source, out;
    bool repackage = false;
    CLI::App program("Builds a game's content into its application package and its resource server.", "brasca-content");
    program.set_version_flag("--version", fmt::format("brasca-content {}", Engine::Application::GetVersion()));
    CLI::App& build = *program.require_subcommand(1)->add_subcommand("build", "Build, or publish an update");
    build.add_option("SOURCE", source, "The content folder")->required()->check(CLI::ExistingDirectory);
    build.add_option("OUT", out, "Receives package/ and server/")->required();
    build.add_flag("--repackage", repackage, "Write the application package again");

    try {
        program.parse(argc, argv);
    } catch (const CLI::Success& request) {
        // CLI11 reports requests for help or the version as a CLI::Success; exit prints the text
        // and gives the exit code. Real parse errors are not caught here and pass on to
        // RunProgram.
        return program.exit(request);
    }
    fmt::print("{}", Content::ContentBuilder(Content::ContentPlan(source), out).Build(repackage));
    return EXIT_SUCCESS;
}

}  // namespace

int main(int argc, char** argv) {
    return Engine::RunProgram("brasca-content", [&] { return Run(argc, argv); });
}
