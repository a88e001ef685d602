/*
 * Tests the entry component from the host's side: texts delivered to it, the back key, pausing and
 * quitting. The fixture replaces the scripts and the host with recorders and adds a mediator that
 * listens for the two notifications of interest. A delivered text thus ends up either as a
 * notification or as a noted script call, and the tests compare those notes in order. The last
 * test goes without the fixture and counts runs of a start-up command of its own.
 */
#include "game/GameStarter.h"

#include <gmock/gmock.h>

#include "engine/scene/FrameLoop.h"
#include "engine/system/Application.h"
#include "engine/system/HostBridge.h"
#include "framework/notifications/Mediator.h"
#include "framework/notifications/SimpleCommand.h"
#include "services/App.h"
#include "services/constants/NotiConst.h"
#include "services/native/NativeCommand.h"
#include "support/Frames.h"
#include "support/Hands.h"
#include "support/QuietScripts.h"

namespace Tovarin::Qor {
namespace {

using Engine::Application, Engine::HostBridge, Engine::KeyCode;
using testing::ElementsAre, testing::IsEmpty, testing::WithParamInterface;
using Testing::Frames, Testing::Hands;

/// Notes each call as the function's name with its arguments quoted in brackets.
struct Scripts final : Testing::QuietScripts {
    // Returns no result, as a call to a function without one would.
    std::optional<Values> CallFunction(const std::string& moduleName, const std::string& funcName, bool,
                                       const Values& args) override {
        std::string call = (moduleName.empty() ? "" : moduleName + ".") + funcName + "(";
        // Comparing addresses tells the first argument, which gets no comma before it. With "bar"
        // and "baz", foo is noted as foo("bar", "baz").
        for (const Value& arg : args) call += (&arg == args.data() ? "\"" : ", \"") + arg.ToString() + "\"";
        calls.push_back(call + ")");
        return {};
    }

    std::vector<std::string> calls;
};

/// Notes the notifications that the scripts would hear, with their bodies.
struct Heard final : Mediator {
    Heard() : Mediator("Heard") {}

    std::vector<std::string> ListNotifications() override { return {NotiConst::StartUp, NotiConst::OnAppPauseResume}; }
    void HandleNotification(const Ref<INotification>& notification) override {
        // An empty body leaves the colon at the end, as in "StartUp:".
        notes.push_back(notification->GetName() + ":" + notification->GetBody().ToString());
    }

    std::vector<std::string> notes;
};

/// The entry component on its object, with a host to talk to. The native commands are there; the start-up stages are
/// not, so that a start is only heard.
struct Starter : testing::Test {
    Starter() {
        // The callback keeps a pointer to this fixture and writes to its list, so it is of use
        // just while the fixture lives.
        HostBridge::SetHost([this](const std::string& method, const std::string& parameter) {
            hostCalls.push_back(method + "," + parameter);
        });
        ScriptHost::Set(scripts);
        object->AddComponent<GameStarter>();
        // Gives the component a frame to set itself up before the commands are changed below.
        Frames::Step();
        // The notification still goes out and reaches the mediator, but no start-up work follows
        // it.
        App::Instance()->RemoveCommand(NotiConst::StartUp);
        for (const char* name : {NotiConst::SendNativeMessage, NotiConst::ReceiveNativeMessage})
            App::Instance()->RegisterCommand(name, TypeOf<NativeCommand>());
        App::Instance()->RegisterMediator(heard);
    }

