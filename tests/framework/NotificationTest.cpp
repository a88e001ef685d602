/*
 * Checks the facade that connects notifications with commands, mediators and proxies. Each handler
 * appends a short mark to one global trace, and the tests compare that trace to see who ran, in
 * what order and how often. Until the event queue has started, a notification is delivered before
 * the send returns, which Send relies on. All facades share their registrations, so a change made
 * through one is seen through another.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "framework/events/EventManager.h"
#include "framework/log/DebugEx.h"
#include "framework/notifications/MacroCommand.h"
#include "framework/notifications/Mediator.h"
#include "framework/notifications/Proxy.h"
#include "framework/notifications/SimpleCommand.h"
#include "support/Frames.h"
#include "support/LogCapture.h"

namespace Halvane {
namespace {

using testing::ElementsAre;
using Testing::Frames;
using testing::IsEmpty;

// Global because commands are made from their type alone and cannot be handed a target to write
// to.
std::vector<std::string> trace;

std::vector<std::string> TakeTrace() {
    return std::exchange(trace, {});
}

// The trace is not emptied first, so marks left by earlier registrations, such as "+a", lead the
// result.
std::vector<std::string> Send(const std::string& name, const Value& body = {}) {
    Facade::Instance()->SendNotification(name, body);
    return TakeTrace();
}

template <char Letter>
struct Command : SimpleCommand {
    void Execute(const Ref<INotification>& note) override {
        // The count tells a fresh object from a reused one: every run must show 1, as in "a1x".
        trace.push_back(fmt::format("{}{}{}", Letter, ++runs, note->GetBody().ToString()));
    }

    int runs = 0;
};

struct Macro : MacroCommand {
    void InitializeMacroCommand() override {
        AddSubCommand(TypeOf<Command<'b'>>());
        AddSubCommand(TypeOf<Command<'a'>>());
    }
};

// Notifier is listed although it is no command, for the test of failing handlers.
const Registration<Command<'a'>, Command<'b'>, Macro, Notifier> Commands;

struct Listener : Mediator {
    using Mediator::Mediator;

    std::vector<std::string> ListNotifications() override { return names; }
    void OnRegister() override { trace.push_back("+" + _mediatorName); }
    void OnRemove() override { trace.push_back("-" + _mediatorName); }

    void HandleNotification(const Ref<INotification>&) override {
        // The name is written before the action runs, so whatever the action causes comes later in
        // the trace.
        trace.push_back(_mediatorName);
        onHeard();
    }

    std::vector<std::string> names;
    Action onHeard;
};

Ref<Listener> Listen(const std::string& name, std::vector<std::string> names, const Action& onHeard = {}) {
    auto listener = Make<Listener>(name);
    // Names have to be in place before registration, which reads them to subscribe the mediator.
    listener->names = std::move(names);
    listener->onHeard = onHeard;
    Facade::Instance()->RegisterMediator(listener);
    return listener;
}

// Commands are found by exact name, but their observers hear any case. With both "Foo" and "foo"
// registered, sending "Foo" reaches two observers, and each runs the command registered as "Foo",
// hence a1 twice. Registering a name again replaces its command.
TEST(Commands, RunFreshForEachNotificationOfTheirExactName) {
    const auto other = Make<Facade>();
    other->RegisterCommand("Foo", TypeOf<Command<'b'>>());
    other->RegisterCommand("Foo", TypeOf<Command<'a'>>());
    EXPECT_THAT(Send("Foo", "x"), ElementsAre("a1x"));
    EXPECT_THAT(Send("Foo"), ElementsAre("a1"));
    EXPECT_THAT(Send("foo"), IsEmpty());

    other->RegisterCommand("foo", TypeOf<Macro>());
    EXPECT_THAT(Send("Foo"), ElementsAre("a1", "a1")) << "one observer for each spelling";
    other->RemoveCommand("Foo");
    EXPECT_FALSE(other->HasCommand("Foo"));
    EXPECT_THAT(Send("foo", "y"), ElementsAre("b1y", "a1y"));
}

TEST(Mediators, HearTheirNamesInAnyCaseAndReplaceTheirNamesakes) {
    Listen("Panel", {"Open", "OPEN"});
    EXPECT_THAT(Send("open"), ElementsAre("+Panel", "Panel", "Panel"));

    const auto second = Listen("PANEL", {"Open", "Close"});
    EXPECT_THAT(Send("open"), ElementsAre("-Panel", "+PANEL", "PANEL"));
    EXPECT_EQ(Facade::Instance()->RetrieveMediator("panel"), second);

    // Shortening the list after registration leaves "Close" subscribed, so the removed mediator
    // still hears it. A mediator has to list the same names at removal as at registration.
    second->names = {"Open"};
    Facade::Instance()->RemoveMediator("Panel");
    EXPECT_FALSE(Facade::Instance()->HasMediator("Panel"));
    EXPECT_THAT(Send("Open"), ElementsAre("-PANEL"));
    EXPECT_THAT(Send("Close"), ElementsAre("PANEL")) << "only the names that it lists at removal are dropped";
}

// A delivery works on the observers it began with: b is removed by a's handler and still hears
// this notification, while c, added there, does not.
TEST(Mediators, ChangedDuringADeliveryTakeEffectAfterIt) {
    Listen("a", {"Go"}, [] {
        Facade::Instance()->RemoveMediator("b");
        Listen("c", {"Go"});
    });
    Listen("b", {"Go"});
    EXPECT_THAT(Send("Go"), ElementsAre("+a", "+b", "a", "-b", "+c", "b"));
}

TEST(Notifications, OutliveAFailingHandlerWhichIsLoggedOnlyInDebug) {
    // Notifier cannot run as a command, so this registration is the first failure and the throwing
    // mediator the second. Neither keeps b from hearing. The braces in the message must reach the
    // log unfilled.
    Facade::Instance()->RegisterCommand("Go", TypeOf<Notifier>());
    Listen("a", {"Go"}, [] { throw Error("broken {0}"); });
    Listen("b", {"Go"});
    EXPECT_THAT(Send("Go"), ElementsAre("+a", "+b", "a", "b"));

    const Testing::LogCapture log;
    FrameworkConst::Debug = true;
    Send("Go");
    EXPECT_THAT(log.Errors(), ElementsAre("Halvane.Notifier is not a command", "broken {0}"));
}

// Receivers are fixed when a notification is sent, unlike the listeners of a queued event: the
// mediator is removed before the drain and still hears all 40, as 31 in one frame and 9 in the
// next.
TEST(Notifications, WaitForTheDrainOnceTheQueueHasStarted) {
    Listen("a", {"Go"});
    EventManager::Instance();
    Frames::Step();
    TakeTrace();
    for (int i = 0; i < 40; ++i) Make<Notifier>()->SendNotification("Go");
    Facade::Instance()->RemoveMediator("a");
    EXPECT_THAT(TakeTrace(), ElementsAre("-a"));
    for (const size_t expected : {31, 9, 0}) {
        Frames::Step();
        EXPECT_EQ(TakeTrace().size(), expected);
    }
}

TEST(Notifications, RefuseWhatIsMissing) {
    const Ref<IFacade> facade = Facade::Instance();
    EXPECT_THROW(facade->SendNotification(""), Error);
    EXPECT_THROW(facade->NotifyObservers(nullptr), Error);
    EXPECT_THROW(facade->RegisterMediator(nullptr), Error);
    EXPECT_THROW(facade->RegisterProxy(nullptr), Error);
    EXPECT_EQ(Make<Notification>("Go", 5)->ToString(), "Notification Name: Go\nBody: 5\nType: null");
}

// The empty name stands between two valid ones, so subscribing name by name would leave "Go"
// behind. All names are checked before the namesake is replaced.
TEST(Mediators, WithANamelessNotificationAreRefusedBeforeAnyChange) {
    const auto kept = Listen("Panel", {"Go"});
    EXPECT_THROW(Listen("panel", {"Go", "", "Stop"}), Error);
    EXPECT_EQ(Facade::Instance()->RetrieveMediator("Panel"), kept) << "the namesake stays";
    EXPECT_THAT(Send("Go"), ElementsAre("+Panel", "Panel")) << "neither removed nor heard twice";
    EXPECT_THAT(Send("Stop"), IsEmpty());
}

// "Data" and "data" are two proxies. The third registration replaces the first without calling its
// OnRemove, so "-1" is absent from the trace. Removing hands back the proxy, or null if there is
// none.
TEST(Proxies, GoByExactNameAndAreReplacedUntold) {
    struct Traced : Proxy {
        using Proxy::Proxy;
        void OnRegister() override { trace.push_back("+" + _data.ToString()); }
        void OnRemove() override { trace.push_back("-" + _data.ToString()); }
    };
    const Ref<IFacade> facade = Facade::Instance();
    for (int number = 0; const char* name : {"Data", "data", "Data"})
        facade->RegisterProxy(Make<Traced>(name, ++number));
    EXPECT_EQ(facade->RemoveProxy("Data")->GetData(), Value(3));
    EXPECT_EQ(facade->RemoveProxy("Data"), nullptr);
    EXPECT_TRUE(facade->HasProxy("data"));
    EXPECT_THAT(trace, ElementsAre("+1", "+2", "+3", "-3"));
}

}  // namespace
}  // namespace Halvane
