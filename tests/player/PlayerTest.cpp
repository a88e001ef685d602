/*
 * Runs the player as a process of its own and judges it by its exit code, its output and the
 * pictures it writes. A case puts a start scene into a temporary package folder or leaves it out,
 * starts the program with its options, sends commands as lines of text, and then waits for its end
 * or ends it with a signal. The process shares nothing with the test but that folder and its
 * streams.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/system/files/Files.h"
#include "support/Program.h"
#include "support/TempFolder.h"

namespace Player {
namespace {

using namespace testing;
using Engine::Files, Testing::Program;

struct Brasca : Test {
    // The case's options come last, after the package and data folders. Both display variables are
    // taken out of the environment, so the outcome does not depend on the desktop where the tests
    // run.
    Program Start(const std::vector<std::string>& options) const {
        // The GL driver leaks at exit.
        std::vector<std::string> command{
            "env",          "--unset=DISPLAY", "--unset=WAYLAND_DISPLAY", "ASAN_OPTIONS=detect_leaks=0",
            BRASCA_PROGRAM, "--package",       folder.GetPath(),          "--data",
            folder / "data"};
        command.insert(command.end(), options.begin(), options.end());
        return Program(command);
    }

    Testing::TempFolder folder;
};

TEST_F(Brasca, SaysInOneLineWhyItCannotRun) {
    // The last case has a valid option but a package without a start scene, so its message must
    // name the scene.
    const std::pair<std::vector<std::string>, const char*> cases[] = {
        {{}, "--headless"},
        {{"--size", "800x"}, "WxH"},
        {{"--headless"}, "Start"},
    };
    for (const auto& [options, hint] : cases) {
        Program game = Start(options);
        EXPECT_EQ(game.Finish(), EXIT_FAILURE);
        // The expression has to match the whole output, so a second line would fail the case too.
        EXPECT_THAT(game.GetOutput(), AllOf(MatchesRegex("brasca: [^\n]*\n"), HasSubstr(hint)));
    }
}

TEST_F(Brasca, GoesOnPastABadCommandAndEndsWellOnASignal) {
    Files::Replace(folder / "resources/Start.scene.json", R"({"objects": []})");
    Program game = Start({"--headless", "--size", "64x32"});
    game.Send("screenshot " + (folder / "shot.png").string());
    game.Send("dance");
    game.Await("\"dance\" is none of");
    for (const char* seconds : {"soon", "-1", "inf"}) {
        game.Send(fmt::format("wait {}", seconds));
        game.Await(fmt::format("wait takes SECONDS, a number of 0 or more, not \"{}\"", seconds));
    }
    // This counts on commands being carried out in order: the replies to later ones have come, so
    // the picture must be there.
    EXPECT_THAT(Files::ReadText(folder / "shot.png"), StartsWith("\x89PNG"));
    EXPECT_EQ(game.Terminate(), EXIT_SUCCESS);
}

TEST_F(Brasca, GivesUpATapOnWhatNeverAppearsAndGoesOn) {
    Files::Replace(folder / "resources/Start.scene.json", R"({"objects": []})");
    Program game = Start({"--headless", "--size", "64x32"});
    game.Send("tap Nothing 2");
    game.Send("screenshot " + (folder / "shot.png").string());
    game.Send("quit");
    EXPECT_EQ(game.Finish(), EXIT_SUCCESS);
    // The tap gives up after its own 2 s, and the picture asked for after it shows that the queue
    // went on.
    EXPECT_THAT(game.GetOutput(), HasSubstr("tap: nothing at \"Nothing\" would take a touch within 2 s"));
    EXPECT_THAT(Files::ReadText(folder / "shot.png"), StartsWith("\x89PNG"));
}

}  // namespace
}  // namespace Player