    const Ref<SceneObject> object = SceneObject::Create("GameStarter");
    const Ref<Scripts> scripts = Make<Scripts>();
    const Ref<Heard> heard = Make<Heard>();
    std::vector<std::string> hostCalls;
};

TEST_F(Starter, OnlyTheFirstStartTextStartsTheGameAndEveryOtherTextCallsTheScripts) {
    EXPECT_THAT(heard->notes, IsEmpty()) << "a device waits for its host";
    // The name is case-sensitive, so "startup" goes to the scripts. The second text starts the
    // game with "season 3" and loses its third part. After that "StartUp" is an ordinary function
    // name. A text without a comma calls the function with an empty argument, and an empty text
    // even has an empty name.
    for (const char* text : {"startup,early", "StartUp,season 3,extra", "StartUp,again", "foo,bar,baz", "noComma", ""})
        HostBridge::Deliver(text);
    // Reaches the component by the method's name instead of through the bridge, with the same
    // outcome.
    object->CallMethod("OnMsgFromNative", "StartUp");

    EXPECT_THAT(heard->notes, ElementsAre("StartUp:"));
    EXPECT_EQ(App::startUpParam, "season 3");
    EXPECT_THAT(scripts->calls, ElementsAre(R"(startup("early"))", R"(StartUp("again"))", R"(foo("bar"))",
                                            R"(noComma(""))", R"((""))", R"(StartUp(""))"));
}

TEST_F(Starter, AStartTextWithoutAParameterStartsWithAnEmptyOne) {
    // A leftover value shows that the start overwrites the parameter even when none was sent.
    App::startUpParam = "stale";
    HostBridge::Deliver("StartUp");
    EXPECT_THAT(heard->notes, ElementsAre("StartUp:"));
    EXPECT_EQ(App::startUpParam, "");
}

TEST_F(Starter, EachPressOfTheBackKeyTellsTheHost) {
    Hands::Press(KeyCode::Escape);
    // Held for half a second, the key still counts as one press, which together with the one
    // before makes two. Enter is not passed on.
    Hands::Do(Engine::KeyChanged{KeyCode::Escape, true});
    Frames::RunFor(0.5);
    Hands::Do(Engine::KeyChanged{KeyCode::Escape, false});
    Hands::Press(KeyCode::Enter);
    Frames::RunFor(0.5);
    EXPECT_THAT(hostCalls, ElementsAre("onBackPressed,", "onBackPressed,"));
}

TEST_F(Starter, ComingBackFromAPauseIsAnnouncedOnce) {
    Application::SetPaused(true);
    EXPECT_TRUE(App::isPaused);
    EXPECT_THAT(heard->notes, IsEmpty());

    Application::SetPaused(false);
    // The game is no longer paused, so this repetition must not announce anything.
    Application::SetPaused(false);
    EXPECT_FALSE(App::isPaused);
    EXPECT_THAT(heard->notes, ElementsAre("OnAppPauseResume:"));
}

/// How the host asks to quit, and whether the scripts are there by then.
struct Quitting : Starter, WithParamInterface<std::pair<const char*, bool>> {};

TEST_P(Quitting, CallsTheScriptsQuitWhenThereAreAnyAndQuits) {
    const auto [how, hasScripts] = GetParam();
    // The fixture keeps its own reference to the recorder, so its empty list can still be checked.
    if (!hasScripts) ScriptHost::Set(nullptr);
    // Compares the texts and not the pointers. The cast gives both branches the type void.
    how == std::string("by name") ? (void)object->CallMethod("QuitApp") : Application::RequestQuit();
    EXPECT_EQ(scripts->calls, hasScripts ? std::vector<std::string>{"Quit()"} : std::vector<std::string>{});
    EXPECT_TRUE(Application::IsQuitting());
}

INSTANTIATE_TEST_SUITE_P(Starter, Quitting,
                         testing::Values(std::pair("by name", true), std::pair("by request", true),
                                         std::pair("by request", false)));

// The command is handed over by its type and not as an object, so the count is static for the test
// to read.
struct CountedStartUp : SimpleCommand {
    void Execute(const Ref<INotification>&) override { ++count; }

    static inline int count = 0;
};

const Registration<CountedStartUp> CountedStartUpRegistration;

/// The start-up command that a starter that has just been added would run.
void AddStarter() {
    SceneObject::Create("Starter")->AddComponent<GameStarter>();
    App::SetStartUpCommand(TypeOf<CountedStartUp>());
}

TEST(GameStarter, StartsTheGameOnlyWhileTheEngineIsPlaying) {
    AddStarter();
    // Set before the first frame of the starter, so that its start falls into the time without
    // play.
    Engine::FrameLoop::SetPlaying(false);
    Frames::Step(2);
    EXPECT_EQ(CountedStartUp::count, 0);

    Engine::FrameLoop::SetPlaying(true);
    // The first starter does not make up for its missed start, so two starters still give a count
    // of one.
    AddStarter();
    Frames::Step(2);
    EXPECT_EQ(CountedStartUp::count, 1);
}

}  // namespace
}  // namespace Tovarin::Qor
