/*
 * Checks the two scrolling lists, a grid and a feed, filled from Lua. Scripts set callbacks, a
 * cell prefab and records, frames are stepped so that the lists can build their cells, and the
 * global heard then shows which cells were set up or given back, and in what order. Extreme
 * numbers are passed as well, to check that positions and counts stay within bounds.
 */
#include <gmock/gmock.h>

#include "support/BoundLuaTest.h"
#include "support/ListStage.h"

namespace Bindings {
namespace {

using Testing::Frames;

struct ListSurface : Testing::BoundLuaTest {
    ListSurface() {
        Import({"Tovarin.Qor.UI", "System.Collections.Generic"});
        SetGlobal("content", Share(&stage.content->GetSceneObject()));
        SetGlobal("cell", stage.cell);
        lua->Run(R"(
            heard = ""
            function Record(n) local record = Halvane.Data.New(); record:Set("n", n); return record end)");
    }

    const Testing::ListStage stage;
};

TEST_F(ListSurface, AScriptFillsAGridFromAProviderOfItsOwn) {
    // The callback is set before the prefab and the provider, so no cell can be set up unheard.
    // Inserting at 0 moves a and b to the indexes 1 and 2.
    lua->Run(R"(
        provider = DataProvider.New(List_Halvane_IData.New({Record("a"), Record("b")}))
        provider:Insert(0, Record("first"))
        grid = content:AddComponent(ScrollViewReused)
        grid.maxPerLine = 4
        grid.onInitItem = function(object, record, index) heard = heard .. record:GetString("n") .. index .. " " end
        grid.itemPrefab = cell
        grid.dataProvider = provider)");
    // The cells come over several frames, as renderSpeed is 2 and there are three records, so
    // ample frames are run.
    Frames::Step(20);
    // Indexes outside the data or the cells give nil. Under the Horizontal layout a line of up to
    // four cells runs downwards: index 2 is still in the first column, at y = -100. The Lua
    // function reads back as userdata because it was turned into a delegate.
    ExpectResults({
        {"heard", "first0 a1 b2 "},
        {"provider.Count, provider:Get(1):GetString('n'), provider:Get(7)", "3, a, nil"},
        {"grid.dataProvider == provider, grid.itemPrefab == cell, grid.renderSpeed", "true, true, 2"},
        {"grid:GetItemByDataIndex(2).sceneObject.isActiveSelf, grid:GetItem(5)", "true, nil"},
        {"local place = grid:GetLocalPositionByIndex(2); return place.x, place.y", "0, -100"},
        {"grid.onInitItem ~= nil and type(grid.onInitItem), tostring(grid.layout)", "userdata, Horizontal"},
    });
    // Removing the first record moves a to 0 and b to 1. Both are set up again, the one scrolled
    // to first.
    lua->Run("heard = ''; provider:RemoveAt(0); grid:ScrollTo(1)");
    Frames::Step(3);
    ExpectResults({{"heard, provider.Count", "b1 a0 , 2"}});
    ExpectErrors({
        {"provider:Add(5)", "Halvane.Data expected"},
        {"DataProvider.New(List_Halvane_IData.New({Record('a'), false}))", "Halvane.IData expected"},
        {"grid.dataProvider = 1", "DataProvider expected"},
        {"provider.Count = 4", "Count"},
    });
}

TEST_F(ListSurface, AGridScrollsNoFurtherThanItsEndsHoweverFarItIsAsked) {
    // With a duration of 0 scrolling needs no time, so two frames are enough. A step of 1000 times
    // 2 ^ 31 - 1 goes far beyond a 32-bit integer, and the grid must still stop at its end.
    lua->Run(R"(
        local records = {}
        for n = 1, 30 do records[n] = Record(tostring(n)) end
        grid = content:AddComponent(ScrollViewReused)
        grid.scrollStep = 1000
        grid.scrollDuration = 0
        grid.itemPrefab = cell
        grid.dataProvider = DataProvider.New(List_Halvane_IData.New(records)))");
    Frames::Step(20);
    lua->Run("grid:ScrollTo(29)");
    Frames::Step(2);
    const std::string last = Evaluate("grid.scrollRect.horizontalPosition");
    EXPECT_NE(last, "0");
    // Going back to 0 first makes the huge scroll cover the whole way, so matching last proves
    // that it reached the end.
    lua->Run("grid:ScrollTo(0); grid:Scroll(2 ^ 31 - 1)");
    Frames::Step(2);
    ExpectResults({{"grid.scrollRect.horizontalPosition", last}});
    lua->Run("grid:Scroll(-2 ^ 31)");
    Frames::Step(2);
    ExpectResults({{"grid.scrollRect.horizontalPosition", "0"}});
}

TEST_F(ListSurface, AScriptQueuesRecordsForAFeed) {
    // With a lineCount of 1 one item stays before the current one: when c comes, b is kept and
    // item 0 is given back first. Its record remains, so the provider still counts 3.
    lua->Run(R"(
        feed = content:AddComponent(ScrollViewFlow)
        feed.onInitItem = function(object, record, index) heard = heard .. record:GetString("n") .. index .. " " end
        feed.onReclaimItem = function(object, index) heard = heard .. "out" .. index .. " " end
        feed.lineCount = 1
        feed.itemPrefab = cell
        for _, n in ipairs({"a", "b", "c"}) do feed:EnqueueData(Record(n)) end)");
    Frames::Step(10);
    ExpectResults({
        {"feed.dataProvider.Count, feed.lineCount, feed.renderSpeed", "3, 1, 4"},
        {"heard", "a0 b1 out0 c2 "},
    });
}

TEST_F(ListSurface, AFeedKeepsAnyCountOfItemsBeforeItsCurrentOne) {
    lua->Run(R"(
        feed = content:AddComponent(ScrollViewFlow)
        feed.onInitItem = function(object, record, index) heard = heard .. record:GetString("n") .. index .. " " end
        feed.lineCount = -2 ^ 31
        feed.itemPrefab = cell
        for _, n in ipairs({"a", "b", "c"}) do feed:EnqueueData(Record(n)) end)");
    Frames::Step(10);
    ExpectResults({{"heard", ""}});
    // The highest one is where adding an index could wrap round; after the Refresh all three must
    // appear in order.
    lua->Run("feed.lineCount = 2 ^ 31 - 1; feed:Refresh()");
    Frames::Step(10);
    ExpectResults({{"heard", "a0 b1 c2 "}});
}

}  // namespace
}  // namespace Bindings
