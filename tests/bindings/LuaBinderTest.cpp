/*
 * Tests how the bindings get into a Lua state and how Lua functions become typed delegates. The
 * Binder tests start from an unbound state and run the registration routine themselves, watching
 * when it ends and whether it calls back. The Delegates tests start from a bound state and check
 * construction, equality, type checks and removal. Most of them run Lua snippets and compare the
 * text of their results or errors.
 */
#include <gmock/gmock.h>

#include "bindings/DelegateFactory.h"
#include "engine/core/Threads.h"
#include "framework/time/CoroutineProvider.h"
#include "support/BoundLuaTest.h"
#include "support/Frames.h"
#include "support/LogCapture.h"

namespace Bindings {
namespace {

using namespace Engine;
using Halvane::CoroutineProvider;
using Testing::Frames;
using testing::HasSubstr;

class Binder : public Testing::LuaTest {
protected:
    Routine Bind() {
        // Adds 1 when called on the main thread and 0 on another, so a callback from the worker
        // would leave the count short.
        return LuaBinder::Bind(lua, [this] { callbacks += Threads::IsMainThread(); });
    }

    int callbacks = 0;
};

TEST_F(Binder, RegistersOnAWorkerAndCallsBackOnce) {
    const auto routine = CoroutineProvider::Instance()->StartRoutine(Bind());
    ASSERT_TRUE(Frames::Await([&] { return routine->IsDone(); }));
    // Two more frames give a second callback the chance to show itself.
    Frames::Step(2);
    EXPECT_EQ(callbacks, 1);
    ExpectResults({
        {"Halvane.Data.New():GetInt('x'), type(Halvane.EventListener.Delegate)", "0, function"},
        {"type(Engine.Application.LogCallback), type(Engine.Application.Quit)", "function, function"},
    });
}

TEST_F(Binder, NamesTheCauseOfAFailureAndDoesNotCallBack) {
    // A string already stands where the binder needs its table, so registration cannot go on. The
    // routine must still end, with one logged error and no callback.
    lua->Run("Halvane = 'taken'");
    const Testing::LogCapture log;
    const auto routine = CoroutineProvider::Instance()->StartRoutine(Bind());
    ASSERT_TRUE(Frames::Await([&] { return routine->IsDone(); }));
    EXPECT_THAT(log.Errors(), testing::ElementsAre(HasSubstr("create table Halvane fail")));
    EXPECT_EQ(callbacks, 0);
}

TEST_F(Binder, LetsTheWorkerFinishWhenTheRoutineIsDropped) {
    Routine routine = Bind();
    routine.Advance(Beat::Frame);
    // The worker may or may not be through after one step. Noting which it was makes the expected
    // count right either way: 1 if it was done, otherwise 0, because a dropped routine can no
    // longer call back.
    const bool wasQuick = routine.IsDone();
    routine = {};
    // A Lua state must not be used from two threads at once, so the worker has to finish before
    // the next line reads it. That read also shows that registration ran to its end without the
    // routine.
    Threads::JoinWorkers();
    EXPECT_EQ(callbacks, wasQuick);
    ExpectResults({{"Halvane.Data.StringKey", "Key"}});
}

using Delegates = Testing::BoundLuaTest;

TEST_F(Delegates, ConstructorsTakeAFunctionAndPerhapsATable) {
    // Note records the count of arguments, whether the first is owner, and the type of the last
    // one, the event. Hear clears the dispatcher first, so a listener from an earlier call cannot
    // write to seen.
    lua->Run(R"(
        Listener, source, owner = Halvane.EventListener.Delegate, Halvane.EventDispatcher.New(), {}
        function Note(...) seen = select("#", ...) .. tostring((...) == owner) .. select(-1, ...).Type end
        function Hear(listener)
            seen = nil
            source:RemoveAllListeners()
            source:AddListener("goal", listener)
            source:DispatchEvent(Halvane.Event.New("goal"))
            return seen
        end)");
    // A table given to the constructor is passed ahead of the event, which makes two arguments,
    // and the extra 'more' is ignored. Two delegates are equal if function and table are the same.
    // That is also why RemoveListener finds the listener when given the bare function again.
    ExpectResults({
        {"Hear(Note), Hear(Listener(Note)), Hear(Listener(Note, owner, 'more'))", "1falsegoal, 1falsegoal, 2truegoal"},
        {"Listener(Note) == Listener(Note), Listener(Note, owner) == Listener(Note, {})", "true, false"},
        {"Hear(Note); source:RemoveListener('goal', Note); seen = nil; "
         "source:DispatchEvent(Halvane.Event.New('goal')); return seen",
         "nil"},
    });
    // A nil passed as the table is refused, although leaving it out is fine. In the last case the
    // dispatcher is argument 1 and the event name 2, so the listener is 3.
    ExpectErrors({
        {"Listener(5)", "function expected"},
        {"Listener()", "function expected"},
        {"Listener(Note, nil)", "table expected"},
        {"Hear(System.Action(Note))", "bad argument #3"},
    });
}

TEST_F(Delegates, EachConstructorMakesATypeOfItsOwn) {
    // Each path is looked up, called with print, and the type name of the result stored; a name
    // that comes twice stops the test and names both paths. The total is 9 single paths, 15
    // getters, 15 setters, 6 engine actions and 23 system types, which makes 68.
    ExpectResults({{R"(
        local tween, system = "Tweening.Motion.Core.", "System."
        local paths = {"Tweening.Motion.Callback", "Engine.UI.InputField.Validator", "Engine.Camera.Callback",
            "Engine.UiRect.ReapplyCallback", "Engine.Application.AdvertisingIdCallback",
            "Engine.Application.LogCallback", "Engine.AudioClip.SampleReader", "Engine.AudioClip.PositionCallback",
            "Halvane.EventListener.Delegate"}
        for _, kind in ipairs({"float", "double", "int", "uint", "long", "ulong", "string", "Engine_Vector2",
                "Engine_Vector3", "Engine_Vector4", "Engine_Rotation", "Engine_Color", "Engine_Rect", "Engine_Padding",
                "Position"}) do
            table.insert(paths, tween .. "Getter_" .. kind)
            table.insert(paths, tween .. "Setter_" .. kind)
        end
        for _, kind in ipairs({"", "_Halvane_IData", "_float", "_int", "_Engine_EventData", "_bool"}) do
            table.insert(paths, "Engine.Events.Action" .. kind)
        end
        for _, name in ipairs({"Action", "Function_Halvane_IData_bool", "Predicate_int", "Action_int", "Comparison_int",
                "Function_int_int", "Function_string_Engine_Sprite", "Action_Engine_UiImage_string",
                "Action_Halvane_Data", "Action_Engine_AudioClip", "Action_double_double", "Predicate_string",
                "Action_string", "Comparison_string", "Predicate_Halvane_IData", "Action_Halvane_IData",
                "Comparison_Halvane_IData", "Predicate_Engine_SceneObject", "Action_Engine_SceneObject",
                "Comparison_Engine_SceneObject", "Action_Engine_SceneObject_Halvane_IData_int",
                "Action_Engine_SceneObject_int", "Function_Halvane_ProgressInfo_string"}) do
            table.insert(paths, system .. name)
        end
        local makers, types = {}, {}
        for _, path in ipairs(paths) do
            local make = assert(loadstring("return " .. path))()
            local name = make(print):GetType().name
            assert(not types[name], path .. " makes the type of " .. tostring(types[name]))
            types[name] = path
        end
        return #paths)",
                    "68"}});
}

TEST_F(Delegates, PassOnlyWhereTheirOwnTypeIsExpected) {
    // Note counts its calls in the global noted, which carries over from one snippet to the next,
    // so their order matters.
    lua->Run(R"(
        function Note() noted = (noted or 0) + 1 end
        Timers, Tweens, Events, System = Halvane.TimerManager.Instance, Tweening.Motion.Tweens, Engine.Events, System
        Core = Tweening.Motion.Core
        records = System.Collections.Generic.List_Halvane_IData.New({Halvane.Data.New()})
        Vector3 = Engine.Vector3
        function Zero() return Vector3.Zero end
        function Keep() end)");
    // The sequence raises noted to 1 and the event to 2. In the last snippet two callbacks are
    // joined and Note is taken off again; the one that sets noted to 0 remains and runs.
    ExpectResults({
        {"Timers:CreateTimer(Events.Action(Note), 2).interval", "2"},
        {"Tweens.NewSequence():OnComplete(Tweening.Motion.Callback(Note)):Complete(); return noted", "1"},
        {"records:Exists(System.Predicate_Halvane_IData(function() return true end))", "true"},
        {"local e = Events.EngineEvent.New(); e:AddListener(Events.Action(Note)); e:Raise(); return noted", "2"},
        {"Tweens.Of(Core.Getter_Position(Zero), Core.Setter_Position(Keep), Vector3.One, 1) ~= nil", "true"},
        {"local Callback = Tweening.Motion.Callback; local both = Callback(Note) + Callback(function() noted = 0 end); "
         "Tweens.NewSequence():OnComplete(both - Callback(Note)):Complete(); return noted",
         "0"},
    });
    // Delegates of the same signature do not stand in for each other: System.Action and
    // Engine.Events.Action both take nothing, yet are kept apart. CreateTimer and Of have several
    // forms and so report just invalid arguments, while a method with one form names the expected
    // and the given type. Position and Vector3 accessors do not mix either.
    ExpectErrors({
        {"Timers:CreateTimer(System.Action(Note), 2)", "invalid arguments to method: Halvane.TimerManager.CreateTimer"},
        {"Timers:CreateTimer(Tweening.Motion.Callback(Note), 2)", "invalid arguments to method"},
        {"Tweens.NewSequence():OnComplete(Events.Action(Note))",
         "bad argument #2: Tweening.Motion.Callback expected, got Engine.Events.Action"},
        {"Tweens.NewSequence():OnComplete(System.Action(Note))",
         "bad argument #2: Tweening.Motion.Callback expected, got System.Action"},
        {"records:Exists(System.Function_Halvane_IData_bool(function() return true end))",
         "bad argument #2: System.Predicate_Halvane_IData expected, got System.Function_Halvane_IData_bool"},
        {"Events.EngineEvent.New():AddListener(System.Action(Note))",
         "bad argument #2: Engine.Events.Action expected, got System.Action"},
        {"Events.EngineEvent_int.New():AddListener(System.Action_int(Note))",
         "bad argument #2: Engine.Events.Action_int expected, got System.Action_int"},
        {"Events.EngineEvent_string.New():AddListener(System.Action_string(Note))",
         "bad argument #2: function(string) expected, got System.Action_string"},
        {"Tweens.Of(Core.Getter_Position(Zero), Core.Setter_Engine_Vector3(Keep), Vector3.One, 1)",
         "invalid arguments to method"},
    });
}

TEST_F(Delegates, AreCreatedByTypeAndRemovedByFunction) {
    using Mapping = Delegate<int(int)>;
    const auto create = [](const Ref<ScriptFunction>& function) {
        return DelegateFactory::CreateDelegate(TypeOf<Mapping>(), function).To<Mapping>();
    };
    const auto twice = lua->Compile("return 2 * ..."), next = lua->Compile("return 1 + ...");
    // A null function still gives a delegate that counts as set and returns 0 when called.
    EXPECT_TRUE(create(nullptr));
    EXPECT_EQ(create(nullptr)(5), 0);

    // The list is twice, next, twice. Removal finds entries by their Lua function and takes out
    // the first match alone, which leaves next, twice.
    Mapping combined = create(twice);
    (combined += create(next)) += create(twice);
    EXPECT_THAT(DelegateFactory::RemoveDelegate(combined, twice).Split(),
                testing::ElementsAre(create(next), create(twice)));
    // No constructor is registered for void(char), so asking for that type throws an error naming
    // it.
    EXPECT_THAT([] { DelegateFactory::CreateDelegate(TypeOf<Delegate<void(char)>>()); },
                testing::ThrowsMessage<Error>("Delegate Engine.Delegate<void(char)> not register"));
}

}  // namespace
}  // namespace Bindings
