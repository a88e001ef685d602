#include <gmock/gmock.h>

#include "SampleGame.h"

namespace {

using Testing::Program, Testing::SampleGame;

const std::string Programs = PROGRAMS, Project = PROJECT;

/// The game of the first-game guide, built, served and played as the guide says, so that the guide cannot rot.
struct FirstGame : testing::Test {
    FirstGame() {
        std::filesystem::copy(Project + "/docs/first-game", source, std::filesystem::copy_options::recursive);
    }

    /// Puts `code` at the start of the home panel's `Start`, where `view` is the panel.
    void StartHomeWith(const std::string& code) const {
        const std::filesystem::path script = source / "Lua/UI/Home/HomePanel.lua";
        const std::string start = "function HomePanel.Start(mediator)\n";
        std::string text = Engine::Files::ReadText(script);
        text.insert(text.find(start) + start.size(), "local view = mediator.ViewObject\n" + code + "\n");
        Engine::Files::Replace(script, text);
    }

    Program& Play() {
        Program tool({Programs + "/brasca-content", "build", source, out});
        if (tool.Finish() != EXIT_SUCCESS) throw std::runtime_error(tool.GetOutput());
        server.emplace(std::vector<std::string>{Programs + "/brasca-devserver", "--root", out, "--config",
                                                Project + "/sample/config.json", "--port", "0"});
        const std::string url = server->Await("listening on ");
        Program& game = running.emplace(std::vector<std::string>{
            "env", Testing::NoLeakChecks, Programs + "/brasca", "--headless", "--size", "640x360", "--package",
            out / "package", "--data", folder / "data", "--config-server", url});
        game.Await("first game: main");
        EXPECT_EQ(game.Await("first game: home "), "20");
        return game;
    }

    const Testing::TempFolder folder;
    const std::filesystem::path source = folder / "source", out = folder / "out";
    std::optional<Program> server, running;
};

TEST_F(FirstGame, OpensItsPanelWhoseButtonToastsAndWhoseListAlerts) {
    Program& game = Play();
    // A tap waits until its object is on screen and would take the touch, and says so when it never is.
    game.Send("tap BtnCheer");
    game.Send("tap toastpanel/Panel");
    game.Await("first game: toast tapped");
    game.Send("tap Content/Row");
    game.Send("tap alertpanel/Panel/BtnConfirm");
    game.Await("first game: alert closed");
    SampleGame::Quit(game);
}

TEST_F(FirstGame, ATapWaitsForItsObjectToHoldStill) {
    // The button, made narrow, slides in from far to the left: a frame moves it by more than its width.
    StartHomeWith(R"(
        local cheer = view:FindChild("BtnCheer"):GetComponent(Engine.UiRect)
        cheer.sizeDelta = Engine.Vector2.New(40, 64)
        cheer.anchoredPosition = Engine.Vector2.New(-3000, -20)
        cheer:TweenMoveAnchored(Engine.Vector2.New(340, -20), 0.5))");
    Program& game = Play();
    game.Send("tap BtnCheer");
    game.Send("tap toastpanel/Panel");
    game.Await("first game: toast tapped");
    SampleGame::Quit(game);
    EXPECT_THAT(game.GetOutput(), Not(testing::HasSubstr("tap:")));
}

TEST_F(FirstGame, ATapSaysWhenItsClickMissedAnObjectThatMovedAway) {
    // Two frames at one side, then two at the other: it moves right after it has held still for a frame.
    StartHomeWith(R"(
        local cheer, frames = view:FindChild("BtnCheer"):GetComponent(Engine.UiRect), 0
        Engine.Beats.Frame:Add(function()
            frames = frames + 1
            cheer.anchoredPosition = Engine.Vector2.New(frames % 4 < 2 and 340 or 0, -20)
        end, nil))");
    Program& game = Play();
    game.Send("tap BtnCheer");
    game.Send("tap Nowhere 0");
    game.Await("tap: nothing at \"Nowhere\"");
    SampleGame::Quit(game);
    EXPECT_THAT(game.GetOutput(), testing::HasSubstr("tap: the click on \"BtnCheer\" did not reach it"));
    EXPECT_THAT(game.GetOutput(), Not(testing::HasSubstr("first game: toast")));
}

}  // namespace
