#include <gmock/gmock.h>

#include "SampleGame.h"

namespace {

using testing::HasSubstr, testing::Not;

struct Quitting : Testing::SampleGame {
    /// Makes `main` the one script of the content, in the package as well, so that a first start has no update.
    void PackMainScript(const std::string& main) const {
        std::filesystem::remove_all(source / "Lua");
        std::filesystem::create_directories(source / "Lua");
        Engine::Files::Replace(source / "Lua/Main.lua", main);
        Testing::Program tool({PROGRAMS "/brasca-content", "build", source, out, "--repackage"});
        ASSERT_EQ(tool.Finish(), EXIT_SUCCESS) << tool.GetOutput();
    }
};

// What a script leaves for its finalisers: objects that make scene objects when they are collected, some of them at
// once and the others only when the state closes.
constexpr char Litter[] = R"(
    local function Place() Engine.SceneObject.New("left behind", Engine.SceneObject.Find("UICanvas")) end
    function Litter(count, kept)
        for i = 1, count do
            local proxy = newproxy(true)
            getmetatable(proxy).__gc = Place
            if kept then kept[i] = proxy end
        end
    end
    function Main()
        Kept = {}
        Litter(20, Kept)
        print("test: main")
    end
)";

TEST_F(Quitting, EndsTheProcessAfterTheScriptsLastWorkOrWhenItsTimeIsUp) {
    struct Case {
        const char* quit;
        int exitCode;
        const char* stderrLine;
    };
    for (const auto& [quit, exitCode, line] : {
             Case{"function Quit() Litter(10) collectgarbage() print('test: collected') end", EXIT_SUCCESS, nullptr},
             Case{"function Quit() while true do end end", EXIT_FAILURE, "after it was asked to quit, so it ends here"},
         }) {
        PackMainScript(std::string(Litter) + quit);
        std::filesystem::remove_all(data);
        Testing::Program game = StartGame();
        game.Await("test: main");
        game.Send("quit");
        EXPECT_EQ(game.Finish(), exitCode) << quit << '\n' << game.GetOutput();
        EXPECT_THAT(game.GetOutput(), line ? HasSubstr(line) : HasSubstr("test: collected")) << quit;
        EXPECT_THAT(game.GetOutput(), Not(HasSubstr("[Exception]"))) << quit;
    }
}

}  // namespace
