/*
 * Loads the world, starts the game server on its own thread and then serves HTTP on the main
 * thread. The game server comes first because the system picks its port, which the site has to put
 * into its server list.
 */
#include <fmt/format.h>

#include <CLI/CLI.hpp>

#include "devserver/GameServer.h"
#include "devserver/Site.h"
#include "engine/system/Application.h"
#include "engine/system/ProgramMain.h"

namespace {

int Run(int argc, char** argv) {
    std::string root, config;
    int port = 8780;
    CLI::App program("Serves a game to clients on this machine, until it is interrupted.", "brasca-devserver");
    program.set_version_flag("--version", fmt::format("brasca-devserver {}", Engine::Application::GetVersion()));
    program.add_option("--root", root, "What brasca-content built")->required()->check(CLI::ExistingDirectory);
    program.add_option("--config", config, "The configuration document, with server/world.json beside it")->required();
    program.add_option("--port", port, "The HTTP port; 0 picks a free one")
        ->check(CLI::Range(0, 65535))
        ->capture_default_str();

    try {
        program.parse(argc, argv);
    } catch (const CLI::Success& request) {
        return program.exit(request);
    }
    // The game server and the site keep references to the world, so it is declared before them and
    // destroyed after them.
    const DevServer::World world(config);
    const DevServer::GameServer game(world);
    DevServer::Site site(world, root, port, game.GetPort());
    // The site has bound its port by now, so this shows the real one even when 0 was asked for.
    fmt::print("listening on {}\n", site.GetUrl());
    site.Run();
    return EXIT_SUCCESS;
}

}  // namespace

// The buffering mode has to be set before anything uses stdout, so it comes ahead of RunProgram.
int main(int argc, char** argv) {
    // Scripts wait for these lines through a pipe.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    return Engine::RunProgram("brasca-devserver", [&] { return Run(argc, argv); });
}
