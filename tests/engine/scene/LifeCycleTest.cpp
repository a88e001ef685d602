#include <gmock/gmock.h>

#include <random>

#include "Probe.h"
#include "engine/core/Error.h"
#include "engine/core/FieldList.h"
#include "engine/scene/Transform.h"
#include "support/Frames.h"
#include "support/LogCapture.h"

namespace Engine {
namespace {

using Testing::Frames;

/// a holds b and c; all three are running.
class LifeCycle : public testing::Test {
protected:
    LifeCycle() { Probe::TakeTrace(); }

    Ref<Probe> a = Probe::On("a"), b = Probe::On("b", a->Owner()), c = Probe::On("c", a->Owner());
};

TEST_F(LifeCycle, ActivityReachesEachComponentOnce) {
    a->Owner()->SetActive(false);
    a->Owner()->SetActive(false);
    b->Owner()->SetActive(false);
    EXPECT_EQ(Probe::TakeTrace(), "a.disable b.disable c.disable");

    a->Owner()->SetActive(true);
    EXPECT_EQ(Probe::TakeTrace(), "a.enable c.enable");

    c->Owner()->SetParent(b->Owner());
    EXPECT_EQ(Probe::TakeTrace(), "c.disable");
    c->Owner()->SetParent(nullptr);
    EXPECT_EQ(Probe::TakeTrace(), "c.enable");

    Frames::Step(2);
    EXPECT_EQ(Probe::TakeTrace(), "a.start c.start");
}

TEST_F(LifeCycle, AComponentIsCreatedWhenItsObjectIsFirstActive) {
    const auto hidden = SceneObject::Create("hidden");
    hidden->SetActive(false);
    const auto early = Probe::On("early", hidden.get()), never = Probe::On("never", hidden.get());
    const auto off = Probe::On("off", hidden.get());
    off->SetEnabled(false);
    never->Owner()->DestroyNow();
    EXPECT_FALSE(early->IsCreated());
    EXPECT_EQ(Probe::TakeTrace(), "");

    hidden->SetActive(true);
    EXPECT_EQ(Probe::TakeTrace(), "early.create early.enable off.create");
}

TEST_F(LifeCycle, DestroyingDisablesTheTreeThenEndsItFromTheTop) {
    b->reactions["destroy"] = [&] { EXPECT_EQ(b->Owner()->GetParent()->GetComponent<Probe>(), a); };
    a->Owner()->Destroy();
    a->Owner()->Destroy();
    EXPECT_TRUE(Alive(c));
    Frames::Step();
    EXPECT_EQ(Probe::TakeTrace(),
              "a.start b.start c.start a.disable b.disable c.disable a.destroy b.destroy c.destroy");
    EXPECT_FALSE(Alive(c));
}

TEST_F(LifeCycle, ACallbackMayUndoWhatCausedIt) {
    b->reactions["disable"] = [&] { a->Owner()->SetActive(true); };
    a->Owner()->SetActive(false);
    EXPECT_EQ(Probe::TakeTrace(), "a.disable b.disable a.enable b.enable");
    EXPECT_TRUE(c->IsActiveAndEnabled());
}

TEST_F(LifeCycle, ACallbackMayRescueOrAddChildrenOfADyingObject) {
    Ref<Probe> late;
    a->reactions["destroy"] = [&] {
        c->Owner()->SetParent(nullptr);
        late = Probe::On("late", a->Owner());
    };
    a->Owner()->DestroyNow();
    EXPECT_EQ(Probe::TakeTrace(), "a.disable b.disable c.disable a.destroy c.enable b.destroy");
    EXPECT_TRUE(Alive(c));
    EXPECT_FALSE(Alive(late));
}

TEST_F(LifeCycle, AChildMayDestroyItsParentAsItEnds) {
    b->reactions["destroy"] = [&] { a->Owner()->DestroyNow(); };
    b->Owner()->DestroyNow();
    EXPECT_EQ(Probe::TakeTrace(), "b.disable b.destroy a.disable c.disable a.destroy c.destroy");
}

TEST_F(LifeCycle, ADestroyedObjectThrowsWhenUsed) {
    const Ref<SceneObject> object = Share(b->Owner());
    const Ref<Transform> transform = Share(&object->GetTransform());
    EXPECT_THROW(transform->DestroyNow(), Error);
    object->DestroyNow();

    EXPECT_EQ(a->Owner()->GetChildCount(), 1);
    EXPECT_THROW(object->SetActive(true), Error);
    EXPECT_THROW(object->AddComponent<Probe>(), Error);
    EXPECT_THROW(object->Copy(), Error);
    EXPECT_THROW(transform->GetPosition(), Error);
    EXPECT_THROW(b->GetSceneObject(), Error);
    EXPECT_THROW(b->CallAfter(1, [] {}), Error);
    EXPECT_THROW(c->Owner()->SetParent(object.get()), Error);
}

/// Checks the grammar create (enable start? disable)* destroy while its callbacks shake the tree at random.
class Vandal : public ScriptComponent {
public:
    static inline std::vector<Ref<Vandal>> all;
    static inline int budget = 0;

