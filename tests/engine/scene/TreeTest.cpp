/*
 * Checks a scene tree from lookup by path up to opening and closing whole scenes. The tests share
 * one starting tree, root over a and b with leaf under b, and change it through the objects' own
 * calls. Small component types declared between the tests supply the fields, requirements and
 * interface that the lookup and copy tests need. The scene test also reads the trace that probes
 * share; taking the trace empties it, so each expectation there covers only what was heard since
 * the last one.
 */
#include <gmock/gmock.h>

#include "Probe.h"
#include "engine/core/Error.h"
#include "engine/core/FieldList.h"
#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "support/Near.h"

namespace Engine {
namespace {

using Testing::Near;

class Tree : public testing::Test {
protected:
    // Joins the names in sibling order, so with one-letter names "cab" means c first and b last.
    std::string ChildNames() const {
        std::string names;
        for (const auto& child : root->GetChildren()) names += child->GetName();
        return names;
    }

    // Members initialise in the order declared, and each object takes its parent's pointer, so
    // root must stay first and b before leaf.
    Ref<SceneObject> root = SceneObject::Create("root");
    Ref<SceneObject> a = SceneObject::Create("a", root.get()), b = SceneObject::Create("b", root.get());
    Ref<SceneObject> leaf = SceneObject::Create("leaf", b.get());
};

TEST_F(Tree, FindsByNameAndPath) {
    // A leading slash anchors the path at a root, so "/b/leaf" fails where "b/leaf" succeeds.
    // Names match whole: "eaf" does not find leaf.
    const std::pair<std::string, Ref<SceneObject>> cases[] = {
        {"leaf", leaf},       {"b/leaf", leaf}, {"/root/b/leaf", leaf}, {"/root", root},
        {"/b/leaf", nullptr}, {"eaf", nullptr}, {"a/leaf", nullptr},    {"", nullptr},
    };
    for (const auto& [path, expected] : cases) EXPECT_EQ(SceneObject::Find(path), expected) << path;

    // leaf is still active itself, but its parent is not, which hides it from Find. FindChild
    // ignores activity, climbs with "..", and looks for a plain name among direct children only.
    b->SetActive(false);
    EXPECT_EQ(SceneObject::Find("leaf"), nullptr);
    EXPECT_EQ(root->FindChild("b/leaf"), leaf);
    EXPECT_EQ(leaf->FindChild("../../a"), a);
    EXPECT_EQ(root->FindChild("leaf"), nullptr);
    EXPECT_THAT([&] { b->RequireChild("Label"); }, testing::ThrowsMessage<Error>("\"root/b\" has no child \"Label\""));
}

TEST_F(Tree, KeepsSiblingsInTheOrderAskedFor) {
    const auto c = SceneObject::Create("c", root.get());
    c->SetSiblingIndex(0);
    EXPECT_EQ(ChildNames(), "cab");
    // An index past the end is clamped: "cab" without a is "cb", and a lands last.
    a->SetSiblingIndex(99);
    EXPECT_EQ(ChildNames(), "cba");
    c->MakeLastSibling();
    EXPECT_EQ(ChildNames(), "bac");
    EXPECT_EQ(a->GetSiblingIndex(), 1);
    EXPECT_THROW(root->GetChild(3), Error);
}

TEST_F(Tree, RefusesACycleAndABottomlessChain) {
    EXPECT_THROW(root->SetParent(leaf.get()), Error);
    EXPECT_THROW(b->SetParent(b.get()), Error);
    EXPECT_EQ(leaf->GetPath(), "root/b/leaf");
    // The loop has no other exit: it ends only because Create refuses a parent that is already too
    // deep.
    EXPECT_THROW(for (;;) leaf = SceneObject::Create("deeper", leaf.get()), Error);
}

TEST_F(Tree, WorldValuesFollowEveryAncestor) {
    Transform& transform = leaf->GetTransform();
    transform.SetLocalPosition({0, 0, 1});
    EXPECT_THAT(transform.GetPosition(), Near(Vector3(0, 0, 1)));
    // The version lets a reader notice that world values changed. Moving a, which is no ancestor
    // of leaf, must leave it alone.
    const auto version = transform.GetWorldVersion();
    a->GetTransform().SetLocalPosition({9, 9, 9});
    EXPECT_EQ(transform.GetWorldVersion(), version);

    root->GetTransform().SetLocalPosition({10, 0, 0});
    root->GetTransform().SetLocalAngles({0, 90, 0});
    b->GetTransform().SetLocalScale(Vector3(2));
    EXPECT_NE(transform.GetWorldVersion(), version);
    // Scaling by b turns (0, 0, 1) into (0, 0, 2), root's quarter turn about y makes that (2, 0,
    // 0), and root's position adds 10.
    EXPECT_THAT(transform.GetPosition(), Near(Vector3(12, 0, 0)));
    EXPECT_THAT(transform.GetForward(), Near(Axis::Right));
    EXPECT_THAT(transform.ToLocalPoint(transform.ToWorldPoint({1, 2, 3})), Near(Vector3(1, 2, 3)));
}

TEST_F(Tree, ParentingKeepsEitherWorldOrLocalValues) {
    a->GetTransform().SetLocalPosition({5, 0, 0});
    a->GetTransform().SetLocalAngles({0, 0, 90});
    a->GetTransform().SetLocalScale(Vector3(4));
    Transform& transform = leaf->GetTransform();
    transform.SetPosition({5, 8, 0});

    leaf->SetParent(a.get());
    // The offset from a is (0, 8, 0); undoing a's quarter turn gives (8, 0, 0), and its scale of 4
    // leaves 2. The local scale becomes 1/4 for the same reason.
    EXPECT_THAT(transform.GetLocalPosition(), Near(Vector3(2, 0, 0)));
    EXPECT_THAT(transform.GetLocalScale(), Near(Vector3(0.25f)));
    EXPECT_THAT(transform.GetRotation(), Near(Rotation()));

    leaf->SetParent(b.get(), false);
    EXPECT_THAT(transform.GetPosition(), Near(Vector3(2, 0, 0)));

    // A zero scale cannot be divided out, so the local position has to come out as zero, not as
    // infinity or NaN.
    a->GetTransform().SetLocalScale({});
    leaf->SetParent(a.get());
    EXPECT_THAT(transform.GetLocalPosition(), Near(Vector3()));
}

struct IMarked {
    virtual ~IMarked() = default;
};
// IMarked is no Component, so a lookup by it must cross from one base of Mark to the other.
struct Mark : Component, virtual IMarked {};
struct Frame : Transform {};
struct Picture : Component {
    std::vector<const Type*> GetRequiredComponents() const override { return {&TypeOf<Frame>(), &TypeOf<Mark>()}; }
};

struct Stop {
    void ListFields(FieldList& fields) { fields.Add("place", place).Add("kind", kind); }

