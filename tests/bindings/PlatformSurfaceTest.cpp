/*
 * Exercises the engine and collection classes that scripts lean on: object trees, stored settings,
 * the log, lists, maps, conversions and text building. Small Lua helpers set up by the fixture
 * build lists from letters and turn results into short texts, so a row can be compared as one
 * string. Rows run in order and often build on what an earlier one left behind.
 */
#include <gmock/gmock.h>

#include <thread>

#include "engine/core/Log.h"
#include "engine/scene/MethodList.h"
#include "engine/scene/ScriptComponent.h"
#include "engine/system/Application.h"
#include "support/BoundLuaTest.h"
#include "support/Frames.h"
#include "support/TempFolder.h"

namespace Bindings {
namespace {

using namespace Engine;
using Testing::Frames;

// Adds up what it is rung with, so the total tells which calls reached it.
class Bell : public ScriptComponent {
public:
    void ListMethods(MethodList& methods) override { methods.Add("Ring", this, &Bell::Ring); }
    void Ring(int times) { rings += times; }

    int rings = 0;
};

class PlatformSurface : public Testing::BoundLuaTest {
protected:
    PlatformSurface() {
        // Settings stored by a test go to a temporary folder and so never touch the user's own.
        Application::SetPersistentFolder(folder.GetPath());
        Import({"Engine", "System.Collections.Generic"});
        // Texts splits a word into letters with one capture per character, so Texts('abc') holds
        // a, b and c. Round adds 0.01 so that a tiny negative such as -0.0000001 prints as 0 and
        // not as -0.
        lua->Run(R"(
            function Texts(letters) return List_string.New({letters:match(('(.)'):rep(#letters))}) end
            function Show(list) local text = ""; for _, item in list:Items() do text = text .. item end; return text end
            function Is(wanted) return function(item) return item == wanted end end
            function Round(v) return ("%.0f %.0f %.0f"):format(v.x + 0.01, v.y + 0.01, v.z + 0.01) end)");
    }

    Testing::TempFolder folder;
};

TEST_F(PlatformSurface, BuildsAndMovesTrees) {
    lua->Run("root = SceneObject.New('root'); leaf = SceneObject.New('leaf', root); t = root.transform");
    const auto bell = SceneObject::Find("leaf")->AddComponent<Bell>();
    // After the turn by 90 degrees the object's forward is world x, so the two moves end at (1, 1,
    // 0); turning that around the origin gives (0, 1, -1). Inactive children are left out unless
    // the second argument is true, hence 1 and then 2 transforms. A stored 0 wins over the default
    // 1, which is used only for the missing key.
    ExpectResults({
        {"t:FindChild('leaf') == leaf.transform, leaf.transform.parent == t, t.parent, leaf.path",
         "true, true, nil, root/leaf"},
        {"t:Turn(Vector3.New(0, 90, 0)); t:Move(Vector3.Forward); t:Move(Vector3.Up, Space.World); return "
         "Round(leaf.transform.position)",
         "1 1 0"},
        {"t:TurnAround(Vector3.Zero, Vector3.Up, 90); return Round(t.position), "
         "Round(t:ToLocalDirection(Vector3.Forward))",
         "0 1 -1, 0 0 -1"},
        {"root:GetComponent(Behaviour), t:GetComponentInChildren(Behaviour).sceneObject == leaf", "nil, true"},
        {"leaf:SetActive(false); return #root:GetComponentsInChildren('Transform'), "
         "#root:GetComponentsInChildren(Transform, true)",
         "1, 2"},
        {"leaf.isActiveSelf = true; root:CallMethodInChildren('Ring', 2); leaf:CallMethod('Ring', 3); "
         "root:CallMethod('Ring', 9, Component.ReceiverOptional)",
         ""},
        {"root:CallMethod('Ring', 1)", "error: no component has a method \"Ring\""},
        {"local r = Rect.New(0, 0, 4, 2); r.center = Vector2.Zero; return r.min, r:Contains(Vector3.Zero)",
         "(-2, -1), true"},
        {"StoredSettings.SetInt('music', 0); return StoredSettings.GetInt('music', 1), StoredSettings.GetInt('sound', "
         "1)",
         "0, 1"},
    });
    // 2 came through the children and 3 directly. The 9 was sent to root alone, which has no Bell,
    // and was dropped as optional.
    EXPECT_EQ(bell->rings, 5);

    // At a time scale of 2 the 0.2 seconds pass in 0.1 real ones, so 0.12 is enough. Destroying
    // root takes leaf with it.
    lua->Run("Time.scale = 2; root:AddComponent(ScriptComponent):CallAfter(0.2, function() root:Destroy() end)");
    Frames::RunFor(0.12);
    ExpectResults({{"IsAlive(leaf), SceneObject.Find('root')", "false, nil"}});
}

TEST_F(PlatformSurface, HandsTheLogToAScriptOnTheMainThread) {
    // A vararg that isn't last in a table gives only its first value, and the parentheses cut
    // select to one. The log type goes through tostring because table.concat takes only strings
    // and numbers.
    lua->Run(
        "Application.SetLogCallback(function(...) heard = table.concat({..., (select(2, ...)), tostring(select(3, "
        "...))}, '|') end)");
    // The join makes sure the warning is logged before the frame that hands it to the script. The
    // text is split at the traceback into message and stack.
    std::thread(Log::Warning, "late\nstack traceback: here").join();
    Frames::Step();
    ExpectResults({{"heard", "late|stack traceback: here|Warning"}});
}

TEST_F(PlatformSurface, SearchesAndChangesLists) {
    // A count limits the search, so IndexOf('b', 2, 1) looks at index 2 alone and gives -1. A
    // missing item gives -(insertion index) - 1 from BinarySearch: 'd' belongs at 2, hence -3.
    // Sorting two items of dcba from index 1 gives dbca, and reversing the last two gives dbac
    // before the x is set. InsertAll takes the list itself, so aba becomes aababa, and the view
    // follows the removal of its four a's.
    ExpectResults({
        {"local l = Texts('abab'); return l:IndexOf('a', 1), l:IndexOf('b', 2, 1), l:LastIndexOf('b'), "
         "l:LastIndexOf('b', 2)",
         "2, -1, 3, 1"},
        {"local l = Texts('abab'); return l:FindIndex(2, Is('b')), l:FindLastIndex(3, 1, Is('a')), l:Find(Is('c'))",
         "3, -1, nil"},
        {"local l = Texts('ace'); return l:BinarySearch('c'), l:BinarySearch('d'), List_string.New(8):LastIndexOf('a')",
         "1, -3, -1"},
        {"local l = Texts('dcba'); l:Sort(1, 2, nil); l:Reverse(2, 2); l[0] = 'x'; return Show(l)", "xbac"},
        {"local l = Texts('abc'); l:Sort(function(a, b) return b:byte() - a:byte() end); return Show(l:SubRange(0, 2))",
         "cb"},
        {"local l = Texts('aba'); local view = l:ReadOnlyView(); l:InsertAll(1, l); return l:RemoveAll(Is('a')), "
         "Show(view)",
         "4, bb"},
        {"local a = System.Array.New({1, 2, 3}); Texts('xy'):CopyTo(a, 1); return a:Unpack()", "1, x, y"},
    });
    // A start of 1 plus the largest 32-bit count would overflow if simply added, and must still be
    // refused. A list emptied by its own predicate or comparison raises an error instead of
    // reading past its end.
    ExpectErrors({
        {"Texts('a')[1]", "out of range"},
        {"Texts('ab'):RemoveRange(1, 2147483647)", "out of range"},
        {"Texts('ab'):ReadOnlyView()[0] = 'x'", "has no variable"},
        {"local l = Texts('abc'); l:Find(function() l:Clear() end)", "out of range"},
        {"local l = Texts('cab'); l:Sort(function() l:Clear(); return 1 end)", "out of range"},
        {"List_Halvane_IData.New({Halvane.Data.New(), Halvane.Data.New()}):Sort()", "comparison"},
    });
}

TEST_F(PlatformSurface, KeepsRecordsInAMap) {
    lua->Run("Map = Dictionary_string_Halvane_Data; map, row = Map.New(4), Halvane.Data.New(); map.this.a = row");
    // The nil given to TryGet stands in for the out parameter, whose value comes back as the
    // second result. Pairs are equal by key and value, not by identity.
    ExpectResults({
        {"map:TryGet('b', nil)", "false, nil"},
        {"select(2, Map.New(map, map.Comparer):TryGet('a', nil)) == row, Map.New(map.Comparer).Count", "true, 0"},
        {"for pair in map:Items() do return pair.Key, pair == Pair_string_Halvane_Data.New('a', row) end", "a, true"},
        {"local copy = Map.New(); copy:OnDeserialized(map:GetSerializationData()); return copy:ContainsValue(row)",
         "true"},
    });
    ExpectErrors(
        {{"map:Add('a', row)", "already"}, {"map.this.b", "no key"}, {"map:TryGet('a')", "takes '2' arguments"}});
}

TEST_F(PlatformSurface, ConvertsAndBuildsTexts) {
    lua->Run("C = System.Conversion");
    // The builder goes through ab1, ab12.0, >ab12.0 and >b12.0 before the point becomes a comma.
    ExpectResults({
        {"C.ToInt32('12'), C.ToInt32(2.6), C.ToBoolean('TRUE'), C.ToDigits(255, 16), C.FromDigits('-11', 2)",
         "12, 3, true, ff, -3"},
        {"C.ToBase64('goal'), C.FromBase64('Z29hbA=='):ToText()", "Z29hbA==, goal"},
        {"System.Text.StringBuilder.New('ab'):Append(1):AppendFormat('{0:f1}', 2):Insert(0, '>'):Remove(1, "
         "1):Replace('.', ',')",
         ">b12,0"},
    });
    ExpectErrors(
        {{"C.ToUInt8(256)", "out of range"}, {"C.ToInt64(0/0)", "out of range"}, {"C.FromDigits('12', 2)", "radix 2"}});
}

}  // namespace
}  // namespace Bindings
