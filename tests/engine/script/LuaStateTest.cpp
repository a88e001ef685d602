/*
 * Runs scripts in a Lua state and checks function lookup by dotted name, errors that carry their
 * place, require over search paths, and the beats and routines driven by frames. The first cases
 * use the LuaTest fixture as it is. The Beats fixture adds a looper and a component to a scene
 * object, and its scripts append to one global string, which Trace reads and clears after stepping
 * frames. The order of the text is therefore the order in which the callbacks ran. The last case
 * compares the described tables with those that scripts see.
 */
#include <fmt/format.h>
#include <fmt/ranges.h>
#include <gmock/gmock.h>

#include <fstream>

#include "engine/core/Error.h"
#include "engine/script/ScriptFileLoader.h"
#include "engine/script/ScriptLooper.h"
#include "engine/script/ScriptRoutines.h"
#include "engine/script/binding/ClassRegistry.h"
#include "support/Frames.h"
#include "support/LogCapture.h"
#include "support/LuaTest.h"
#include "support/TempFolder.h"

namespace Engine {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using Testing::Frames;
using testing::HasSubstr;
using testing::ThrowsMessage;

using State = Testing::LuaTest;

TEST_F(State, FindsAndCallsFunctionsByDottedName) {
    lua->Run("Shop = {Till = {Add = function(a, b) return {a + b, 'x'} end}, price = 3}");
    // 1 + 2.5 makes 3.5, so a whole and a fractional argument both reach the script as numbers,
    // and the returned table keeps its order.
    const Value result = lua->FindFunction("Shop.Till.Add")->Call({1, 2.5});
    EXPECT_THAT(result.As<ScriptTable>()->GetElements(), ElementsAre(Value(3.5), Value("x")));

    // Capturing covers both the HasFunction probes and the failed FindFunction. As exactly one
    // warning is expected, the probes must stay silent, even where the path runs through the
    // number "price".
    const Testing::LogCapture log;
    for (const char* name : {"Shop", "Shop.price", "Shop.price.x", "Nothing.Add", ""})
        EXPECT_FALSE(lua->HasFunction(name));
    EXPECT_FALSE(lua->FindFunction("Shop.Close"));
    EXPECT_THAT(log.Messages(LogType::Warning), ElementsAre(HasSubstr("Shop.Close")));
}

TEST_F(State, ThrowsScriptErrorsWithTheirPlace) {
    EXPECT_THAT([&] { lua->Run("local function fail() error('no') end\nfail()", "lua/a.lua"); },
                ThrowsMessage<Error>(AllOf(HasSubstr("lua/a.lua:1: no"), HasSubstr("lua/a.lua:2"))));
    EXPECT_THAT([&] { lua->Run("x = = 1", "b.lua"); }, ThrowsMessage<Error>(HasSubstr("b.lua:1:")));
    // The inner Run returns a function dumped as bytecode. Running that string must throw, since a
    // state takes source text and not binary chunks.
    EXPECT_THROW(lua->Run(lua->Run("return string.dump(function() end)").ToString()), Error);

    // Taken holds a number, so no table can be made under that name to hold Inner.
    lua->Run("Taken = 1");
    EXPECT_THAT([&] { lua->SetModule("Taken.Inner"); }, ThrowsMessage<Error>("create table Taken fail"));
}

TEST_F(State, RequiresFilesFromItsSearchPathsOnly) {
    const Testing::TempFolder folder;
    std::filesystem::create_directories(folder.GetPath() / "scripts/ui");
    std::ofstream(folder.GetPath() / "scripts/ui/home.lua") << "return 'home'";
    std::ofstream(folder.GetPath() / "outside.lua") << "return 'outside'";
    ScriptFileLoader::Get().AddSearchPath(folder.GetPath() / "scripts");
    lua->Start();
    // The path leaves out ".lua", as module names do. The file does exist, so "not found" shows
    // that a place outside the search paths is refused, not that the file is absent.
    SetGlobal("outside", (folder.GetPath() / "outside").string());
    // The dot in the name stands for a folder: "ui.home" leads to ui/home.lua below the search
    // path.
    ExpectResults({{"require('ui.home')", "home"}});
    ExpectErrors(
        {{"require('../outside')", "not found"}, {"require(outside)", "not found"}, {"require('ffi')", "not found"}});
}

class Beats : public Testing::LuaTest {
protected:
    // The order matters: the script reads Engine.Routine, so OpenScriptRoutines has to run before
    // it. One frame is stepped here, before a test adds its own listeners or routines.
    Beats() {
        host->AddComponent<ScriptLooper>()->SetState(*lua);
        OpenScriptRoutines(*lua, *host->AddComponent<ScriptComponent>());
        lua->Run("Routine, trace = Engine.Routine, ''; function Note(text) trace = trace .. text end");
        Frames::Step();
    }

