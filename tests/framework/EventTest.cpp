/*
 * Checks how events travel from a dispatcher to its listeners, and how the components and
 * singletons behind that are found. Without a running queue, DispatchEvent calls the listeners
 * before it returns. After StartQueues it only queues the event, and a later frame step delivers
 * it on the main thread. Most event tests record deliveries as letters in one string, so its
 * content shows both order and count.
 */
#include <gmock/gmock.h>

#include <thread>

#include "engine/core/Threads.h"
#include "engine/scene/Scene.h"
#include "framework/events/EventManager.h"
#include "framework/singletons/GameManager.h"
#include "support/Frames.h"
#include "support/LogCapture.h"

namespace Halvane {
namespace {

using Testing::Frames;

class Events : public testing::Test {
protected:
    EventListener::Delegate Writing(char letter) {
        return [this, letter](const Ref<IEvent>&) { heard += letter; };
    }

    // Has to come before the dispatches of a test that expects them to wait for Frames::Step.
    static void StartQueues() {
        EventManager::Instance();
        Frames::Step();
    }

    const Ref<EventDispatcher> source = Make<EventDispatcher>();
    // The odd case shows that event names match whatever their case.
    const Ref<Event> go = Make<Event>("gO");
    std::string heard;
    const EventListener::Delegate a = Writing('a'), b = Writing('b');
};

// The first dispatch gives "aba". Removing a then takes out one addition, the last, so the second
// gives "ab"; removing by name alone silences the third. Removing a callback that was not added
// does nothing.
TEST_F(Events, ReachEachAdditionUntilItIsRemoved) {
    source->RemoveListener("Go", a);
    for (const auto& callback : {a, b, a}) source->AddListener("Go", callback);
    source->AddListener("Other", Writing('x'));
    source->DispatchEvent(go);
    source->RemoveListener("GO", a);
    source->DispatchEvent(go);
    source->RemoveListener("go");
    source->DispatchEvent(go);
    EXPECT_EQ(heard, "abaab");
    EXPECT_THROW(source->DispatchEvent(nullptr), Error);
}

// The first callback empties the listener list while it is being served, yet b is still called
// once, because the dispatch keeps to the list it started with.
TEST_F(Events, ReachTheCallbacksThatADirectDispatchBeganWith) {
    source->AddListener("Go", [&](const Ref<IEvent>&) { source->RemoveAllListeners(); });
    source->AddListener("Go", b);
    source->DispatchEvent(go);
    source->DispatchEvent(go);
    EXPECT_EQ(heard, "b");
}

// Listeners are looked up at the drain, not at the dispatch: a was registered when the event was
// sent, but b hears it. After DestroyNow, neither the new listener nor the second event has any
// effect, while the event queued earlier still arrives.
TEST_F(Events, ThatAreQueuedReachTheCallbacksOfTheDrainEvenAfterDestruction) {
    StartQueues();
    const auto component = SceneObject::Create("source")->AddComponent<BaseMono>();
    component->AddListener("Go", a);
    component->DispatchEvent(go);
    component->RemoveListener("Go", a);
    component->AddListener("Go", b);
    component->DestroyNow();
    component->AddListener("Go", a);
    component->DispatchEvent(go);
    EXPECT_EQ(heard, "");
    Frames::Step();
    EXPECT_EQ(heard, "b");
}

// The first frame delivers events 0 to 30. The second delivers 31 to 34 and ends at the failing
// event 35, which is logged and dropped. With the limit at 0 one frame takes the remaining 44,
// which makes 79.
TEST_F(Events, Drain31AFrameAndStopAtAFailure) {
    StartQueues();
    source->AddListener("Go", a);
    source->AddListener("Fail", [](const Ref<IEvent>&) { throw Error("broken"); });
    for (int i = 0; i < 80; ++i) source->DispatchEvent(i == 35 ? Make<Event>("Fail") : go);

    const Testing::LogCapture log;
    Frames::Step();
    EXPECT_EQ(heard.size(), 31u);
    Frames::Step();
    EXPECT_EQ(heard.size(), 35u);
    EXPECT_THAT(log.Errors(), testing::ElementsAre("broken"));
    EventManager::Instance()->queueExecuteLimit = 0;
    Frames::Step();
    EXPECT_EQ(heard.size(), 79u);
}

TEST_F(Events, FromAWorkerArriveInOrderOnTheMainThread) {
    constexpr int Count = 300;
    StartQueues();
    int next = 0;
    source->AddListener("Go", [&](const Ref<IEvent>& event) {
        EXPECT_TRUE(Engine::Threads::IsMainThread());
        EXPECT_EQ(event->GetParams(), Value(next++));
        // Changes the listener table during a drain while the worker may still be dispatching.
        // These names are not dispatched, so the added callbacks stay silent.
        source->AddListener(std::to_string(next), a);
    });
    // Declared after the counter, so that it is joined before the counter goes out of scope, even
    // if the wait gives up.
    const std::jthread worker([&] {
        for (int i = 0; i < Count; ++i) source->DispatchEvent(Make<Event>("Go", i));
    });
    EXPECT_TRUE(Frames::Await([&] { return next == Count; }));
}

TEST(BaseMono, FindsComponentsAboveAnObjectAndAcrossTheScene) {
    const auto parent = SceneObject::Create("parent"), child = SceneObject::Create("child", parent.get());
    EXPECT_EQ(BaseMono::GetCompenentWithParents<IMono>(*child), nullptr);
    const Ref<IMono> mono = parent->AddComponent<BaseMono>();
    parent->AddComponent<Engine::ScriptComponent>();
    // One match comes back twice now that the object carries a second component, so callers cannot
    // count on distinct results. The scene search also skips inactive objects, while the search
    // through parents does not.
    EXPECT_THAT(BaseMono::FindObjectsOfInterface<IMono>(), testing::ElementsAre(mono, mono));

    parent->SetActive(false);
    EXPECT_EQ(BaseMono::GetCompenentWithParents<IMono>(*child), mono);
    EXPECT_THAT(BaseMono::FindObjectsOfInterface<IMono>(), testing::IsEmpty());
}

// An existing object of the right name is adopted instead of a second one being made, and it
// survives a load that replaces the scene. A destroyed singleton is made anew on that same object.
TEST(Singletons, LiveOnTheManagerObjectAcrossLoadsAndComeBackAfterDestruction) {
    const auto object = SceneObject::Create("GameManager");
    const auto first = EventManager::Instance();
    Engine::Scene::Open("next", {}, Engine::Scene::Mode::Single);
    EXPECT_EQ(&GameManager::Instance()->GetSceneObject(), object.get());
    EXPECT_EQ(EventManager::Instance(), first);

    first->DestroyNow();
    EXPECT_EQ(EventManager::ExistingInstance(), nullptr);
    EXPECT_EQ(&EventManager::Instance()->GetSceneObject(), object.get());
}

TEST(Singletons, ThatAreComponentsAreMadeOnTheMainThreadOnly) {
    GameManager::Instance();
    std::thread([] {
        // Off the main thread this one gives null even though it already exists, whereas
        // EventManager throws until the main thread has made it and can then be read from
        // elsewhere.
        EXPECT_EQ(GameManager::Instance(), nullptr);
        EXPECT_THROW(EventManager::Instance(), Error);
    }).join();
    const auto manager = EventManager::Instance();
    std::thread([&] { EXPECT_EQ(EventManager::Instance(), manager); }).join();
}

}  // namespace
}  // namespace Halvane
