/*
 * Covers the framework classes as scripts use them: error texts, singletons, timers, records and
 * tables, byte buffers, logging and delayed calls. Most tests set up Lua globals and then evaluate
 * snippets, whose results, or error text, are compared as one string. Snippets in a list run in
 * order on the same state, so later ones may build on earlier ones. Time comes from a manual clock
 * that the tests move on by running frames.
 */
#include <gmock/gmock.h>

#include "support/BoundLuaTest.h"
#include "support/Frames.h"
#include "support/LogCapture.h"

namespace Bindings {
namespace {

using Testing::Frames;

class FrameworkSurface : public Testing::BoundLuaTest {
protected:
    FrameworkSurface() {
        // Asked for before anything else, so that the manual clock is there before the scripts
        // reach any class that reads the time.
        Testing::ManualClock::Get();
        Import({"Halvane"});
        lua->Run(
            "function Row(id, name) local row = Data.New(); row:Set('id', id); row:Set('name', name); return row end");
    }
};

// The four texts are for wrong arguments to a method, wrong arguments to a constructor, a member
// read or written without a live object, and a wrong count of arguments. That count includes the
// receiver: Get() reports 1 and Get('a', 'b') reports 3.
TEST_F(FrameworkSurface, RaisesTheFourErrorTexts) {
    ExpectResults({
        {"Facade.Instance:SendNotification('a', 1, 2, 3)",
         "error: invalid arguments to method: Halvane.Facade.SendNotification"},
        {"Data.New():Clone(true, 1)", "error: invalid arguments to method: Halvane.Data.Clone"},
        {"DebugEx.Log()", "error: invalid arguments to method: Halvane.DebugEx.Log"},
        {"ByteBuffer.New('a', 'b')", "error: invalid arguments to ctor method: Halvane.ByteBuffer.New"},
        {"Table.New('t', 5)", "error: invalid arguments to ctor method: Halvane.Table.New"},
        {"Singleton_Halvane_ListPool_string.New(1)",
         "error: invalid arguments to ctor method: Halvane.Singleton<Halvane.ListPool<string>>.New"},
        {"Data.Table", "error: attempt to index Table on a nil value"},
        {"local m = EventManager.Instance; m:DestroyNow(); m.queueExecuteLimit = 1",
         "error: attempt to index queueExecuteLimit on a nil value"},
        {"Data.New():Get()", "error: no overload for method takes '1' arguments"},
        {"Data.New():Get('a', 'b')", "error: no overload for method takes '3' arguments"},
    });
}

// A generic type is reached by a name with underscores, such as ListPool_Halvane_IData for
// ListPool<Halvane.IData>. The check uses rawequal, which skips any __eq, so both paths must give
// the very same Lua value.
TEST_F(FrameworkSurface, FindsInstancesThroughTheGenericBases) {
    ExpectResults({
        {"rawequal(TimerManager.Instance, SingletonMono_Halvane_TimerManager.Instance)", "true"},
        {"TimerManager.Instance.facade == Facade.Instance, TimerManager.Instance.sceneObject.name",
         "true, GameManager"},
        {"TimerManager.New, Facade.New", "nil, nil"},
        {"local list = ListPool_Halvane_IData.Instance:Create(); list:Add(Row(1, 'a')); return list.Count, "
         "list[0]:Get('name')",
         "1, a"},
        {"FrameworkConst.GcTime = 5; return FrameworkConst.GcTime, Data.StringIndexSeperator, Mediator.Name",
         "5, --, Mediator"},
    });
    // The pool itself is argument 1, so the list of the wrong element type is argument 2.
    ExpectErrors({{"ListPool_Halvane_IData.Instance:Store(ListPool_string.Instance:Create())", "bad argument #2"}});
}

TEST_F(FrameworkSurface, ChoosesTheFormOfATimer) {
    // Count notes how many arguments a timer passes to it. Both makes the same timer through
    // CreateTimer and through the TimerEvent constructor, insists that they agree, and returns
    // interval, runTimes, delay and whether the clock is ours. Fire clears the manager after
    // making its timer and then adds that one back, so no timer from earlier calls can overwrite
    // given.
    lua->Run(R"(
        function Count(...) given = select("#", ...) end
        plain, timed, clock = Engine.Events.Action(Count), System.Action_double_double(Count), ScalableClock.New()
        function Both(...)
            local texts = {}
            for i, timer in ipairs({TimerManager.Instance:CreateTimer(...), TimerEvent.New(7, ...)}) do
                texts[i] = table.concat({timer.interval, timer.runTimes, timer.delay, tostring(timer.clock == clock)}, " ")
            end
            assert(texts[1] == texts[2])
            return texts[1]
        end
        function Fire(...)
            local timer = TimerManager.Instance:CreateTimer(...)
            TimerManager.Instance:Clear()
            TimerManager.Instance:AddTimer(timer)
        end)");
    // Numbers left out become interval 1, runTimes 0 and delay 0. With a clock in front, the
    // callback and the numbers move one place along.
    ExpectResults({
        {"Both(Count), Both(plain)", "1 0 0 false, 1 0 0 false"},
        {"Both(Count, 2), Both(plain, 2), Both(timed, 2)", "2 0 0 false, 2 0 0 false, 2 0 0 false"},
        {"Both(Count, 2, 3), Both(plain, 2, 3), Both(timed, 2, 3)", "2 3 0 false, 2 3 0 false, 2 3 0 false"},
        {"Both(Count, 2, 3, 4), Both(plain, 2, 3, 4), Both(timed, 2, 3, 4)", "2 3 4 false, 2 3 4 false, 2 3 4 false"},
        {"Both(clock, timed, 2), Both(clock, timed, 2, 3), Both(clock, Count, 2, 3, 4)",
         "2 0 0 true, 2 3 0 true, 2 3 4 true"},
    });
    // The two-number callback needs an interval, and a bare function after a clock needs all three
    // numbers.
    ExpectErrors({{"Both(timed)", "invalid arguments"},
                  {"Both(clock, Count, 2)", "invalid arguments"},
                  {"Both(nil, 1)", "callback"}});

    // A bare Lua function becomes the form that gets two numbers, while one wrapped as
    // Engine.Events.Action gets none. In 0.3 seconds a timer of 0.1 has time to fire.
    for (const auto& [code, expected] : {Case{"Fire(Count, 0.1)", "2"}, {"Fire(plain, 0.1)", "0"}}) {
        lua->Run(code);
        Frames::RunFor(0.3);
        EXPECT_EQ(Evaluate("given"), expected) << code;
    }
}

TEST_F(FrameworkSurface, WorksWithRecordsAndTables) {
    // The rows are 1 cy, 2 al and 3 bo, keyed by id, so Later picks al and bo.
    lua->Run(R"(
        db, players = Database.New("db"), Table.New("players", {"id"})
        db:AddTable(players)
        for id, name in ipairs({"cy", "al", "bo"}) do db:Insert("players", Row(id, name)) end
        function Later(row) return row:GetInt("id") > 1 end)");
    // Index fields may be a list or one text split at commas. A plain clone belongs to no table,
    // while Clone(true) keeps its table. SortDataArray sorts in place and returns the same array;
    // by name al comes first, hence id 2.
    ExpectResults({
        {"Table.New('t', 'a,b').IndexFields[1], players.IndexFields[0], Table.New('t', nil).IndexFields.Length",
         "b, id, 0"},
        {"db:GetRecord('players', 2):GetString('name'), db:GetRecord('players'), db.Tables.this.players == players",
         "al, nil, true"},
        {"db:Select('players', Later).Count, players:Select(Later, nil, 1).Count, players:Count(Later)", "2, 1, 2"},
        {"local row = players:GetRecord(1); return row:Clone().Table, row:Clone(true).Table == players", "nil, true"},
        {"local row = Row(1, {}); return row.Keys:Unpack()", "id, name"},
        {"local rows = players:ToDataList():ToArray(); return Utils.SortDataArray(rows, 'name') == rows, "
         "rows[0]:Get('id')",
         "true, 2"},
        {"Utils.SortDataListByString(players:ToDataList(), 'name')[2]:Get('name')", "cy"},
    });
}

TEST_F(FrameworkSurface, LetsGoOfRecordsNestedAsDeepAsAScriptLikes) {
    // The first collection frees the Lua handles of the inner links, so that each is held by the
    // record around it. Dropping the head then releases the whole chain at once. Were each link
    // freed inside the destructor of the one before, 100000 levels of calls could exhaust the
    // stack.
    lua->Run(R"(
        Links = {
            record = function(outer, inner) outer:Set("n", inner) end,
            list = function(outer, inner)
                local list = System.Collections.Generic.List_Halvane_IData.New()
                list:Add(inner)
                outer:Set("n", list)
            end,
            table = function(outer, inner)
                local table = Table.New("t")
                table:Insert(inner)
                outer:Set("n", table)
            end,
        }
        function Chain(link, length)
            head = Data.New()
            for i = 1, length do
                local outer = Data.New()
                Links[link](outer, head)
                head = outer
            end
            collectgarbage()  -- Only the head is held from here: the records hold the rest.
            head = nil
            collectgarbage()
        end)");
    for (const char* link : {"record", "list", "table"}) {
        // The short chain comes first, so that whatever is created on first use is already in the
        // count when the long one is measured.
        lua->Run(fmt::format("Chain('{}', 10)", link));
        const std::size_t before = Engine::Object::CountLive();
        lua->Run(fmt::format("Chain('{}', 100000)", link));
        EXPECT_EQ(Engine::Object::CountLive(), before) << link;
    }
}

TEST_F(FrameworkSurface, ReadsAndWritesBytes) {
    // 9007199254740993 is 2^53 + 1, which a Lua number cannot hold, so it is written as text. The
    // bytes 1 and 2 are read low byte first: 1 + 2 * 256 = 513. Hour 8 for time 0 means that
    // GetDateTime works eight hours ahead of UTC.
    ExpectResults({
        {R"(local out = ByteBuffer.New()
            out:WriteLong('9007199254740993'); out:WriteBuffer('a\0b'); out:WriteBytes(Utils.StringToBytes('xy'))
            local back = ByteBuffer.New(out:ToBytes())
            return back:ReadLong(), back:ReadBuffer() == 'a\0b', back:ReadBytes().Length)",
         "9007199254740993, true, 2"},
        {"ByteBuffer.New('\\1\\2'):ReadShort(), Utils.BytesToString(Utils.Decompress(Utils.Compress('abc')))",
         "513, abc"},
        {"Utils.GetTimeInMillis(), Utils.GetTimeInMillis(Utils.GetDateTimeUTC(5)), Utils.GetDateTime(0).hour",
         "1704067200000, 5, 8"},
    });
}

TEST_F(FrameworkSurface, LogsWithArgumentsAndCallsLater) {
    const Testing::LogCapture log;
    // The message is formatted when the delay has passed, and the number 2 must appear without
    // decimals.
    lua->Run("CoroutineProvider.Instance:CallLater(function() DebugEx.LogWarning('{0}:{1}', 2, 'one') end, 0.1)");
    Frames::RunFor(0.2);
    EXPECT_THAT(log.Messages(Engine::LogType::Warning), testing::ElementsAre("2:one"));
}

}  // namespace
}  // namespace Bindings
