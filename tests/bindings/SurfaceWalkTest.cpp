/*
 * Puts the Lua script surface under stress from a Lua chunk, and separately compares the direct
 * bases of bound classes with a fixed table. The C++ side turns the class registry into text and
 * hands it to the chunk, which answers with one step function. That function keeps what it learns
 * in Lua locals and its totals in the global `Walked`, so "prepare" has to come before any walk. A
 * walk is a coroutine: it yields where a frame should run, and C++ steps that frame and resumes
 * it. "clean" follows each walked path, and "finish" hands back the failures.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <sys/resource.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "engine/scene/FrameLoop.h"
#include "engine/script/binding/ClassRegistry.h"
#include "engine/system/Application.h"
#include "support/BoundLuaTest.h"
#include "support/Frames.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"
#include "support/UiStage.h"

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

/// Walks the classes of the script surface. Each call of the function that this gives does one step:
///
/// - "prepare": learns, for every function of every class and module, values that it takes, from the argument errors
///   that it raises (a value of the class that an error names, or one value more where the count is wrong), and how
///   scripts come by objects of the classes that they cannot make;
/// - "walk", path: tries the class's functions and variables with values that are missing, nil, of the wrong kind, or
///   destroyed objects; then, for each variable of its objects, and each of its class-wide ones, that holds an object,
///   an event, a delegate or a list, sets it to nil, and to an object that is then destroyed, and sets all of them to
///   nil at once, and each time calls every function that takes such an object, its own members among them, and reads
///   and writes back its variables. Then it calls every form of every function with all its parameters, giving each
///   number and each text in turn the extremes while the others stay plain, sets each variable that holds a number or
///   a text to each extreme, and all that hold numbers at once, calling every method on such an object; a frame runs
///   over each of these. The empty path does so for the classes that scripts meet only through objects;
/// - "modules": tries what the modules hold of their own with junk, and with extremes;
/// - "resume": goes on with a walk that waited for a frame, and gives whether it waits for another;
/// - "clean": destroys what the last walk made, once frames have run over it;
/// - "finish": gives what escaped as something other than a result or a script error, a line each.
constexpr std::string_view Walk = R"lua(
local listing, skipped, WalkRoot = ...
local SceneObject, UiRect, IsAlive = Engine.SceneObject, Engine.UiRect, Engine.IsAlive
local MaxArguments = 6
local Roots = {"Tweening", "Engine", "Tovarin", "System", "Halvane"}

-- Taken as a host or an address, this text stays on this machine.
local Text = "127.0.0.1"
local Empty = function() end

Walked = {calls = 0, reached = 0, changed = 0, classes = 0, tableless = 0, extremes = 0}
local failures = {}

local function fail(where, what) failures[#failures + 1] = where .. ": " .. what end

-- Gives whether the call returned, and its first result or its message.
local function try(where, f, ...)
    Walked.calls = Walked.calls + 1
    local ok, result = pcall(f, ...)
    if ok then return true, result end
    if type(result) ~= "string" then
        fail(where, "raised a " .. type(result))
        return false, ""
    end
    -- What LuaJIT makes of a C++ exception that no bound function caught.
    if result:find("C++ exception", 1, true) then fail(where, result) end
    return false, result
end

local function argumentError(message)
    local place, name = message:match("bad argument #(%d+): (.-) expected, got")
    return tonumber(place), name
end

local function isCountError(message)
    return message:find("no overload for method takes", 1, true) or message:find("invalid arguments to", 1, true)
end

local function passedTheChecks(ok, message)
    return ok or not (argumentError(message) or isCountError(message))
end

local function lookUp(path)
    local found = _G
    for part in path:gmatch("[^.]+") do
        local ok, inner = pcall(function() return found[part] end)
        if not ok or type(inner) ~= "table" then return nil end
        found = inner
    end
    return found
end

local function member(holder, name)
    local ok, value = pcall(function() return holder[name] end)
    if ok then return value end
end

local function isEngineObject(value)
    return type(value) == "userdata" and type(member(value, "DestroyNow")) == "function"
end

local function destroy(value)
    if isEngineObject(value) then pcall(value.DestroyNow, value) end
end

-- The classes, in the order they were bound.
local classes, byId, byName, byPath, byType, classTables = {}, {}, {}, {}, {}, {}
do
    local class
    for line in listing:gmatch("[^\n]+") do
        local fields = {}
        for field in (line .. "|"):gmatch("([^|]*)|") do fields[#fields + 1] = field end
        if fields[1] == "c" then
            class = {id = fields[2], path = fields[3], name = fields[4], baseId = fields[5], members = {}, names = {}}
            classes[#classes + 1], byId[class.id], byName[class.name] = class, class, class
            if fields[6] ~= "" then byType[fields[6]] = class end
        elseif fields[1] == "m" then
            class.members[fields[2]] = {kind = fields[3], isWritable = fields[4] == "w", forms = {}}
            class.names[#class.names + 1] = fields[2]
        else
            local forms = class.members[class.names[#class.names]].forms
            forms[#forms + 1] = {isMethod = fields[2] == "m", types = {unpack(fields, 3)}}
        end
    end
    for _, each in ipairs(classes) do
        if each.path ~= "" then byPath[each.path] = each end
        each.base = byId[each.baseId]
        each.table = each.path ~= "" and lookUp(each.path) or nil
        each.isEnum = each.members.IntToEnum ~= nil
        if each.table then classTables[each.table] = true end
    end
end

local function label(class) return class.path ~= "" and class.path or class.name end

local function isSkipped(class, name) return skipped[label(class) .. "." .. name] end

local function ancestorsOf(class)
    if not class.ancestors then
        class.ancestors = {}
        local each = class
        while each do
            class.ancestors[each.name] = true
            each = each.base
        end
    end
    return class.ancestors
end

-- What an object of the class answers to: its own members and its bases', the nearer first; a constructor only its
-- own.
local function eachVisible(class, visit)
    local seen = {}
    local each = class
    while each do
        for _, name in ipairs(each.names) do
            if not seen[name] and (each == class or name ~= "New") then
                seen[name] = true
                visit(name, each.members[name])
            end
        end
        each = each.base
    end
end

-- The bound class that an object belongs to, as its type says.
local function classOf(value)
    if type(value) ~= "userdata" then return nil end
    local ok, kind = pcall(function() return value:GetType() end)
    while ok and kind do
        if byType[kind.name] then return byType[kind.name] end
        ok, kind = pcall(function() return kind.base end)
    end
end

local function enumValues(class)
    if not class.values then
        class.values = {}
        for _, name in ipairs(class.names) do
            local value = class.members[name].kind == "s" and member(class.table, name)
            if type(value) == "userdata" then class.values[#class.values + 1] = value end
        end
        if #class.values == 0 then class.values[1] = class.table.IntToEnum(0) end
    end
    return class.values
end

-- What one round made, to be destroyed after it, and the values that its calls share.
local made, shared = {}, {}

local function newNode()
    local ok, rect = pcall(UiRect.Create, "walk", WalkRoot)
    local node = ok and rect and rect.sceneObject or SceneObject.New("walk")
    made[#made + 1] = node
    return node
end

local valueOf, infer, make

local function materialize(spec, count, fixed)
    local arguments = {}
    for place = 1, count do
        local given = fixed and fixed[place]
        if given ~= nil then
            arguments[place] = given
        elseif spec[place] and spec[place].name then
            arguments[place] = valueOf(spec[place].name)
        elseif spec[place] then
            arguments[place] = spec[place].literal
        end
    end
    return arguments
end

local function call(where, f, spec, count, fixed)
    local ok, result = try(where, f, unpack(materialize(spec, count, fixed), 1, count))
    if passedTheChecks(ok, result) then Walked.reached = Walked.reached + 1 end
    return ok, result
end

-- Scripts come by objects of the classes that they cannot make through functions and variables that give them.
-- Those must give a new one each time, so that destroying one harms nothing else.
local function noteProducer(class, producer, first, again)
    if not class or class.producer or class.isEnum then return end
    if type(again) == "userdata" and not rawequal(again, first) and classOf(again) == class then
        class.producer = producer
        if class.how == "none" then class.how = nil end
    end
end

local function noteResult(where, f, spec, count, result)
    local class = classOf(result)
    if not class or class.producer or class.isEnum then return end
    local ok, again = pcall(f, unpack(materialize(spec, count), 1, count))
    noteProducer(class, {where = where, f = f, spec = spec, count = count}, result, ok and again)
end

local function produce(producer)
    if producer.owner then
        local owner = make(producer.owner)
        return owner ~= nil and member(owner, producer.variable) or nil
    end
    local ok, result = call(producer.where, producer.f, producer.spec, producer.count)
    return ok and result or nil
end

local making = {}

-- A new living object of the class, or nil where scripts cannot come by one.
make = function(class)
    if class.isEnum or making[class] or class.how == "none" then return nil end
    making[class] = true
    local object
    local t = class.table
    if t and (class.how == nil or class.how == "component") then
        local node = newNode()
        local ok, component = pcall(node.AddComponent, node, t)
        if ok and type(component) == "userdata" then object, class.how = component, "component" end
    end
    if object == nil and t and (class.how == nil or class.how == "instance") then
        local instance = member(t, "Instance")
        if type(instance) == "userdata" then object, class.how = instance, "instance" end
    end
    if object == nil and t and (class.how == nil or class.how == "new") then
        local new = member(t, "New")
        if type(new) == "function" then
            local outcome, _, _, result = infer(label(class) .. ".New", new)
            if outcome == "ok" and type(result) == "userdata" then object, class.how = result, "new" end
        end
    end
    if object == nil and class.producer and (class.how == nil or class.how == "produced") then
        local result = produce(class.producer)
        if classOf(result) == class then object, class.how = result, "produced" end
    end
    making[class] = nil
    if object == nil then
        class.how = class.how or "none"
        return nil
    end
    if class.how ~= "component" and isEngineObject(object) then made[#made + 1] = object end
    return object
end

-- A new object of the class or of one derived from it; one that may be destroyed, if `toDestroy`.
local function makeAny(class, toDestroy)
    for _, each in ipairs(classes) do
        if each == class or ancestorsOf(each)[class.name] then
            local object = make(each)
            if object ~= nil and (not toDestroy or (each.how ~= "instance" and isEngineObject(object))) then
                return object
            end
        end
    end
end

local Primitives = {number = 1, string = Text, boolean = true, bytes = Text, table = {}, array = {}}
Primitives["function"] = Empty

valueOf = function(name)
    if Primitives[name] ~= nil then return Primitives[name] end
    if name == "type" then return Engine.Transform end
    local value = shared[name]
    if value ~= nil and IsAlive(value) then return value end
    local class = byName[name]
    if class and class.isEnum then
        value = enumValues(class)[1]
    elseif class then
        value = makeAny(class)
    end
    -- A delegate type, most likely.
    if value == nil then value = Empty end
    shared[name] = value
    return value
end

-- Calls `f` with values that it takes, learnt from the errors that it raises: a value of the class that an argument
-- error names, or one value more where the count is wrong. Gives how that ended ("ok"; "reached" when the body
-- raised; or "stuck"), the values' spec and count, and the first result or the message.
infer = function(where, f, spec, count)
    spec, count = spec or {}, count or 0
    local tried = {}
    local message = ""
    for _ = 1, 3 * MaxArguments do
        local ok, result = call(where, f, spec, count)
        if ok then
            noteResult(where, f, spec, count, result)
            return "ok", spec, count, result
        end
        message = result
        local place, name = argumentError(result)
        if place then
            if place > MaxArguments or tried[place] == name then return "stuck", spec, count, result end
            tried[place] = name
            spec[place] = {name = name}
            count = math.max(count, place)
        elseif isCountError(result) then
            if count >= MaxArguments then return "stuck", spec, count, result end
            count = count + 1
        else
            return "reached", spec, count, result
        end
    end
    return "stuck", spec, count, message
end

-- Overloads told apart by the types of their values, which nil does not choose: tries a few of each kind, after the
-- object of a method.
local Pool = {1, Text, true, Empty, {}}
local function search(where, f, receiver)
    local first = receiver and 2 or 1
    for count = 1, 3 do
        for index = 0, (#Pool) ^ count - 1 do
            local spec = {receiver and {name = receiver.name} or nil}
            local rest = index
            for place = first, first + count - 1 do
                spec[place] = {literal = Pool[rest % #Pool + 1]}
                rest = math.floor(rest / #Pool)
            end
            local size = first + count - 1
            local ok, result = call(where, f, spec, size)
            if ok or not result:find("invalid arguments to", 1, true) then return infer(where, f, spec, size) end
        end
    end
    return "stuck", {}, 0
end

-- What each function takes, and every place where one takes an object; and those of the modules' own functions.
local signatures, takers, moduleSignatures = {}, {}, {}

local function learn(class, name, f)
    local where = label(class) .. "." .. name
    local outcome, spec, count, message = infer(where, f)
    if outcome == "stuck" and isCountError(message) then
        outcome, spec, count = search(where, f, class.table and not class.isEnum and class or nil)
        if outcome == "stuck" then outcome, spec, count = search(where, f) end
    end
    -- A place that takes nil may take objects too, which an object there tells.
    for place = 1, count do
        if spec[place] == nil then
            local probe = {}
            for key, value in pairs(spec) do probe[key] = value end
            probe[place] = {literal = newNode()}
            local ok, result = call(where, f, probe, count)
            local wrong, expected = argumentError(ok and "" or result)
            if wrong == place then
                if not Primitives[expected] and expected ~= "type" then spec[place] = {name = expected} end
            elseif passedTheChecks(ok, result) then
                spec[place] = {any = true}
            end
        end
    end
    local signature = {where = where, f = f, spec = spec, count = count}
    signatures[#signatures + 1] = signature
    if class.isModule then moduleSignatures[#moduleSignatures + 1] = signature end
    for place = 1, count do
        local taken = spec[place]
        local takenClass = taken and taken.name and byName[taken.name]
        if taken and (taken.any or (takenClass and not takenClass.isEnum)) then
            takers[#takers + 1] = {signature = signature, place = place, name = taken.name}
        end
    end
end

local function clean()
    for index = #made, 1, -1 do destroy(made[index]) end
    made, shared = {}, {}
end

local function learnAll(class, holder)
    for _, name in ipairs(class.names) do
        local f = class.members[name].kind == "f" and not isSkipped(class, name) and member(holder, name)
        if type(f) == "function" then learn(class, name, f) end
    end
    clean()
end

-- The functions that modules hold of their own, delegate constructors among them.
local function learnModules()
    local seen = {}
    local function visit(path, module)
        if seen[module] then return end
        seen[module] = true
        local names = {}
        for name, value in pairs(module) do
            if type(name) == "string" then names[#names + 1] = name end
        end
        table.sort(names)
        for _, name in ipairs(names) do
            local value = module[name]
            if type(value) == "function" and not classTables[module] and not skipped[path .. "." .. name] then
                learn({path = path, names = {}, members = {}, isModule = true}, name, value)
            elseif type(value) == "table" then
                visit(path .. "." .. name, value)
            end
        end
    end
    for _, root in ipairs(Roots) do visit(root, _G[root]) end
    clean()
end

-- Objects that variables of others give.
local function learnHolders()
    for _, class in ipairs(classes) do
        local sample = not class.isEnum and make(class)
        if sample and class.how ~= "instance" then
            eachVisible(class, function(name, variable)
                if variable.kind ~= "v" or isSkipped(class, name) then return end
                local value = member(sample, name)
                local held = classOf(value)
                if held and held ~= class and not held.producer then
                    local other = make(class)
                    noteProducer(held, {owner = class, variable = name}, value, other and member(other, name))
                end
            end)
        end
        clean()
    end
end

-- The classes without a table come last, since their objects come from the others.
local function prepare()
    for _, class in ipairs(classes) do
        if class.table then learnAll(class, class.table) end
    end
    learnModules()
    learnHolders()
    for _, class in ipairs(classes) do
        if not class.table then
            local object = make(class)
            if object ~= nil then learnAll(class, object) end
        end
    end
end

-- Every function that takes an object of the class somewhere, its own members among them.
local function takersOf(class)
    if not class.takers then
        class.takers = {}
        local ancestors = ancestorsOf(class)
        for _, taker in ipairs(takers) do
            if taker.signature.spec[taker.place].any or ancestors[taker.name] then
                class.takers[#class.takers + 1] = taker
            end
        end
    end
    return class.takers
end

-- The enumeration that a signature takes first, besides at `place`, whose values are then all tried.
local function firstEnumeration(signature, place)
    for other = 1, signature.count do
        local taken = signature.spec[other]
        local class = other ~= place and taken and taken.name and byName[taken.name]
        if class and class.isEnum then return other, enumValues(class) end
    end
end

-- Calls everything that takes the object, and reads and writes back its variables but the changed one. `remake`
-- gives another object in the same state when a call destroyed this one.
local function callEverything(class, object, remake, where, changed)
    Walked.changed = Walked.changed + 1
    for _, taker in ipairs(takersOf(class)) do
        local signature = taker.signature
        local fixed = {}
        local place, values = firstEnumeration(signature, taker.place)
        for index = 1, values and #values or 1 do
            if not IsAlive(object) then object = remake() end
            if object == nil then return end
            fixed[taker.place] = object
            if place then fixed[place] = values[index] end
            call(signature.where .. " (" .. where .. ")", signature.f, signature.spec, signature.count, fixed)
        end
    end
    eachVisible(class, function(name, variable)
        if variable.kind ~= "v" or isSkipped(class, name) then return end
        if not IsAlive(object) then object = remake() end
        if object == nil then return end
        try(label(class) .. "." .. name .. " (" .. where .. ")", function()
            local value = object[name]
            if variable.isWritable and name ~= changed then object[name] = value end
        end)
    end)
end

-- What a variable holds, as writing an object to it tells: the name of its class, "any", "array", or nil for a plain
-- value.
local function heldBy(holder, name)
    local ok, earlier = pcall(function() return holder[name] end)
    if not ok then return nil end
    local probe = newNode()
    local written, message = pcall(function() holder[name] = probe end)
    pcall(function() holder[name] = earlier end)
    if written then return "any", earlier end
    local _, expected = argumentError(message)
    local class = expected and byName[expected]
    -- A list may hold objects too.
    if expected == "array" then return expected, earlier end
    if expected and not Primitives[expected] and expected ~= "type" and not (class and class.isEnum) then
        return expected, earlier
    end
end

-- Puts a new object into the variable, and destroys it there.
local function destroyedIn(holder, name, held)
    local class = byName[held == "any" and "Engine.SceneObject" or held]
    local victim = class and makeAny(class, true)
    if victim == nil then return false end
    if not pcall(function() holder[name] = victim end) or not rawequal(member(holder, name), victim) then return false end
    destroy(victim)
    return true
end

local function walkVariablesOf(class)
    local nilled, earlier = {}, {}
    local function walkIn(where, change, changed)
        local function remake()
            local object = make(class)
            if object ~= nil and change(object) then return object end
        end
        local object = remake()
        if object ~= nil then callEverything(class, object, remake, label(class) .. where, changed) end
    end
    eachVisible(class, function(name, variable)
        if variable.kind ~= "v" or not variable.isWritable or isSkipped(class, name) then return end
        local sample = make(class)
        local held
        if sample ~= nil then held, earlier[name] = heldBy(sample, name) end
        if not held then return end
        nilled[#nilled + 1] = name
        walkIn("." .. name .. " = nil", function(object) return pcall(function() object[name] = nil end) end, name)
        walkIn("." .. name .. " = destroyed", function(object) return destroyedIn(object, name, held) end, name)
    end)
    -- And all of them at once.
    if #nilled > 1 then
        walkIn(" (all nil)", function(object)
            for _, name in ipairs(nilled) do pcall(function() object[name] = nil end) end
            return true
        end)
    end
    -- A single instance outlives the walk.
    if class.how == "instance" then
        local sample = make(class)
        for name, value in pairs(earlier) do pcall(function() sample[name] = value end) end
    end
end

-- A class-wide variable changed, then every function of the class and every member of its objects.
local function walkStaticsOf(class)
    for _, name in ipairs(class.names) do
        local variable = class.members[name]
        local held, earlier
        if variable.kind == "s" and variable.isWritable and not isSkipped(class, name) then
            held, earlier = heldBy(class.table, name)
        end
        if held then
            local states = {
                {" = nil", function() return pcall(function() class.table[name] = nil end) end},
                {" = destroyed", function() return destroyedIn(class.table, name, held) end},
            }
            for _, state in ipairs(states) do
                local where = class.path .. "." .. name .. state[1]
                if state[2]() then
                    local object = make(class)
                    if object ~= nil then callEverything(class, object, function() return make(class) end, where) end
                    for _, signature in ipairs(signatures) do
                        if signature.where:sub(1, #class.path + 1) == class.path .. "." then
                            call(signature.where .. " (" .. where .. ")", signature.f, signature.spec, signature.count)
                        end
                    end
                end
            end
            pcall(function() class.table[name] = earlier end)
        end
    end
end

-- Arguments that are missing, nil, of the wrong kind, or destroyed objects.
local junk = {{n = 0}, {n = 1, nil}, {n = 1, 1}, {n = 1, {}}, {n = 1, "x"}, {n = 1, Empty}, {n = 1, 0 / 0},
              {n = 1, io.stdout}, {n = 2, "x", "x"}, {n = 3, 1, "x", {}}, {n = 4, 0 / 0, 0 / 0, 0 / 0, 0 / 0},
              {n = 5, -1, -1, -1, -1, -1}}
local values = {false, 1, -1, 0 / 0, 1e300, "x", {}, Empty, io.stdout}
local deadNode = SceneObject.New("walk")
deadNode:DestroyNow()

local function callWithJunk(where, f, receiver)
    for _, arguments in ipairs(junk) do
        if receiver == nil then
            try(where, f, unpack(arguments, 1, arguments.n))
        else
            try(where, f, receiver, unpack(arguments, 1, arguments.n))
        end
    end
    if receiver == nil then try(where, f, deadNode) end
end

local function writeJunk(where, target, name)
    try(where, function() target[name] = nil end)
    for _, value in ipairs(values) do try(where, function() target[name] = value end) end
    try(where, function() target[name] = deadNode end)
end

-- A destroyed object of the class, and a living one.
local function junkSamplesOf(class)
    local living = make(class)
    local dead = deadNode
    if isEngineObject(living) and class.how ~= "instance" then
        dead = make(class)
        destroy(dead)
    end
    return {dead, living}
end

-- Every member, through the class table where there is one and else through an object.
local function walkWithJunk(class)
    local samples = junkSamplesOf(class)
    local holder = class.table or samples[2]
    for _, name in ipairs(class.names) do
        local where = label(class) .. "." .. name
        local kind = class.members[name].kind
        if not isSkipped(class, name) then
            if kind == "f" then
                local f = member(holder, name)
                if type(f) ~= "function" then
                    fail(where, "is no function")
                else
                    callWithJunk(where, f)
                    for _, sample in pairs(samples) do callWithJunk(where, f, sample) end
                end
            elseif kind == "s" then
                local earlier = member(holder, name)
                writeJunk(where, holder, name)
                pcall(function() holder[name] = earlier end)
            else
                -- An instance variable read through the class table has no object, as if it were nil.
                if class.table then
                    try(where, function() return class.table[name] end)
                    writeJunk(where, class.table, name)
                end
                for _, sample in pairs(samples) do
                    local earlier = member(sample, name)
                    try(where, function() return sample[name] end)
                    writeJunk(where, sample, name)
                    -- A single instance outlives the walk.
                    if class.how == "instance" then pcall(function() sample[name] = earlier end) end
                end
            end
        end
    end
end

-- Delegate constructors and whatever else a module holds of its own.
local function walkModules()
    local seen = {}
    local function walkModule(path, module)
        if seen[module] then return end
        seen[module] = true
        for name, value in pairs(module) do
            local where = path .. "." .. tostring(name)
            if type(value) == "function" and not skipped[where] then
                callWithJunk(where, value)
                try(where, value, Empty, 1)
                try(where, value, Empty, {})
            elseif type(value) == "table" then
                walkModule(where, value)
            end
        end
    end
    for _, root in ipairs(Roots) do walkModule(root, _G[root]) end
end

-- The walk runs as a coroutine, and each time it yields a frame runs over what it has set up.
local function nextFrame() coroutine.yield() end

-- The numbers and texts that a number or a text is swapped for: what does not convert to an integer, what is beyond
-- one of 32 bits or exactly a double, a size that would take all memory, and texts that are unknown, empty, long or
-- not UTF-8.
local Numbers = {0 / 0, 1 / 0, -1 / 0, 2 ^ 31, -2 ^ 31, 2 ^ 31 - 1, 2 ^ 53, 1e308, -1e308, 0}
local Texts = {"no-such-key", "", ("long text "):rep(6554), "\255\254", "\226\130"}

-- The values that are made of numbers, and how many each takes.
local Boxes = {["Engine.Vector2"] = 2, ["Engine.Vector3"] = 3, ["Engine.Vector4"] = 4, ["Engine.Rotation"] = 4,
               ["Engine.Color"] = 4, ["Engine.Rect"] = 4}
local boxesByMetatable

-- The class of a value made of numbers, told by its metatable, since not all of them tell their type; and its width.
local function boxClassOf(value)
    if not boxesByMetatable then
        boxesByMetatable = {}
        for path, width in pairs(Boxes) do
            local t = lookUp(path)
            local ok, sample = pcall(t and t.New or error, unpack({0, 0, 0, 0}, 1, width))
            if ok and sample ~= nil then boxesByMetatable[getmetatable(sample)] = {table = t, width = width} end
        end
    end
    return type(value) == "userdata" and boxesByMetatable[getmetatable(value)]
end

-- What a value is swapped for: for a number, or a value made of them, the extremes in the order of `Numbers`; for a
-- text, the odd texts; nil for anything else. A value made of numbers is made anew each time, since a call may change
-- it in place.
local function extremesOf(value)
    if type(value) == "number" then return Numbers end
    if type(value) == "string" then return Texts end
    local box = boxClassOf(value)
    if not box then return nil end
    local boxes = {}
    for index, number in ipairs(Numbers) do
        boxes[index] = box.table.New(unpack({number, number, number, number}, 1, box.width))
    end
    return boxes
end

-- Calls `f` with the plain values of `spec`, and then with each extreme in turn in each place that takes a number or a
-- text, the others staying plain.
local function callWithExtremes(where, f, spec, count, fixed)
    call(where, f, spec, count, fixed)
    local plain = materialize(spec, count, fixed)
    for place = 1, count do
        for _, extreme in ipairs(extremesOf(plain[place]) or {}) do
            local arguments = {[place] = extreme}
            for key, value in pairs(fixed or {}) do arguments[key] = arguments[key] or value end
            call(where .. " #" .. place, f, spec, count, arguments)
            Walked.extremes = Walked.extremes + 1
        end
    end
end

local function lookUpFunction(path)
    local holder, name = path:match("^(.*)%.([^.]+)$")
    local found = holder and lookUp(holder)
    local value = found and member(found, name)
    return type(value) == "function" and value or nil
end

local Described = {number = 1, integer = 1, int64 = 1, any = 1, string = Text, bytes = Text, boolean = true,
                   table = {}}
Described["function"] = Empty

-- A plain value of a type as the reference names it.
local function specFor(described)
    if Described[described] ~= nil then return {literal = Described[described]} end
    if described == "ignored" then return nil end
    if described == "type" then return {literal = Engine.Transform} end
    if described:find("^array of ") then return {literal = {}} end
    local repeated = described:match("^(.*)%.%.%.$")
    if repeated then return specFor(repeated) end
    local class = byPath[described] or byName[described]
    if class then return {name = class.name} end
    -- A delegate type, by the name of its constructor, or else by its signature.
    local constructor = lookUpFunction(described)
    local ok, delegate = pcall(constructor or error, Empty)
    return {literal = ok and delegate or Empty}
end

-- Every form of every function of the class, each with all its parameters and with extremes. Given `receiver`, only
-- the methods, called on what it gives.
local function callEveryForm(class, holder, receiver)
    for _, name in ipairs(class.names) do
        local variable = class.members[name]
        local f = variable.kind == "f" and not isSkipped(class, name) and member(holder, name)
        for _, form in ipairs(type(f) == "function" and variable.forms or {}) do
            local spec = {}
            for place, described in ipairs(form.types) do spec[place] = specFor(described) end
            local where = label(class) .. "." .. name .. "(" .. table.concat(form.types, ", ") .. ")"
            if not receiver then
                callWithExtremes(where, f, spec, #form.types)
            elseif form.isMethod then
                local object = receiver()
                if object == nil then return end
                callWithExtremes(where, f, spec, #form.types, {object})
            end
        end
    end
end

-- The writable variables of the object that hold a number, a value made of numbers, or a text.
local function plainVariablesOf(class, object)
    local found = {}
    eachVisible(class, function(name, variable)
        if variable.kind ~= "v" or not variable.isWritable or isSkipped(class, name) then return end
        local earlier = member(object, name)
        if extremesOf(earlier) then found[#found + 1] = {name = name, earlier = earlier} end
    end)
    return found
end

local function setTo(where, holder, name, value)
    try(where .. "." .. name .. " = " .. tostring(value):sub(1, 16), function() holder[name] = value end)
end

-- Each writable variable that holds a number, a value made of numbers or a text, set to each extreme on an object of
-- its own, which a frame then runs over; then all that hold numbers at once to each number, and every variable read
-- and every method called with extremes on such an object. A single instance, and the class's own variables, are set
-- back after their frame.
local function walkExtremeVariablesOf(class)
    for _, name in ipairs(class.names) do
        local variable = class.members[name]
        local earlier = variable.kind == "s" and variable.isWritable and not isSkipped(class, name) and
                            member(class.table, name)
        for _, extreme in ipairs(extremesOf(earlier) or {}) do
            setTo(label(class), class.table, name, extreme)
            nextFrame()
            pcall(function() class.table[name] = earlier end)
        end
    end
    local sample = not class.isEnum and make(class)
    if not sample then return end
    local variables = plainVariablesOf(class, sample)
    if #variables == 0 then return end
    local single = class.how == "instance"
    local function restore()
        if single then
            for _, variable in ipairs(variables) do pcall(function() sample[variable.name] = variable.earlier end) end
        end
    end
    for _, variable in ipairs(variables) do
        for _, extreme in ipairs(extremesOf(variable.earlier)) do
            local object = make(class)
            if object ~= nil then setTo(label(class), object, variable.name, extreme) end
            if single then
                nextFrame()
                restore()
            end
        end
    end
    nextFrame()
    for index in ipairs(Numbers) do
        local object
        -- A call may destroy it.
        local function receiver()
            if object ~= nil and IsAlive(object) then return object end
            object = make(class)
            for _, variable in ipairs(object ~= nil and variables or {}) do
                if type(variable.earlier) ~= "string" then
                    setTo(label(class), object, variable.name, extremesOf(variable.earlier)[index])
                end
            end
            return object
        end
        if receiver() == nil then return end
        eachVisible(class, function(name, variable)
            if variable.kind == "v" and not isSkipped(class, name) then
                try(label(class) .. "." .. name, function() return receiver()[name] end)
            end
        end)
        callEveryForm(class, class.table or object, receiver)
        nextFrame()
        restore()
    end
end

-- The modules' own functions with extremes.
local function walkModuleExtremes()
    for _, signature in ipairs(moduleSignatures) do
        callWithExtremes(signature.where, signature.f, signature.spec, signature.count)
    end
end

-- Every form of the class's functions with extremes, and its variables.
local function walkExtremesOf(class)
    local holder = class.table or make(class)
    if holder ~= nil then callEveryForm(class, holder) end
    walkExtremeVariablesOf(class)
end

-- The class at the path, or else every class without a table that scripts can come by.
local function walk(path)
    for _, class in ipairs(classes) do
        if path ~= "" and class.path == path then
            walkWithJunk(class)
            walkStaticsOf(class)
            if not class.isEnum then walkVariablesOf(class) end
            walkExtremesOf(class)
            Walked.classes = Walked.classes + 1
        elseif path == "" and not class.table and make(class) ~= nil then
            walkWithJunk(class)
            walkVariablesOf(class)
            walkExtremesOf(class)
            Walked.tableless = Walked.tableless + 1
        end
    end
end

-- Gives whether the walk waits for a frame.
local running
local function resume(...)
    local ok, message = coroutine.resume(running, ...)
    if not ok then fail("the walk", tostring(message)) end
    return coroutine.status(running) == "suspended"
end

return function(step, argument)
    if step == "prepare" then return prepare() end
    if step == "walk" or step == "modules" then
        running = coroutine.create(step == "walk" and walk or function()
            walkModules()
            walkModuleExtremes()
        end)
        return resume(argument)
    end
    if step == "resume" then return resume() end
    if step == "clean" then return clean() end
    return table.concat(failures, "\n")
end
)lua";

/// "c|id|path|name|base id|type" a line for every class, each followed by "m|member|kind|w" a line for its members,
/// with kinds f(unction), v(ariable) and s(tatic variable), and "w" for one that scripts may write. A function's line
/// is followed by "o|m|type|..." a line for each of its forms, with "m" for a method, "s" otherwise, and the types of
/// all its parameters as the reference names them, the object of a method first.
std::string ListClasses(const LuaState& lua) {
    // Keyed by the address of the bound class, so this relies on the registry giving the same
    // objects in both loops below. The ids exist just for this text: the Lua side uses them to
    // join a class to its base, and drops no meaning into their values.
    std::map<const BoundClass*, int> ids;
    // A full pass before any text is written, so that a base listed after its derived class has an
    // id already. The size is taken before the insertion, so the first class gets 0, the second 1,
    // and so on.
    for (const BoundClass& bound : lua.GetClasses().GetAll()) ids.emplace(&bound, static_cast<int>(ids.size()));
    // The format depends on position. The Lua reader keeps one current class and hangs each "m"
    // line on it, and hangs each "o" line on the member read last, so a line moved out of its
    // place would end up with the wrong owner.
    std::string listing;
    // The order of the registry becomes the order of the Lua list `classes`. That matters when a
    // value of a base class is needed: `makeAny` goes through that list and takes the first class,
    // equal or derived, of which it can make an object.
    for (const BoundClass& bound : lua.GetClasses().GetAll()) {
        // Null for a class without a base, which ends the chain that the Lua side climbs when it
        // gathers the members and ancestors of an object.
        const BoundClass* base = bound.GetBase();
        // Six fields are written even when some are empty, because the reader finds them by place.
        // A line such as "c|1|||0|" splits into "c", "1", "", "", "0" and "": a class without a
        // path or a type, on the class with id 0. No name may hold "|" or a line break. The
        // `contains` check also keeps `ids[base]` from inserting a new entry with the value 0,
        // which would make the first class the base of one whose base is not in the registry.
        listing += fmt::format("c|{}|{}|{}|{}|{}\n", ids[&bound], bound.GetPath(), bound.GetName(),
                               base && ids.contains(base) ? std::to_string(ids[base]) : "",
                               bound.GetType() ? bound.GetType()->GetName() : "");
        // The order here becomes the order in which the Lua side visits the members. Inherited
        // members reach an object's walk through the base id, where a nearer member hides a
        // farther one of the same name.
        for (const auto& [name, member] : bound.GetMembers()) {
            // The letter decides how the walk uses the member: "f" is fetched and called, "v" is
            // read and written on an object, and "s" on the class table. Whatever kind is neither
            // function nor variable falls to "s", so a kind added to the enumeration would be
            // walked as class-wide until it gets a letter of its own.
            const char kind = member.GetKind() == BoundMember::Kind::Function   ? 'f'
                              : member.GetKind() == BoundMember::Kind::Variable ? 'v'
                                                                                : 's';
            // The last field is empty for a member that scripts may not write, as in "m|name|v|".
            // Such a member is left out when variables are set to nil, to destroyed objects or to
            // extremes, but the junk pass still tries to write it, which has to end in a script
            // error or a plain return.
            listing += fmt::format("m|{}|{}|{}\n", name, kind, member.IsWritable() ? "w" : "");
            // The forms follow straight after their member's line, while it is still the last name
            // that the reader has seen. A function with three overloads gives three "o" lines, and
            // later the same Lua function is called once more for each of them with that form's
            // own parameters.
            for (const BoundMember::Overload& overload : member.GetOverloads()) {
                // The mark tells whether the first parameter is the object. When the walk has an
                // object full of extremes, it calls just the forms marked "m" and puts that object
                // in the first place; the forms marked "s" are called in the other pass, which
                // takes both.
                listing += overload.form.isMethod ? "o|m" : "o|s";
                // Each type is written behind its own "|", so a form without parameters is just
                // "o|s", which reads back as an empty list and gets one plain call. The names
                // choose the values: for a form with "number" and "string", the walk starts from 1
                // and its plain text, then tries ten numbers in the first place and five texts in
                // the second, which makes 16 calls, 15 of them counted as extremes. Another name
                // is looked up as a class path, then as a class name, then as a delegate
                // constructor.
                for (const Describer& parameter : overload.form.parameters)
                    listing += "|" + parameter(lua.GetClasses());
                listing += "\n";
            }
        }
    }
    return listing;
}

/// The modules whose classes one test walks, each in a process of its own. A class goes with the longest prefix of
/// its path; the empty one takes the rest, and the classes that scripts meet only through their objects.
const std::vector<std::string> Modules = {"", "Engine", "Engine.UI", "Tovarin", "Tovarin.Qor.UI", "Halvane"};

// Gives one of the entries of `Modules` for whatever path comes in, so each class with a path
// belongs to exactly one test. "Engine.UI.Button" matches "Engine" and then the longer
// "Engine.UI", which wins; "Tweening.Motion.Tween" matches none and gives the empty string, the
// test for the rest. A class whose path is itself "Engine.UI" goes to "Engine", since a prefix
// must be followed by a dot.
std::string ModuleOf(const std::string& path) {
    std::string found;
    // The added dot stops a prefix from matching in the middle of a name, so "Engine" does not
    // take "EngineTools.Thing". Comparing the lengths makes the result independent of the order of
    // `Modules`. The empty entry is not chosen here, as its length of 0 cannot exceed that of
    // `found`; it comes out when nothing else matched.
    for (const std::string& module : Modules)
        if (path.starts_with(module + ".") && module.size() > found.size()) found = module;
    return found;
}

/// What the walk may take beyond what the process holds when it starts: it takes a few hundred MB.
constexpr rlim_t MoreMemory = rlim_t{4} << 30;

/// Makes an allocation without bound fail the call that makes it, or the test, and not the machine. AddressSanitizer
/// has a limit of its own for that, which the test preset sets; the thread sanitizer has none, and reserves much
/// address space, so the limit is on the memory that a process writes to, beyond what it holds already.
void LimitMemory() {
#if !defined(__SANITIZE_ADDRESS__)
    // The kernel's own account of this process. Where the file cannot be opened, the loop below
    // reads no line and the limit stays as it was.
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        // `VmData` is the size of the private writable memory, which is the kind of memory that
        // `RLIMIT_DATA` bounds, so the figure read and the limit set below speak of the same
        // thing.
        if (!line.starts_with("VmData:")) continue;
        // The line gives the size in kB, with blanks before the number, which `stoull` skips, and
        // the unit after it, where it stops. The limit is in bytes, hence the factor: 204800 kB
        // become 209715200 bytes, and with the 4 GiB on top the limit is 4504682496.
        const rlim_t most = std::stoull(line.substr(line.find(':') + 1)) * 1024 + MoreMemory;
        // Both the soft and the hard limit get the value, so a process without privileges cannot
        // raise it again. This fits tests that have a process each; where a second fixture in the
        // same process asks for more than the first did, the first limit stays in force.
        const rlimit limit{most, most};
        // Beyond the limit the kernel refuses more memory, so `malloc` gives null and `new` throws
        // `std::bad_alloc`. The walk then sees either a script error, which is a fair answer, or
        // the text that LuaJIT gives for an uncaught C++ exception, which it notes as a failure.
        // The result is not looked at, so a refused call leaves the walk under the limit that it
        // had.
        setrlimit(RLIMIT_DATA, &limit);
    }
#endif
}

// Holds what one module's walk needs around the Lua state of its base class. The parameter is an
// entry of `Modules`. The members below are built before the constructor's body runs and are
// destroyed in reverse order ahead of the base, so the Lua state that comes with the base is there
// for the whole life of the stage and the log.
class SurfaceWalk : public Testing::BoundLuaTest, public testing::WithParamInterface<std::string> {
protected:
    // By the time this body runs, the Lua state, the stage and the log exist. Measuring the memory
    // here, and not earlier, counts them as held already and leaves the whole allowance to the
    // walk.
    SurfaceWalk() {
        // Has to come before scripts call anything with extremes, since one of the numbers they
        // pass can ask for a size that no machine has.
        LimitMemory();
        // The walk calls functions with whatever names it makes up, so this has to be set before
        // the first of them runs; files kept under the persistent folder then land in the
        // temporary one.
        Application::SetPersistentFolder(folder.GetPath());
        // The working directory belongs to the whole process. Relative names such as the odd texts
        // of the walk resolve against it, so they too end up in the temporary folder. An error
        // here throws, which stops the test before it has called anything.
        std::filesystem::current_path(folder.GetPath());
        // The classes that are bound on first use are walked too.
        lua->Run("for name in pairs(package.preload) do if name:find('^Engine%.') then require(name) end end");
    }

    // Declared first, so it is built before the stage and the log and destroyed after them; its
    // path is valid in the constructor's body and for as long as either of them lives.
    Testing::TempFolder folder;
    // Its root is given to the Lua chunk as `WalkRoot`. Each node that the walk makes is created
    // as a rectangle under this root where that works, and as a plain scene object otherwise, so
    // interface components get a parent to be laid out in when a frame runs.
    const Testing::UiStage stage;
    // The log members are called too.
    Testing::LogCapture log;
};

// The test can fail in three ways: the process dies during a call or a frame, the chunk has noted
// an answer that is neither a result nor a script error, or the totals at the end show that the
// walk did too little to mean anything. Ordinary script errors are expected in large numbers and
// pass.
TEST_P(SurfaceWalk, EveryMemberAnswersJunkExtremesAndMissingOrDestroyedObjectsWithAResultOrAScriptError) {
    // Makes a Lua set out of the list of members to leave alone. The doubled braces are for `fmt`
    // and come out single; the lone pair takes the text. The first word of each line becomes a
    // key, so "Engine.Application.Quit   quits the program" gives "Engine.Application.Quit", and
    // the blank first line gives nothing. A key must match the class path, a dot and the member's
    // name exactly, and the text may not hold "]]", which would end the Lua string.
    const Value skipped = lua->Run(fmt::format(R"lua(
        local skipped = {{}}
        for line in ([[{}]]):gmatch("[^\n]+") do skipped[line:match("%S+")] = true end
        return skipped
    )lua",
                                               Skipped));
    // Running the chunk reads the listing, creates `Walked` and returns the step function, whose
    // locals carry everything from one step to the next. The listing is taken once, here, so a
    // class bound later is unknown to the walk; this is why the fixture's constructor has to load
    // the preloaded modules first. Unlike the text above, the chunk does not go through `fmt`, so
    // its braces are written singly.
    const auto walk = lua->Compile(Walk, "walk")->Call({ListClasses(*lua), skipped, stage.root}).As<ScriptFunction>();

    // Goes over the classes of all modules, even though this test walks one of them, because a
    // function here may take an object that just another module can give. Each function is first
    // called with nothing. If the error says that argument 2 should be a number, the next call
    // passes nil and 1, and so on until the call returns, fails in its body, or repeats an error
    // that it has already answered. Which functions take which class is noted on the way, and
    // later decides what is called with a changed object.
    walk->Call({"prepare"});
    // How many classes this test is due to walk. It is held against the chunk's own count at the
    // end, so that a walk which stopped early cannot pass.
    int classTables = 0;
    std::vector<std::string> paths;
    for (const BoundClass& bound : lua->GetClasses().GetAll()) {
        // Classes without a path have no table for scripts to reach, and are covered by the empty
        // path that is added below. The others are left to the test whose parameter `ModuleOf`
        // gives for them, which makes the tests together cover each path once.
        if (bound.GetPath().empty() || ModuleOf(bound.GetPath()) != GetParam()) continue;
        ++classTables;
        // The paths are collected first and walked later, so no script runs, and nothing can be
        // bound, while this loop is going over the registry.
        paths.push_back(bound.GetPath());
    }
    // Carries one step through to its end, frames included. It serves the steps that run as a
    // coroutine, "walk" and "modules"; the others do their work in a single call and are called
    // directly.
    const auto run = [&](const Value& step, const std::string& path) {
        // The first call starts the coroutine and runs it up to its first yield. As long as the
        // answer is true it is waiting, so exactly one frame runs before "resume" continues it. A
        // class with plain variables that is no single instance waits once after they were all set
        // to extremes, then once for each of the ten numbers, so 11 times in a full walk, besides
        // once for each extreme given to a class-wide variable. A Lua error ends the coroutine: it
        // is noted as a failure, the answer is false, and the loop stops.
        for (bool waits = walk->Call({step, path}).To<bool>(); waits; waits = walk->Call({"resume"}).To<bool>())
            Testing::Frames::Step();
    };
    // The step goes through all root modules, whichever classes the test walks, so it runs in one
    // test and not in all six. That one also takes the classes without a table, which belong to no
    // module's prefix.
    if (GetParam().empty()) {
        // The path is passed along but not used by this step, and no frame runs during it, since
        // nothing in it yields. The objects that it made as arguments stay until the first "clean"
        // in the loop below.
        run("modules", "");
        // Adds the empty path, which the chunk takes as the classes that have no table. It stands
        // last, so they are walked once the classes with a table are done. It also makes sure that
        // at least one "clean" follows the step above.
        paths.emplace_back();
    }
    // One class at a time, with its own frames and its own cleaning, so that an object spoiled
    // while one class is walked is not handed as a plain value to the functions of the next.
    for (const std::string& path : paths) {
        // Junk goes first, then class-wide variables, then the variables of the objects, then
        // extremes. Objects that were changed are kept alive through all of it, so the frames that
        // the extremes wait for also run over those left with nil or destroyed values.
        run("walk", path);
        // A class without writable numbers or texts makes the walk yield nowhere, so for such a
        // class these are the first frames that its changed objects go through. They have to run
        // before the cleaning, or the updates of these objects would not be exercised at all.
        Testing::Frames::Step(2);
        // Destroys the objects from the newest to the oldest and forgets the shared argument
        // values, so the next class starts with fresh ones. Errors from destroying are swallowed,
        // since a walked call may have destroyed an object already.
        walk->Call({"clean"});
    }

    // As the program does when it quits: destroying what is left breaks its cycles, which would otherwise leak.
    FrameLoop::ShutDown();

    // One line for each answer that was neither a result nor a script error: a raised value that
    // is not a text, a C++ exception that went through a bound function, a listed function that is
    // none, or an error of the walk itself. Comparing with the empty text prints the lines when it
    // fails. The checks after it still run, so the totals show how far the walk came.
    EXPECT_EQ(walk->Call({"finish"}).ToString(), "");
    // Attached to the expectations below, so a failure shows all the totals at once. The first
    // counts every guarded call, junk included; the second counts calls with learnt values that no
    // argument or count error stopped. The last expectation on them asks for more than one in
    // twenty: with 1000 calls, 50 past the checks fail it and 51 pass.
    const std::string done = lua->Run(
                                    "return ('%d calls, %d past the checks, %d objects changed, %d without a table, %d "
                                    "with extremes'):format(Walked.calls, Walked.reached, Walked.changed, "
                                    "Walked.tableless, Walked.extremes)")
                                 .ToString();
    // With a renamed module, no path would match its entry, the loop above would have nothing to
    // do, and the test would pass without a single class walked. Each entry of `Modules` therefore
    // has to stand for at least 11 classes with a path; a smaller module belongs with a shorter
    // prefix or the rest.
    EXPECT_GT(classTables, 10);
    // The chunk counts a class after its last step, so one whose walk broke off in the middle is
    // missing from the total. A class that was bound after the listing was made would be missing
    // too, as the chunk does not know it.
    EXPECT_EQ(lua->Run("return Walked.classes").AsNumber(), classTables) << done;
    // Counts the objects that were really changed and then passed around. It stays at 0 when no
    // variable is recognised as holding an object, which would leave the whole part about nil and
    // destroyed objects undone without any error.
    EXPECT_GT(lua->Run("return Walked.changed").AsNumber(), 0) << done;
    // The extremes go to the places that the forms' types name, which a change of those names would silence.
    EXPECT_GT(lua->Run("return Walked.extremes").AsNumber(), 1000) << done;
    // Values that get past the checks come from the errors' words, which a change of them would silence.
    EXPECT_GT(lua->Run("return Walked.reached * 20 - Walked.calls").AsNumber(), 0) << done;
    // Just the test for the rest gets the empty path, so in the other tests this total is 0.
    if (GetParam().empty()) {
        // An object of such a class comes from a function or a variable that was seen, during
        // "prepare", to give a new one each time. If that search found nothing, these classes
        // would be passed over silently, and this total would show it.
        EXPECT_GT(lua->Run("return Walked.tableless").AsNumber(), 10) << done;
    }
}

// Makes one test for each entry of `Modules`, so a new entry gets its test without further
// changes, and takes its classes away from the shorter prefix that had them. The function names
// the tests, which lets one module be run alone.
INSTANTIATE_TEST_SUITE_P(Modules, SurfaceWalk, testing::ValuesIn(Modules), [](const auto& info) {
    // GoogleTest accepts no empty name, so the entry for everything else is shown as "Rest".
    std::string name = info.param.empty() ? "Rest" : info.param;
    // Names may hold letters, digits and underscores, so the dots go: "Tovarin.Qor.UI" becomes
    // "TovarinQorUI". The results have to stay distinct, which rules out an entry "EngineUI"
    // beside "Engine.UI".
    std::erase(name, '.');
    return name;
});

// Needs a Lua state with the bound classes and nothing more, so it goes without the memory limit,
// the folder and the stage of the walk.
class SurfaceBases : public Testing::BoundLuaTest {};

// Fixes the bases by name, because a class that is bound on the wrong base still loads and merely
// loses or gains members in scripts. The walk would not notice: it takes the bases as the registry
// gives them.
TEST_F(SurfaceBases, TheEngineClassesStandOnTheirBases) {
    // From the path of a class to the path of its direct base. The empty string stands for a class
    // without a base and also for a base that has no path of its own.
    std::map<std::string, std::string> bases;
    // Classes without a path are left out, since they would all share the empty key and overwrite
    // each other.
    for (const BoundClass& bound : lua->GetClasses().GetAll())
        if (!bound.GetPath().empty()) bases[bound.GetPath()] = bound.GetBase() ? bound.GetBase()->GetPath() : "";

    // Each row names the direct base, not just some ancestor. "Engine.UI.Button" has to stand on
    // "Engine.UI.Selectable", and that in turn on "Engine.Pointer.UiBehaviour", in a row of its
    // own. Putting a class in between therefore means changing the row of the class above it and
    // adding one for the new class.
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
    // Goes by the expected rows, not by the registry, so a bound class that has no row here is not
    // checked, and adding one does not break the test.
    for (const auto& [path, base] : expected) {
        // Ends the test at the first class that is missing. Going on would let `bases[path]`
        // create an empty entry, and a class that is not bound would be reported as one without a
        // base.
        ASSERT_TRUE(bases.contains(path)) << path;
        // Compares the texts, as the left side is a `std::string`. A mismatch does not end the
        // loop, so one run reports all the wrong bases among the rows.
        EXPECT_EQ(bases[path], base) << path;
    }
    // A renderer keeps its switch, although its base is the component.
    EXPECT_FALSE(lua->Run("local r = Engine.ParticleSystem.New(Engine.SceneObject.New('p')); r.isEnabled = false; "
                          "return r.isEnabled")
                     .To<bool>());
}

}  // namespace
}  // namespace Bindings
