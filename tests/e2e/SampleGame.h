/*
 * Gives the end-to-end tests a fixture that copies the sample's content to a temporary folder,
 * builds it and serves it from a local server before the test body runs. StartGame then runs the
 * game on that package, data folder and server address, and the helpers play it to the home screen
 * or end it. The data folder lasts as long as the fixture, so a second game in one test finds what
 * the first one stored. A server started later changes the url for the games started after it, not
 * for those already running.
 */
#pragma once

#include <gmock/gmock.h>

#include <map>
#include <optional>

#include "engine/system/files/Files.h"
#include "support/Program.h"
#include "support/TempFolder.h"

namespace Testing {

// The GL driver leaks at exit.
inline constexpr char NoLeakChecks[] = "ASAN_OPTIONS=detect_leaks=0";

/// The real programs over loopback, with a copy of the sample's content.
struct SampleGame : testing::Test {
    using Path = std::filesystem::path;

    SampleGame() {
        std::filesystem::copy(PROJECT "/sample/content", source, std::filesystem::copy_options::recursive);
        // The server serves what the build writes to the out folder, so the build comes first.
        Publish();
        StartServer("0");
    }

    void Publish() const {
        // Without "--repackage" a later build leaves the package as it was, so a game that starts
        // from it finds an update on the server.
        Program tool({PROGRAMS "/brasca-content", "build", source, out});
        if (tool.Finish() != EXIT_SUCCESS) throw std::runtime_error(tool.GetOutput());
    }

    /// Adds a line to the main script, which it prints as it starts, and publishes that.
    void PublishScriptThatPrints(const std::string& text) const {
        const Path script = source / "Lua/Main.lua";
        // The text goes into a Lua string in single quotes, so it must not hold a quote, a
        // backslash or a line break.
        Engine::Files::Replace(script, Engine::Files::ReadText(script) + "print('" + text + "')\n");
        Publish();
    }

    void StartServer(const std::string& port) {
        // NOLINTNEXTLINE(bugprone-suspicious-missing-comma): the folder's macro and the name form one path
        server.emplace(std::vector<std::string>{PROGRAMS "/brasca-devserver", "--root", out, "--config",
                                                PROJECT "/sample/config.json", "--port", port});
        // Port "0" lets the system choose a free one, so the address is known only from what the
        // server prints.
        url = server->Await("listening on ");
    }

    /// What the server was asked for.
    std::string StopServer() {
        // The optional keeps the ended program, so its output can still be read; the next
        // StartServer replaces it.
        server->Terminate();
        return server->GetOutput();
    }

    Program StartGame(const std::vector<std::string>& options = {}, std::optional<rlim_t> largestFile = {}) const {
        // NOLINTNEXTLINE(bugprone-suspicious-missing-comma): the folder's macro and the name form one path
        std::vector<std::string> command{"env",    NoLeakChecks, PROGRAMS "/brasca", "--headless",
                                         "--size", "640x360",    "--package",        out / "package",
                                         "--data", data,         "--config-server",  url};
        // The options come after the fixed arguments, in the order given.
        command.insert(command.end(), options.begin(), options.end());
        return Program(command, largestFile);
    }

    static void PlayToHome(Program& game) {
        game.Await("sample: login entrance");
        game.Send("tap BtnLogin");
        game.Await("sample: game entrance");
        game.Send("tap BtnEnter");
        EXPECT_EQ(game.Await("sample: home "), "Brasca Rovers");
    }

    static void Quit(Program& game) {
        using testing::HasSubstr;
        game.Send("quit");
        EXPECT_EQ(game.Finish(), EXIT_SUCCESS) << game.GetOutput();
        // A game can report an error and still exit with success, so its output is checked as
        // well.
        EXPECT_THAT(game.GetOutput(), Not(AnyOf(HasSubstr("[Error]"), HasSubstr("[Exception]"))));
    }

    void StartAndQuit() const {
        Program game = StartGame();
        game.Await("sample: login entrance");
        Quit(game);
    }

    std::map<std::string, std::filesystem::file_time_type> BundleTimes() const {
        std::map<std::string, std::filesystem::file_time_type> times;
        for (const std::string& file : Engine::Files::List(data))
            if (file.ends_with(".grebund")) times[file] = std::filesystem::last_write_time(data / file);
        return times;
    }

    // The paths below are built from this folder, so it is declared first. Being declared before
    // the server, it is also destroyed after it.
    TempFolder folder;
    const Path source = folder / "source", out = folder / "out", data = folder / "data";
    std::optional<Program> server;
    std::string url;
};

}  // namespace Testing
