/*
 * Plays the real game against a local server by sending it typed commands, then checks the lines
 * it prints, the server's log and the bundles left on disk. Await returns the rest of the line
 * that follows its text and reads on from where the previous call stopped, so the order of the
 * calls is part of what is tested. The whole server log comes from StopServer, which ends that
 * server, so a test that needs one afterwards starts another.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "SampleGame.h"

namespace {

using namespace testing;
using Engine::Files, Testing::Program;

using MainRoad = Testing::SampleGame;

TEST_F(MainRoad, LeadsFromAFirstStartToHomeBackToLoginAndInAgain) {
    Program game = StartGame();
    PlayToHome(game);
    game.Send("tap BtnQuit");
    PlayToHome(game);
    Quit(game);
    // The log is read forward, so the second pass can't be met by the lines of the first login:
    // the four steps have to appear again, in this order, for the login after BtnQuit.
    for (int visit = 0; visit < 2; ++visit)
        for (const char* step : {"200 /login/", "200 /servers", "200 /lookup", "message 1001"}) server->Await(step);
}

TEST_F(MainRoad, GoesFromHomeToTheSquadAndTheChatAndBack) {
    Program game = StartGame();
    PlayToHome(game);
    game.Send("tap BtnSquad");
    EXPECT_EQ(game.Await("sample: squad "), "1000");
    game.Send("tap BtnBonus");
    EXPECT_EQ(game.Await("sample: coins "), "250");
    game.Send("tap BtnBack");
    EXPECT_EQ(game.Await("sample: home "), "Brasca Rovers");

    game.Send("tap BtnChat");
    EXPECT_THAT(game.Await("sample: chat Coach Ferro: "), StartsWith("Welcome to the dressing room."));
    game.Send("tap Pictures/ball");
    game.Send("tap BtnSend");
    // The picture reaches the chat as markup in the text, under the name that a start without a
    // start parameter gets.
    EXPECT_EQ(game.Await("sample: chat coach: "), "<quad name=ball size=28 />");
    EXPECT_THAT(game.Await("sample: chat Coach Ferro: "), Not(IsEmpty()));
    Quit(game);
    for (const char* step : {"message 1002", "message 1005", "message 1004", "message 1003"}) server->Await(step);
}

// Each highlight's ball tells the panel what happens, in the order the routes were baked; the panel plays the next
// when the ball's route ends.
TEST_F(MainRoad, PlaysTheMatchHighlightsOneAfterAnotherFromTheBallsEvents) {
    Program game = StartGame();
    PlayToHome(game);
    game.Send("tap BtnMatch");
    // This line shares its prefix with the ones collected below, so it has to be read first or it
    // would be heard as the first event.
    game.Await("sample: match squads");
    std::vector<std::string> heard, expected;
    for (int event = 1; event <= 4; ++event)
        for (const char* step : {"event", "FirstEvent", "SecondEvent", "CompleteEvent", "OnComplete"}) {
            // Four events of five steps make twenty lines, from "event 1" to "OnComplete 4". Both
            // lists are filled before they are compared, so a failure shows the whole sequence.
            expected.push_back(fmt::format("{} {}", step, event));
            heard.push_back(game.Await("sample: match "));
        }
    EXPECT_EQ(heard, expected);
    EXPECT_EQ(game.Await("sample: match "), "over 2-2");
    game.Send("tap BtnBack");
    EXPECT_EQ(game.Await("sample: home "), "Brasca Rovers");
    Quit(game);
}

// The guide's mask holds back every tap but the one on its spot, so each of these taps waits for its step.
TEST_F(MainRoad, TeachesARookieTheSquadByTaps) {
    Program game = StartGame({"--start-param", "rookie"});
    PlayToHome(game);
    EXPECT_EQ(game.Await("sample: story "), "1");
    game.Send("tap BtnNext");
    game.Send("tap BtnSquad");
    EXPECT_EQ(game.Await("sample: tutorial step "), "1");
    EXPECT_EQ(game.Await("sample: story "), "2");
    game.Send("tap BtnNext");
    game.Send("tap Content/PlayerCard");
    EXPECT_EQ(game.Await("sample: tutorial step "), "2");
    EXPECT_EQ(game.Await("sample: LS "), "Ilan Ivanov");
    game.Send("tap BtnBonus");
    EXPECT_EQ(game.Await("sample: mission "), "1 done");
    EXPECT_EQ(game.Await("sample: tutorial step "), "3");
    Quit(game);
}

TEST_F(MainRoad, ASecondStartUnpacksAndDownloadsNothing) {
    StartAndQuit();
    const auto unpacked = BundleTimes();
    // Two empty maps would be equal too, so the comparison below means something only if the first
    // start unpacked bundles.
    ASSERT_THAT(unpacked, Not(IsEmpty()));
    StartAndQuit();
    EXPECT_EQ(BundleTimes(), unpacked);
    // One server ran through both starts, so its log shows that the first one took its bundles
    // from the package and not from the server.
    EXPECT_THAT(StopServer(), Not(HasSubstr(".grebund")));
}

TEST_F(MainRoad, APublishedScriptRunsInTheStartThatDownloadsItAndIsKept) {
    StartAndQuit();
    PublishScriptThatPrints("the new script");

    Program game = StartGame();
    // The package still holds the old script, so this start offers the update and goes on once the
    // player confirms it.
    game.Send("tap alertpanel/Panel/BtnConfirm");
    game.Await("the new script");
    PlayToHome(game);
    Quit(game);
    EXPECT_THAT(StopServer(), ContainsRegex("200 /resources/.*\\.grebund"));

    // A new server begins with an empty log, so the last check sees the requests of the second
    // start alone. The script still has to print its line there, now from the data folder.
    StartServer("0");
    Program next = StartGame();
    next.Await("the new script");
    Quit(next);
    EXPECT_THAT(StopServer(), Not(HasSubstr(".grebund")));
}

TEST_F(MainRoad, ALateConfigurationServerOnlyDelaysTheStart) {
    StopServer();
    Program game = StartGame({"--verbose"});
    game.Await("重试加载");  // The loader is trying again.
    // The url outlives the stopped server and the game was started with it, so the new server has
    // to take the same port: an address ending in ":4321" gives "4321".
    StartServer(url.substr(url.rfind(':') + 1));
    PlayToHome(game);
}

TEST_F(MainRoad, LogsInAsTheStartParameterSaysWhateverItsCharacters) {
    // The name holds a letter outside ASCII, a space and characters with a meaning in a URL. Sent
    // without escaping it would be cut at the "&", and unescaped once too often its "%41" would
    // become "A".
    Program game = StartGame({"--start-param", "ü a?b&c=%41"});
    PlayToHome(game);
    game.Send("tap BtnChat");
    game.Await("sample: chat Coach Ferro: ");
    game.Send("tap Pictures/ball");
    game.Send("tap BtnSend");
    EXPECT_EQ(game.Await("sample: chat ü a?b&c=%41: "), "<quad name=ball size=28 />");
    Quit(game);
}

TEST_F(MainRoad, ARefusedLoginShowsTheToastAndReturns) {
    Program game = StartGame({"--start-param", "banned"});
    game.Await("sample: login entrance");
    game.Send("tap BtnLogin");
    game.Send("tap toastpanel/Panel");
    game.Await("sample: login entrance");

    // A tap holds back the commands after it until its object is on screen.
    Quit(game);
    // The refusal has to end the login at its first request, before the game asks for the servers.
    EXPECT_THAT(StopServer(), AllOf(HasSubstr("200 /login/"), Not(HasSubstr("/servers"))));
}

TEST(RunSample, PlaysToTheHomeScreenWithoutADisplay) {
    const Testing::TempFolder out;
    // NOLINTNEXTLINE(bugprone-suspicious-missing-comma): the folder's macro and the name form one path
    Program run({"env", "-u", "DISPLAY", "-u", "WAYLAND_DISPLAY", Testing::NoLeakChecks, PROJECT "/scripts/run-sample",
                 PROGRAMS, out.GetPath(), "--size", "640x360"});

    ASSERT_EQ(run.Finish(), EXIT_SUCCESS) << run.GetOutput();
    EXPECT_THAT(run.GetOutput(), EndsWith("/home.png\n"));
    // A PNG file begins with the byte 0x89 and these three letters. The escape ends before the
    // "P", which is no hex digit.
    EXPECT_THAT(Files::ReadText(out / "home.png"), StartsWith("\x89PNG"));
}

}  // namespace