    Ref<Transform> place;
    LogType kind = LogType::Info;
};

// homeAtCreation is not a listed field, so a copy can get it only from its own OnCreate. It shows
// what home held at that moment.
struct Route : Component {
    void ListFields(FieldList& fields) override { fields.Add("speed", speed).Add("home", home).Add("stops", stops); }
    void OnCreate() override { homeAtCreation = home.get(); }

    float speed = 0;
    Ref<SceneObject> home;
    std::vector<Stop> stops;
    SceneObject* homeAtCreation = nullptr;
};

struct Sign : Object {
    void ListFields(FieldList& fields) { fields.Add("text", text); }

    std::string text;
};

/// Lists its sign only while it has one.
struct Signpost : Component {
    // Without a sign the list is one shorter and "stops" moves to the front, so matching fields by
    // position would pair the wrong ones.
    void ListFields(FieldList& fields) override {
        if (sign) fields.Add("sign", sign);
        fields.Add("stops", stops).Add("height", height);
    }

    Ref<Sign> sign = Make<Sign>();
    std::vector<Stop> stops;
    float height = 0;
};

const Registration<Mark, Frame, Route, Signpost> Registered;

TEST_F(Tree, LooksUpComponentsByClassOrInterface) {
    const auto top = root->AddComponent<Mark>(), bottom = leaf->AddComponent<Mark>();
    EXPECT_EQ(root->GetComponent<IMarked>(), top);
    EXPECT_EQ(b->GetComponentInParents<IMarked>(), top);
    EXPECT_EQ(b->GetComponentInChildren<IMarked>(), bottom);
    EXPECT_THROW(b->RequireComponent<Mark>(), Error);

    // By default the search skips inactive branches, and leaf goes with b.
    b->SetActive(false);
    EXPECT_THAT(root->GetComponentsInChildren<Mark>(), testing::ElementsAre(top));
    EXPECT_THAT(root->GetComponentsInChildren<Mark>(SceneObject::Search::All), testing::ElementsAre(top, bottom));
}

TEST_F(Tree, AddsRequiredComponentsOnceAndSwapsTheTransformInPlace) {
    b->GetTransform().SetLocalPosition({1, 2, 3});
    b->AddComponent<Picture>();
    // The second Picture finds the Mark and Frame of the first and adds neither again.
    b->AddComponent<Picture>();
    EXPECT_EQ(b->GetComponents<Mark>().size(), 1u);
    EXPECT_THAT(b->GetComponents<Transform>(), testing::ElementsAre(b->GetComponent<Frame>()));
    EXPECT_THAT(leaf->GetTransform().GetPosition(), Near(Vector3(1, 2, 3)));
}

TEST_F(Tree, ACopysInnerReferencesPointIntoTheCopy) {
    const auto route = b->AddComponent<Route>();
    route->speed = 3;
    route->home = leaf;
    // The first stop lies inside the branch to be copied, the second outside it.
    route->stops = {{Share(&leaf->GetTransform()), LogType::Error}, {Share(&a->GetTransform())}};
    leaf->SetActive(false);
    leaf->SetLayer(5);
    leaf->GetTransform().SetLocalPosition({1, 2, 3});

    const auto copy = b->Copy(a.get());
    const auto twin = copy->GetComponent<Route>();
    SceneObject& copiedLeaf = copy->RequireChild("leaf");
    EXPECT_EQ(copy->GetPath(), "root/a/b");
    EXPECT_EQ(twin->speed, 3);
    // References are redirected before OnCreate runs; otherwise this would be null or the original
    // leaf.
    EXPECT_EQ(twin->homeAtCreation, &copiedLeaf);
    EXPECT_EQ(twin->stops.at(0).place.get(), &copiedLeaf.GetTransform());
    EXPECT_EQ(twin->stops.at(0).kind, LogType::Error);
    EXPECT_EQ(twin->stops.at(1).place.get(), &a->GetTransform());
    EXPECT_FALSE(copiedLeaf.IsActiveSelf());
    EXPECT_EQ(copiedLeaf.GetLayer(), 5);
    EXPECT_THAT(copiedLeaf.GetTransform().GetPosition(), Near(Vector3(1, 2, 3)));
}

TEST_F(Tree, ACopyTakesTheFieldsByNameWhereTheOriginalLeavesOneOut) {
    const auto post = b->AddComponent<Signpost>();
    post->sign = nullptr;
    post->stops = {{Share(&leaf->GetTransform()), LogType::Warning}};
    post->height = 2;

    const auto twin = b->Copy(a.get())->GetComponent<Signpost>();
    ASSERT_EQ(twin->stops.size(), 1u);
    EXPECT_EQ(twin->stops[0].kind, LogType::Warning);
    EXPECT_EQ(twin->height, 2);
    // The original lists no sign, so the copy keeps the one its own initialiser made.
    EXPECT_TRUE(twin->sign);
}

TEST_F(Tree, ScenesReplaceOrJoinEachOtherAndSpareWhatIsKept) {
    const auto passing = SceneObject::Create("passing");
    // Keeping leaf spares its whole tree, which is why a survives below while passing does not.
    Scene::KeepAcrossLoads(*leaf);

    const auto first = Make<SceneObject>("first"), second = Make<SceneObject>("second");
    // Both objects must be in the scene before the first callback runs, or this lookup would miss
    // second.
    first->AddComponent<Probe>()->reactions["create"] = [&] { EXPECT_EQ(SceneObject::Find("second"), second); };
    EXPECT_EQ(Probe::TakeTrace(), "");
    const auto home = Scene::Open("Home", {first, second}, Scene::Mode::Single);
    EXPECT_EQ(Probe::TakeTrace(), "first.create first.enable");
    EXPECT_FALSE(Alive(passing));
    EXPECT_TRUE(Alive(a));

    const auto match = Scene::Open("Match", {}, Scene::Mode::Additive);
    EXPECT_EQ(&Scene::GetActive(), home.get());
    match->MakeActive();
    // New objects join the active scene, so ball goes when Match closes, and Home becomes active
    // again.
    const auto ball = SceneObject::Create("ball");
    Scene::Find("Match")->Close();
    EXPECT_FALSE(Alive(ball));
    EXPECT_TRUE(Alive(first));
    EXPECT_EQ(&Scene::GetActive(), home.get());
    EXPECT_THROW(match->MakeActive(), Error);
}

}  // namespace
}  // namespace Engine
