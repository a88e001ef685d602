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
        return LuaBinder::Bind(lua, [this] { callbacks += Threads::IsMainThread(); });
    }

    int callbacks = 0;
};

TEST_F(Binder, RegistersOnAWorkerAndCallsBackOnce) {
    const auto routine = CoroutineProvider::Instance()->StartRoutine(Bind());
    ASSERT_TRUE(Frames::Await([&] { return routine->IsDone(); }));
    Frames::Step(2);
    EXPECT_EQ(callbacks, 1);
    ExpectResults({
        {"Halvane.Data.New():GetInt('x'), type(Halvane.EventListener.Delegate)", "0, function"},
        {"type(Engine.Application.LogCallback), type(Engine.Application.Quit)", "function, function"},
    });
}

TEST_F(Binder, NamesTheCauseOfAFailureAndDoesNotCallBack) {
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
    const bool wasQuick = routine.IsDone();
    routine = {};
    Threads::JoinWorkers();
    EXPECT_EQ(callbacks, wasQuick);
    ExpectResults({{"Halvane.Data.StringKey", "Key"}});
}

using Delegates = Testing::BoundLuaTest;

TEST_F(Delegates, ConstructorsTakeAFunctionAndPerhapsATable) {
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
    ExpectResults({
        {"Hear(Note), Hear(Listener(Note)), Hear(Listener(Note, owner, 'more'))", "1falsegoal, 1falsegoal, 2truegoal"},
        {"Listener(Note) == Listener(Note), Listener(Note, owner) == Listener(Note, {})", "true, false"},
        {"Hear(Note); source:RemoveListener('goal', Note); seen = nil; "
         "source:DispatchEvent(Halvane.Event.New('goal')); return seen",
         "nil"},
    });
    ExpectErrors({
        {"Listener(5)", "function expected"},
        {"Listener()", "function expected"},
        {"Listener(Note, nil)", "table expected"},
        {"Hear(System.Action(Note))", "bad argument #3"},
    });
}

TEST_F(Delegates, AreCreatedByTypeAndRemovedByFunction) {
    using Mapping = Delegate<int(int)>;
    const auto create = [](const Ref<ScriptFunction>& function) {
        return DelegateFactory::CreateDelegate(TypeOf<Mapping>(), function).To<Mapping>();
    };
    const auto twice = lua->Compile("return 2 * ..."), next = lua->Compile("return 1 + ...");
    EXPECT_TRUE(create(nullptr));
    EXPECT_EQ(create(nullptr)(5), 0);

    Mapping combined = create(twice);
    (combined += create(next)) += create(twice);
    EXPECT_THAT(DelegateFactory::RemoveDelegate(combined, twice).Split(),
                testing::ElementsAre(create(next), create(twice)));
    EXPECT_THAT([] { DelegateFactory::CreateDelegate(TypeOf<Delegate<void(char)>>()); },
                testing::ThrowsMessage<Error>("Delegate Engine.Delegate<void(char)> not register"));
}

}  // namespace
}  // namespace Bindings