    // Emptying the string while reading it makes each call return just what was noted since the
    // call before.
    std::string Trace(int frames) {
        Frames::Step(frames);
        return lua->Run("local seen = trace; trace = ''; return seen").ToString();
    }

    Ref<SceneObject> host = SceneObject::Create("host");
};

TEST_F(Beats, ComeInOrderWhateverAListenerDoes) {
    // The listeners are added in the order late, frame, step, yet must run as step, frame, late.
    // Once removes itself in the middle of its own call and then fails; neither may keep the next
    // Frame listener from running.
    lua->Run(R"(
        local owner = {}
        function owner:Once() Engine.Beats.Frame:Remove(owner.Once, self); error("broken") end
        Engine.Beats.LateFrame:Add(function() Note("late ") end)
        Engine.Beats.Frame:Add(owner.Once, owner)
        Engine.Beats.Frame:Add(function(delta) Note(("frame %.2f "):format(delta)) end)
        Engine.Beats.FixedStep:Add(function() Note("step ") end))");
    const Testing::LogCapture log;
    EXPECT_EQ(Trace(2), "step frame 0.02 late step frame 0.02 late ");
    // One error over two frames shows that the removal held, although the listener threw right
    // after it.
    EXPECT_THAT(log.Errors(), ElementsAre(HasSubstr("broken")));
}

TEST_F(Beats, ResumeRoutinesWhenTheirWaitsAreOver) {
    // Each wait ends on another beat, so the letters show in which frame, and after which wait,
    // the routine went on.
    lua->Run(R"(Routine.Start(function(first)
        Note(first)
        Routine.WaitFrames(2); Note("b")
        Routine.WaitEndOfFrame(); Note("c")
        Routine.WaitSeconds(0.1); Note("d")
        Routine.WaitFixedStep(); Note("e")
    end, "a"))");
    EXPECT_EQ(Trace(1), "a");
    // The wait of two frames ends in the second one, and the end of that same frame then lets "c"
    // follow "b".
    EXPECT_EQ(Trace(1), "bc");
    // At 0.02 seconds a frame, 0.1 seconds take five frames: four silent ones, then "d" in the
    // fifth. The fixed step of that frame is already over, so "e" comes with the next.
    EXPECT_EQ(Trace(4), "");
    EXPECT_EQ(Trace(1), "d");
    EXPECT_EQ(Trace(1), "e");
}

TEST_F(Beats, EndRoutinesThatAreStoppedOrFail) {
    // The first routine is kept in a global so that a later chunk can stop it. The third one fails
    // after a wait, when no caller is left to catch the error, so it has to reach the log.
    lua->Run(R"(
        function Loop(text) while true do Routine.WaitFrames(); Note(text) end end
        first = Routine.Start(Loop, "1")
        Routine.Start(Loop, "2")
        Routine.Start(function() Routine.WaitFrames(); error("late fault") end))");
    const Testing::LogCapture log;
    EXPECT_EQ(Trace(1), "12");
    EXPECT_THAT(log.Errors(), ElementsAre(AllOf(HasSubstr("late fault"), HasSubstr("traceback"))));
    lua->Run("Routine.Stop(first)");
    // Two frames with one loop left give "22": neither the stop nor the earlier failure disturbed
    // the second routine.
    EXPECT_EQ(Trace(2), "22");
    ExpectErrors({{"Routine.WaitSeconds(1)", "for routines only"}});
    // The host carries both the looper and the component given to the routines, so the endless
    // loop must fall silent with it.
    host->DestroyNow();
    EXPECT_EQ(Trace(1), "");
}

// The reference lists what these tables hold, from descriptions beside the Lua code that makes them.
TEST_F(Beats, HaveTheirTablesDescribedAsTheyAre) {
    DescribeScriptRoutines(*lua);
    ScriptLooper::Describe(*lua);
    // Lists a table as sorted "name type" pairs, because the order of pairs is not defined.
    lua->Run(R"(function Listed(made)
        local names = {}
        for name, value in pairs(made) do names[#names + 1] = name .. " " .. type(value) end
        table.sort(names)
        return table.concat(names, ", ")
    end)");
    for (const auto& [path, table] : lua->GetClasses().GetLuaTables()) {
        std::vector<std::string> described;
        // The members are joined in the order the registry gives, without sorting here, so that
        // order must agree with table.sort. A member that is no function is expected to be
        // userdata.
        for (const auto& [name, member] : table.members.GetMembers())
            described.push_back(name + (member.GetKind() == BoundMember::Kind::Function ? " function" : " userdata"));
        EXPECT_EQ(Evaluate(fmt::format("Listed({})", path)), fmt::format("{}", fmt::join(described, ", "))) << path;
    }
    // Without this count, an empty registry would pass the loop above unnoticed.
    EXPECT_EQ(lua->GetClasses().GetLuaTables().size(), 2);
}

}  // namespace
}  // namespace Engine
