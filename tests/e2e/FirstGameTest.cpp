#include <gmock/gmock.h>

#include "SampleGame.h"

namespace {

using Testing::Program, Testing::SampleGame;

const std::string Programs = PROGRAMS, Project = PROJECT;

// The game of the first-game guide, built, served and played as the guide says, so that the guide cannot rot.
TEST(FirstGame, OpensItsPanelWhoseButtonToastsAndWhoseListAlerts) {
    const Testing::TempFolder folder;
    const std::filesystem::path out = folder / "out";
    Program tool({Programs + "/brasca-content", "build", Project + "/docs/first-game", out});
    ASSERT_EQ(tool.Finish(), EXIT_SUCCESS) << tool.GetOutput();

    Program server(
        {Programs + "/brasca-devserver", "--root", out, "--config", Project + "/sample/config.json", "--port", "0"});
    const std::string url = server.Await("listening on ");
    Program game({"env", Testing::NoLeakChecks, Programs + "/brasca", "--headless", "--size", "640x360", "--package",
                  out / "package", "--data", folder / "data", "--config-server", url});
    game.Await("first game: main");
    EXPECT_EQ(game.Await("first game: home "), "20");

    // A tap waits until its object is on screen and would take the touch, and says so when it never is.
    game.Send("tap BtnCheer");
    game.Send("tap toastpanel/Panel");
    game.Await("first game: toast tapped");
    game.Send("tap Content/Row");
    game.Send("tap alertpanel/Panel/BtnConfirm");
    game.Await("first game: alert closed");
    SampleGame::Quit(game);
}

}  // namespace