    static void Strike() {
        if (budget-- <= 0) return;
        const Ref<Vandal> victim = Pick(), other = Pick();
        if (!Alive(victim) || !Alive(other)) return Spawn(nullptr);
        SceneObject &object = victim->GetSceneObject(), &parent = other->GetSceneObject();
        if (!Alive(&object) || !Alive(&parent)) return;
        switch (_random() % 8) {
            case 0: return object.DestroyNow();
            case 1: return victim->DestroyNow();
            case 2: return victim->SetEnabled(!victim->IsEnabled());
            case 3: return object.SetParent(parent.IsWithin(object) ? nullptr : &parent);
            case 4:
            case 5: return object.SetActive(!object.IsActiveSelf());
            default: return Spawn(&parent);
        }
    }

    std::string history;

private:
    static Ref<Vandal> Pick() {
        return all.empty() ? nullptr : all.rbegin()[_random() % std::min<size_t>(all.size(), 12)];
    }

    static void Spawn(SceneObject* parent) {
        const auto object = SceneObject::Create("", parent);
        if (Alive(object)) all.push_back(object->AddComponent<Vandal>());
    }

    void Hear(char callback) {
        history += callback;
        Strike();
    }

    void OnCreate() override { Hear('c'); }
    void OnEnable() override { Hear('e'); }
    void Start() override { Hear('s'); }
    void OnFrame() override { Hear('f'); }
    void OnDisable() override { Hear('d'); }
    void OnDestroy() override { Hear('x'); }
    void OnChildrenChanged() override { Strike(); }

    static inline std::mt19937 _random{7};
};

TEST(Callbacks, KeepTheirOrderWhateverOtherCallbacksDo) {
    for (int round = 0; round < 2000; ++round) {
        Vandal::budget = 8;
        Vandal::Strike();
        if (round % 4 == 0) Frames::Step();
    }
    Vandal::budget = 0;
    for (const Ref<Vandal>& vandal : Vandal::all) {
        if (!Alive(vandal)) continue;
        EXPECT_EQ(vandal->IsActiveAndEnabled(), vandal->IsEnabled() && vandal->GetSceneObject().IsActiveInHierarchy());
    }

    FrameLoop::ShutDown();
    ASSERT_GT(Vandal::all.size(), 500u);
    for (const Ref<Vandal>& vandal : Vandal::all)
        ASSERT_THAT(vandal->history, testing::MatchesRegex("(c(ed)*(esf*d(ef*d)*)?x)?"));
}

class Tangle : public ScriptComponent {
public:
    void ListFields(FieldList& fields) override { fields.Add("others", others); }

    std::vector<Ref<EngineObject>> others;
};

Routine Hold(Ref<Object>) {
    co_await Seconds(100);
}

TEST(Memory, ADestroyedTreeIsFreedDespiteItsCycles) {
    std::vector<Weak<Object>> watched;
    {
        const auto root = SceneObject::Create("root"), child = SceneObject::Create("child", root.get());
        const auto top = root->AddComponent<Tangle>(), bottom = child->AddComponent<Tangle>();
        top->others = {bottom, root};
        bottom->others = {top, root, bottom};
        bottom->CallEvery(50, 1, [root, top] {});
        top->StartRoutine(Hold(top));
        watched = {root, child, top, bottom};
        root->Destroy();
    }
    Frames::Step(2);
    for (const Weak<Object>& object : watched) EXPECT_TRUE(object.expired());
}

TEST(Memory, ATemplateEndsWithItsLastHolder) {
    auto root = Make<SceneObject>("root");
    auto part = SceneObject::Create("child", root.get())->AddComponent<Tangle>();
    part->others = {part};
    root.reset();
    EXPECT_FALSE(Alive(part));

    const Weak<Object> watched = std::exchange(part, nullptr);
    Frames::Step();
    EXPECT_TRUE(watched.expired());
}

}  // namespace
}  // namespace Engine
