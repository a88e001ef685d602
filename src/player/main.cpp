/*
 * Turns the command line into `Options` and runs a `DesktopHost` with them until the game quits.
 * `main` sets up the output and lets `RunProgram` call `Run`, which parses, checks and then hands
 * the options over.
 */
#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <cstdio>

#include "engine/core/Error.h"
#include "engine/system/Application.h"
#include "engine/system/ProgramMain.h"
#include "player/DesktopHost.h"

namespace {

Engine::PixelSize ParseSize(const std::string& text) {
    constexpr int Longest = Engine::Screen::LongestSide;
    int width = 0, height = 0, length = 0;
    std::sscanf(text.c_str(), "%5dx%5d%n", &width, &height, &length);
    // `length` stays 0 unless both numbers were read, and otherwise counts the characters used:
    // "800x600" gives 7 of 7 and passes, "800x600px" gives 7 of 9 and fails. Five digits at most
    // keep the numbers within an int. An empty text does match in length, and is caught by its
    // sides of 0.
    if (length != std::ssize(text) || std::min(width, height) < 1 || std::max(width, height) > Longest)
        throw Engine::Error("--size: \"{}\" is not WxH with sides from 1 to {}", text, Longest);
    return {width, height};
}

int Run(int argc, char** argv) {
    Player::Options options;
    CLI::App program("The client of a football-management game.", "brasca");
    program.set_version_flag("--version", fmt::format("brasca {}", Engine::Application::GetVersion()));
    program.add_option("--package", options.package, "The application package")
        ->required()
        ->check(CLI::ExistingDirectory);
    program.add_option("--data", options.data, "The folder for what outlasts a run")->required();
    program.add_option("--config-server", options.configServer, "Where the configuration is asked for")
        ->type_name("URL");
    program.add_option("--start-param", options.startParam, "The parameter of the start message");
    program
        .add_option_function<std::string>(
            "--size", [&](const std::string& text) { options.size = ParseSize(text); }, "Of the window, in pixels")
        ->type_name("WxH");
    program.add_flag("--headless", options.isHeadless, "Draw offscreen, and be silent");
    program.add_flag("--verbose", options.isVerbose, "Set the debug flag, and log everything");
    program.footer(
        "Commands, one to a line of the standard input:\n"
        "  send TEXT, tap PATH [SECONDS], screenshot FILE, pause, resume, quit\n"
        "A tap waits for an object whose path ends in PATH to take the touch; after SECONDS (30) without one it says\n"
        "so on the standard error and goes on with the next line.");

    try {
        // A request for the help or the version is thrown as `CLI::Success`, printed by `exit`,
        // and ends the run before a host is made. Other parse errors are not caught here and leave
        // `Run`.
        program.parse(argc, argv);
    } catch (const CLI::Success& request) {
        return program.exit(request);
    }
    Player::DesktopHost(std::move(options)).Run();
    return EXIT_SUCCESS;
}

}  // namespace

// The buffering has to be set before anything is written to the standard output, so it comes ahead
// of `RunProgram`.
int main(int argc, char** argv) {
    // Whoever drives the game waits for its lines.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    return Engine::RunProgram("brasca", [&] { return Run(argc, argv); });
}
