#include <fmt/format.h>
#include <gmock/gmock.h>

#include <filesystem>
#include <map>
#include <string>

#include "engine/script/binding/ClassRegistry.h"
#include "engine/system/Application.h"
#include "support/BoundLuaTest.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

namespace Bindings {
namespace {

using namespace Engine;

// Members that would end the run, leave the process, or write outside the test's folder, whatever they are given.
constexpr std::string_view Skipped = R"(
Engine.Application.Quit            quits the program
Engine.Application.OpenUrl         hands the text to the desktop's browser
Engine.StoredSettings.Save         writes the settings file
Engine.StoredSettings.DeleteAll    drops every stored setting of the user
Halvane.Utils.WriteAllBytes        writes a file
)";

/// Tries every function and variable of every class table with arguments that are missing, nil, of the wrong kind, or
/// destroyed objects, and lists what escaped as something other than a script error.
constexpr std::string_view Walk = R"lua(
local listing, skipped = ...
local SceneObject = Engine.SceneObject
local calls, failures, classesSeen = 0, {}, 0

local function fail(where, what) failures[#failures + 1] = where .. ": " .. what end

local function try(where, f, ...)
    calls = calls + 1
    local ok, message = pcall(f, ...)
    if ok then return end
    if type(message) ~= "string" then return fail(where, "raised a " .. type(message)) end
    -- What LuaJIT makes of a C++ exception that no bound function caught.
    if message:find("C++ exception", 1, true) then fail(where, message) end
end

local junk = {{n = 0}, {n = 1, nil}, {n = 1, 1}, {n = 1, {}}, {n = 1, "x"}, {n = 1, function() end},
              {n = 3, 1, "x", {}}}
local values = {false, 1, -1, 1e300, "x", {}, function() end}

local function lookUp(path)
    local found = _G
    for part in path:gmatch("[^.]+") do
        local ok, inner = pcall(function() return found[part] end)
        if not ok or type(inner) ~= "table" then return nil end
        found = inner
    end
    return found
end

local deadNode = SceneObject.New("walk")
deadNode:DestroyNow()

-- A destroyed object of the class, and a live one where the class makes objects that cannot be destroyed.
local function samplesOf(class)
    local node = SceneObject.New("walk")
    local added, component = pcall(node.AddComponent, node, class)
    node:DestroyNow()
    if added and type(component) == "userdata" then return {component} end
    local made, object = pcall(function() return class.New() end)
    if not made or type(object) ~= "userdata" then return {deadNode} end
    if pcall(function() object:DestroyNow() end) then return {object} end
    return {object, deadNode}
end

local classes = {}
for path, name, kind in listing:gmatch("([^|\n]+)|([^|\n]+)|(%a)") do
    local class = classes[#classes]
    if not class or class.path ~= path then
        class = {path = path, members = {}}
        classes[#classes + 1] = class
    end
    if kind ~= "c" then class.members[#class.members + 1] = {name = name, kind = kind} end
end

local function callWithAll(where, f, receiver)
    for _, arguments in ipairs(junk) do
        if receiver == nil then
            try(where, f, unpack(arguments, 1, arguments.n))
        else
            try(where, f, receiver, unpack(arguments, 1, arguments.n))
        end
    end
    if receiver == nil then try(where, f, deadNode) end
end

local function writeAll(where, target, name)
    try(where, function() target[name] = nil end)
    for _, value in ipairs(values) do try(where, function() target[name] = value end) end
    try(where, function() target[name] = deadNode end)
end

for _, class in ipairs(classes) do
    local classTable = lookUp(class.path)
    if not classTable then
        fail(class.path, "has no table")
    else
        classesSeen = classesSeen + 1
        local samples = samplesOf(classTable)
        for _, member in ipairs(class.members) do
            local where = class.path .. "." .. member.name
            if not skipped[where] then
                if member.kind == "f" then
                    local ok, f = pcall(function() return classTable[member.name] end)
                    if not ok or type(f) ~= "function" then
                        fail(where, "is no function")
                    else
                        callWithAll(where, f)
                        for _, sample in ipairs(samples) do callWithAll(where, f, sample) end
                    end
                else
                    -- An instance variable read through the class table has no object, as if it were nil.
                    try(where, function() return classTable[member.name] end)
                    writeAll(where, classTable, member.name)
                    if member.kind == "v" then
                        for _, sample in ipairs(samples) do
                            try(where, function() return sample[member.name] end)
                            writeAll(where, sample, member.name)
                        end
                    end
                end
            end
        end
    end
end

-- Delegate constructors and whatever else a module holds of its own.
local seen = {}
local function walkModule(path, module)
    if seen[module] then return end
    seen[module] = true
    for name, value in pairs(module) do
        local where = path .. "." .. tostring(name)
        if type(value) == "function" and not skipped[where] then
            callWithAll(where, value)
            try(where, value, function() end, 1)
            try(where, value, function() end, {})
        elseif type(value) == "table" then
            walkModule(where, value)
        end
    end
end
for _, root in ipairs({"Tweening", "Engine", "Tovarin", "System", "Halvane"}) do walkModule(root, _G[root]) end

WalkedCalls, WalkedClasses = calls, classesSeen
return table.concat(failures, "\n")
)lua";

/// "path|member|kind" a line, for every class that has a table, with kinds f(unction), v(ariable) and
/// s(tatic variable), after a line "path|-|c" that names the class.
std::string ListMembers(const LuaState& lua) {
    std::string listing;
    for (const BoundClass& bound : lua.GetClasses().GetAll()) {
        if (bound.GetPath().empty()) continue;
        listing += fmt::format("{}|-|c\n", bound.GetPath());
        for (const auto& [name, member] : bound.GetMembers()) {
            const char kind = member.GetKind() == BoundMember::Kind::Function   ? 'f'
                              : member.GetKind() == BoundMember::Kind::Variable ? 'v'
                                                                                : 's';
            listing += fmt::format("{}|{}|{}\n", bound.GetPath(), name, kind);
        }
    }
    return listing;
}

int CountClassTables(const LuaState& lua) {
    int count = 0;
    for (const BoundClass& bound : lua.GetClasses().GetAll()) count += !bound.GetPath().empty();
    return count;
}

class SurfaceWalk : public Testing::BoundLuaTest {
protected:
    SurfaceWalk() {
        Application::SetPersistentFolder(folder.GetPath());
        std::filesystem::current_path(folder.GetPath());
        // The classes that are bound on first use are walked too.
        lua->Run("for name in pairs(package.preload) do if name:find('^Engine%.') then require(name) end end");
    }

    Testing::TempFolder folder;
    // The log members are called too.
    Testing::LogCapture log;
};

TEST_F(SurfaceWalk, EveryMemberGivenJunkAnswersWithAResultOrAScriptError) {
    const Value skipped = lua->Run(fmt::format(R"lua(
        local skipped = {{}}
        for line in ([[{}]]):gmatch("[^\n]+") do skipped[line:match("%S+")] = true end
        return skipped
    )lua",
                                               Skipped));

    const Value failures = lua->Compile(Walk, "walk")->Call({ListMembers(*lua), skipped});

    EXPECT_EQ(failures.ToString(), "");
    const int classTables = CountClassTables(*lua);
    EXPECT_GT(classTables, 150);
    EXPECT_EQ(lua->Run("return WalkedClasses").AsNumber(), classTables);
    EXPECT_GT(lua->Run("return WalkedCalls").AsNumber(), 30000);
}

TEST_F(SurfaceWalk, TheEngineClassesStandOnTheirBases) {
    std::map<std::string, std::string> bases;
    for (const BoundClass& bound : lua->GetClasses().GetAll())
        if (!bound.GetPath().empty()) bases[bound.GetPath()] = bound.GetBase() ? bound.GetBase()->GetPath() : "";

    const std::pair<const char*, const char*> expected[] = {
        {"Tweening.Motion.Tween", "System.Object"},
        {"Tweening.Motion.Sequence", "Tweening.Motion.Tween"},
        {"Tweening.Motion.Tweener", "Tweening.Motion.Tween"},
        {"Engine.Component", "Engine.EngineObject"},
        {"Engine.Transform", "Engine.Component"},
        {"Engine.Material", "Engine.EngineObject"},
        {"Engine.Camera", "Engine.Behaviour"},
        {"Engine.AudioSource", "Engine.Behaviour"},
        {"Engine.UiRect", "Engine.Transform"},
        {"Engine.CanvasGroup", "Engine.Component"},
        {"Engine.AnimationController", "Engine.Experimental.Director.DirectorPlayer"},
        {"Engine.TextMesh", "Engine.Component"},
        {"Engine.SceneObject", "Engine.EngineObject"},
        {"Engine.Texture", "Engine.EngineObject"},
        {"Engine.AudioClip", "Engine.EngineObject"},
        {"Engine.ResourceBundle", "Engine.EngineObject"},
        {"Engine.Sprite", "Engine.EngineObject"},
        {"Engine.Behaviour", "Engine.Component"},
        {"Engine.ScriptComponent", "Engine.Behaviour"},
        {"Engine.Renderer", "Engine.Component"},
        {"Engine.Operation", "System.Object"},
        {"Engine.DataAsset", "Engine.EngineObject"},
        {"Engine.UI.UiImage", "Engine.UI.MaskableGraphic"},
        {"Engine.UI.ScrollView", "Engine.Pointer.UiBehaviour"},
        {"Engine.UI.UiText", "Engine.UI.MaskableGraphic"},
        {"Engine.UI.Slider", "Engine.UI.Selectable"},
        {"Engine.UI.Selectable", "Engine.Pointer.UiBehaviour"},
        {"Engine.UI.Button", "Engine.UI.Selectable"},
        {"Engine.UI.Toggle", "Engine.UI.Selectable"},
        {"Engine.UI.ToggleGroup", "Engine.Pointer.UiBehaviour"},
        {"Engine.UI.InputField", "Engine.UI.Selectable"},
        {"Engine.UI.Dropdown", "Engine.UI.Selectable"},
        {"Engine.UI.VerticalLayoutGroup", "Engine.UI.LineLayoutGroup"},
        {"Engine.UI.HorizontalLayoutGroup", "Engine.UI.LineLayoutGroup"},
        {"Engine.UI.GridLayoutGroup", "Engine.UI.LayoutGroup"},
        {"Engine.UI.MaskableGraphic", "Engine.UI.Graphic"},
        {"Engine.UI.Graphic", "Engine.Pointer.UiBehaviour"},
        {"Engine.UI.LineLayoutGroup", "Engine.UI.LayoutGroup"},
        {"Engine.UI.LayoutGroup", "Engine.Pointer.UiBehaviour"},
        {"Engine.UI.Slider.ValueChangedEvent", "Engine.Events.EngineEvent_float"},
        {"Engine.UI.Dropdown.ValueChangedEvent", "Engine.Events.EngineEvent_int"},
        {"Engine.Events.EngineEvent", "Engine.Events.EngineEventBase"},
        {"Engine.Events.EngineEvent_float", "Engine.Events.EngineEventBase"},
        {"Engine.Events.EngineEvent_int", "Engine.Events.EngineEventBase"},
        {"Engine.Pointer.PointerEvent", "Engine.Pointer.EventData"},
        {"Engine.Pointer.EventData", "Engine.Pointer.AbstractEventData"},
    };
    for (const auto& [path, base] : expected) {
        ASSERT_TRUE(bases.contains(path)) << path;
        EXPECT_EQ(bases[path], base) << path;
    }
    // A renderer keeps its switch, although its base is the component.
    EXPECT_FALSE(lua->Run("local r = Engine.ParticleSystem.New(Engine.SceneObject.New('p')); r.isEnabled = false; "
                          "return r.isEnabled")
                     .To<bool>());
}

}  // namespace
}  // namespace Bindings
