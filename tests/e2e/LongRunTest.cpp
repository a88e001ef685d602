#include <fmt/format.h>
#include <gmock/gmock.h>

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "SampleGame.h"

namespace {

using namespace testing;
using Testing::Program;

/// Rounds before the figures are expected to have settled: the first visits fill caches, pools and the script state.
constexpr int SettlingRounds = 20;

/// A short run by default; `BRASCA_LONG_RUN_ROUNDS=500` asks for the long one.
int Rounds() {
    const char* setting = std::getenv("BRASCA_LONG_RUN_ROUNDS");
    return setting ? std::max(std::atoi(setting), SettlingRounds + 2) : 30;
}

/// What the sample reports at each login entrance, once everything that can be freed has been.
struct Census {
    double objects;
    double kilobytes;
};

Census Read(const std::string& line) {
    static const std::regex form(R"((\d+) objects ([\d.]+) KB)");
    std::smatch match;
    if (!std::regex_match(line, match, form)) throw std::runtime_error("a census reads \"" + line + '"');
    return {std::stod(match[1]), std::stod(match[2])};
}

/// The real programs over loopback, played again and again through every screen of the sample.
struct LongRun : Testing::SampleGame {
    Program StartGame() const { return SampleGame::StartGame({"--start-param", "census"}); }

    /// From the login entrance through home, the squad and its popups, the chat and one highlight, and back.
    void PlayRound(Program& game) {
        game.Send("tap BtnLogin");
        game.Await("sample: game entrance");
        game.Send("tap BtnEnter");
        game.Await("sample: home ");

        game.Send("tap BtnSquad");
        game.Await("sample: squad ");
        game.Send("tap BtnBonus");
        game.Await("sample: coins ");
        game.Send("tap Content/PlayerCard");
        game.Await("sample: menu ");
        game.Send("tap CloseRect");
        game.Send("tap Squad/BtnHelp");
        game.Await("sample: help ");
        game.Send("tap Panel/BtnClose");
        game.Send("tap BtnBack");
        game.Await("sample: home ");

        game.Send("tap BtnChat");
        game.Await("sample: chat Coach Ferro: ");
        game.Send("tap Pictures/ball");
        game.Send("tap BtnSend");
        game.Await("sample: chat census: ");
        game.Await("sample: chat Coach Ferro: ");
        game.Send("tap BtnBack");
        game.Await("sample: home ");

        game.Send("tap BtnMatch");
        game.Await("sample: match OnComplete 1");
        game.Send("tap BtnBack");
        game.Await("sample: home ");
        game.Send("tap BtnQuit");
        // The server logs every message; reading it as it goes keeps it from filling its pipe and stalling.
        server->Drain();
    }
};

// After the first rounds, a round that frees what it made leaves both figures where they were. The chat's list keeps
// as many bubbles as its longest lines have needed so far, which can still add a few after the settling rounds.
TEST_F(LongRun, HoldsNoMoreObjectsNorScriptMemoryAfterManyRoundsThanAfterTheFirst) {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    GTEST_SKIP() << "a round under the sanitizers takes too long: the release build plays the long run";
#endif
    constexpr double MostGrowth = 0.01;
    const int rounds = Rounds();
    Program game = StartGame();
    std::vector<Census> figures;
    for (int round = 0;; ++round) {
        game.Await("sample: login entrance");
        figures.push_back(Read(game.Await("sample: census ")));
        if (round == rounds) break;
        PlayRound(game);
    }
    game.Send("quit");
    EXPECT_EQ(game.Finish(), EXIT_SUCCESS);
    EXPECT_THAT(game.GetOutput(), Not(AnyOf(HasSubstr("[Error]"), HasSubstr("[Exception]"))));

    std::string table;
    for (std::size_t round = 0; round < figures.size(); ++round)
        table += fmt::format("round {}: {} objects, {} KB\n", round, figures[round].objects, figures[round].kilobytes);
    RecordProperty("figures", table);
    std::cout << table;
    const Census settled = figures.at(SettlingRounds);
    for (std::size_t round = SettlingRounds; round < figures.size(); ++round) {
        EXPECT_LE(figures[round].objects, settled.objects * (1 + MostGrowth)) << "round " << round;
        EXPECT_LE(figures[round].kilobytes, settled.kilobytes * (1 + MostGrowth)) << "round " << round;
    }
}

}  // namespace
