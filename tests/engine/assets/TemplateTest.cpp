/*
 * Writes templates and scenes as JSON, packs them into bundles and checks the objects that come
 * out, or the error that names the faulty file and field. A template is loaded once and then
 * copied: references inside it lead into each copy, while assets stay shared. Templates and assets
 * are looked up across the open bundles and the built-in content, so the bundles must be open
 * while something that refers to them loads. Scene loads finish only as frames are stepped.
 */
#include <gmock/gmock.h>

#include "Samples.h"
#include "engine/assets/SceneAsset.h"
#include "engine/assets/SceneLoad.h"
#include "engine/core/Error.h"
#include "support/Content.h"
#include "support/Frames.h"
#include "support/LogCapture.h"

namespace Engine {
namespace {

using namespace testing;
using Testing::OpenBundle;

// The bundle is a temporary that goes at the end of the statement. Share makes the returned Ref
// before that, so the template outlives its bundle.
Ref<SceneObject> TemplateOf(const std::string& json) {
    return Share(&Require(OpenBundle("test", {{"Panel.template.json", json}})->Load<SceneObject>("Panel"), "template"));
}

TEST(Template, ReadsEveryKindOfField) {
    // The value of "big" is 2^53 + 1, which a double cannot hold; reading it through one would
    // give a number ending in 992. The list under "Engine.Gadget" makes two components of one
    // class, and a paint written in place needs no "$type" because the field already tells it.
    const auto panel = TemplateOf(R"({
        // Comments are welcome.
        "active": false, "layer": 5, "tag": "Ball",
        "components": {
            "Transform": {"position": [1, 2, 3], "rotation": [0, 90, 0]},
            "Engine.Gadget": [
                {"enabled": false, "big": 9007199254740993, "speed": 2, "label": "é", "area": [1, 2, 3, 4],
                 "side": "Away", "stops": [{"at": [1, 2]}, {"marker": "."}], "paint": {"color": "#ff0000"}},
                {"count": -1, "paint": {"$type": "Paint", "$name": "Kit", "color": [0, 1, 0]}}
            ]
        }})");
    EXPECT_EQ(std::tuple(panel->IsActiveSelf(), panel->GetLayer(), panel->GetTag()), std::tuple(false, 5, "Ball"));
    EXPECT_EQ(panel->GetTransform().GetPosition(), Vector3(1, 2, 3));
    // A quarter turn about y brings forward onto x, with a tolerance for the rounding of the
    // angle.
    EXPECT_NEAR(panel->GetTransform().GetForward().x, 1, 1e-5);

    const auto gadgets = panel->GetComponents<Gadget>();
    ASSERT_THAT(gadgets, SizeIs(2));
    const Gadget &first = *gadgets[0], &second = *gadgets[1];
    EXPECT_FALSE(first.IsEnabled());
    // The 7 is the default of the class, since the first gadget gives no count.
    EXPECT_EQ(std::tie(first.count, first.big, first.speed, first.label, first.area, first.side),
              std::tuple(7, 9007199254740993, 2.0f, "é", Rect{1, 2, 3, 4}, Side::Away));
    ASSERT_THAT(first.stops, SizeIs(2));
    EXPECT_EQ(first.stops[0].at, Vector2(1, 2));
    EXPECT_EQ(first.stops[1].marker.get(), &panel->GetTransform());
    EXPECT_EQ(first.paint->color, (Color{1, 0, 0, 1}));
    EXPECT_EQ(std::tie(second.count, second.paint->GetName(), second.paint->color),
              std::tuple(-1, "Kit", Color{0, 1, 0, 1}));
}

TEST(Template, InnerPathsPointIntoEachCopyWhichSharesTheAssets) {
    const auto panel = TemplateOf(R"({
        "components": {"Gadget": {"peer": "./Row/B", "paint": {}}},
        "children": [{"name": "Row", "children": [
            {"name": "A", "components": {"Gadget": {"peer": "../B", "object": "/"}}},
            {"name": "B", "components": {"Gadget": {"peer": "/Row/A", "object": ".."}}}]}]})");
    EXPECT_FALSE(panel->GetComponent<Gadget>()->IsCreated());

    const auto copy = panel->Copy();
    const auto gadgets = copy->GetComponentsInChildren<Gadget>();
    ASSERT_THAT(gadgets, SizeIs(3));
    // The gadgets come as panel, A, B. "./Row/B" starts at the object itself, "../B" at its parent
    // and "/Row/A" at the root of the copy, which gives B, B and A.
    EXPECT_THAT((std::vector{gadgets[0]->peer, gadgets[1]->peer, gadgets[2]->peer}),
                ElementsAre(gadgets[2], gadgets[2], gadgets[1]));
    EXPECT_EQ(gadgets[1]->object, copy);
    EXPECT_EQ(gadgets[2]->object, copy->FindChild("Row"));
    // B lies deeper in the tree than the panel, yet the reference to it must be set before
    // OnCreate runs.
    EXPECT_TRUE(gadgets[0]->hadPeerWhenCreated);
    EXPECT_EQ(gadgets[0]->paint, panel->GetComponent<Gadget>()->paint);
}

TEST(Template, ARequiredComponentIsNotAddedTwice) {
    const auto panel =
        TemplateOf(R"({"components": {"Transform": {"scale": [2, 2, 2]}, "Needy": {}, "Gadget": {"count": 1}}})");
    // Needy stands before Gadget in the JSON and requires one too, so the two must come down to a
    // single gadget with the written count. Likewise the Transform becomes the required Frame and
    // keeps its scale.
    EXPECT_THAT(panel->GetComponents<Gadget>(), ElementsAre(Pointee(testing::Field(&Gadget::count, 1))));
    EXPECT_EQ(panel->RequireComponent<Frame>()->GetLocalScale(), Vector3(2));
}

TEST(Template, BuildsOnAnotherAndChangesOnlyItsOwnCopy) {
    const auto common = OpenBundle("common", {{"UI/Button.template.json", R"({
        "components": {"Gadget": {"count": 1, "speed": 3, "peer": "./Label"}},
        "children": [{"name": "Label", "components": {"Gadget": {"label": "?"}}}]})"}});
    const auto panel = TemplateOf(R"({"children": [{
        "name": "Ok", "template": "UI/Button", "components": {"Gadget": {"count": 2}},
        "children": [{"name": "Label", "components": {"Gadget": {"label": "OK"}}}, {"name": "Icon"}]}]})");

    const auto ok = panel->RequireChild("Ok").GetComponent<Gadget>();
    // Count is overridden, speed comes from the button, and "./Label" leads to the label of this
    // copy. A child with a known name changes the existing one and a new name adds one, hence two
    // children.
    EXPECT_EQ(std::tie(ok->count, ok->speed, ok->peer->label), std::tuple(2, 3.0f, "OK"));
    EXPECT_EQ(ok->GetSceneObject().GetChildCount(), 2);
    EXPECT_EQ(common->Load<SceneObject>("Button")->GetComponent<Gadget>()->peer->label, "?");
}

TEST(Template, ReferencesCrossBundlesOutliveThemAndAreListed) {
    // The built-in Cell has no Gadget, so the peer "cell" can be filled only if the one in the
    // open bundle is chosen over it.
    const Testing::BuiltInContent builtIn({{"Grass.pic", ""}, {"Cell.template.json", "{}"}});
    const auto common = OpenBundle("common", {{"Cell.template.json", R"({"components": {"Gadget": {"count": 3}}})"}});
    const auto home =
        OpenBundle("home", {{"Home.template.json", R"({"components": {"Gadget": {"peer": "cell", "paint": "Kit"}}})"},
                            {"Kit.asset.json", R"({"$type": "Paint", "picture": "Grass"})"}});
    const auto gadget = home->Load<SceneObject>("Home")->Copy()->GetComponent<Gadget>();

    EXPECT_THAT(home->GetAssets().Check("Home.template.json"),
                ElementsAre(FieldsAre("cell", "common"), FieldsAre("Kit", "home")));
    EXPECT_THAT(home->GetAssets().Check("Kit.asset.json"), ElementsAre(FieldsAre("Grass", "")));
    common->Unload();
    home->Unload();
    AssetSet::ReleaseUnreferenced();
    // The peer belongs to a template whose bundle is gone; it must still be whole enough to copy.
    EXPECT_EQ(gadget->peer->GetSceneObject().Copy()->GetComponent<Gadget>()->count, 3);
    EXPECT_EQ(gadget->paint->picture, BuiltInResources::Load("Grass"));
}

TEST(Template, AnErrorNamesTheFileAndTheField) {
    // Puts the fields into a gadget on a child, so that the expected messages start with "A/Row:
    // Gadget".
    const auto gadget = [](const std::string& fields) {
        return R"({"children": [{"name": "Row", "components": {"Gadget": {)" + fields + "}}}]}";
    };
    // Some values sit just past a limit: 2147483648 is one more than a 32-bit int holds, and 1e39
    // is above the largest float, about 3.4e38. The 100,000 brackets must be stopped by the depth
    // limit before they use up the stack.
    for (const auto& [json, message] : std::vector<std::pair<std::string, std::string>>{
             {"{\n,}", "parse error at line 2"},
             {"[]", "expected an object, got a list"},
             {std::string(100'000, '['), "values lie more than 128 deep"},
             {R"({"tag": "a", "tag": "b"})", R"("tag" stands twice)"},
             {R"({"childs": []})", R"(A: there is no field "childs")"},
             {R"({"children": [{}]})", R"(A/[0]: "name" is missing)"},
             {R"({"components": {"Gizmo": {}}})", R"(A: no one class goes by the name "Gizmo")"},
             {R"({"components": {"Paint": {}}})", "A: Paint is not a kind of Component"},
             {R"({"template": "B"})", "template: B.template.json: template: A.template.json refers to itself"},
             {gadget(R"("cuont": 1)"), R"(A/Row: Gadget: there is no field "cuont" (known: enabled, count)"},
             {gadget(R"("count": 1.5)"), "A/Row: Gadget.count: expected a whole number, got 1.5"},
             {gadget(R"("count": 2147483648)"), "A/Row: Gadget.count: 2147483648 is out of range"},
             {gadget(R"("speed": 1e39)"), "A/Row: Gadget.speed: 1e+39 is out of range"},
             {gadget(R"("side": "Left")"), R"(A/Row: Gadget.side: there is no choice "Left" (known: Home, Away))"},
             {gadget(R"("stops": [{}, {"at": [1]}])"), "A/Row: Gadget.stops[1].at: expected 2 numbers, got 1"},
             {gadget(R"("paint": {"color": "#12"})"), R"(A/Row: Gadget.paint.color: "#12" is not a colour)"},
             {gadget(R"("paint": "Gone")"), R"(A/Row: Gadget.paint: there is no Paint "Gone")"},
             {gadget(R"("paint": {"picture": "."})"), R"(A/Row: Gadget.paint.picture: "." is a path inside)"},
             {gadget(R"("paint": {"picture": "C"})"), "A/Row: Gadget.paint.picture: C.pic: C.pic.options.json.border:"},
             {gadget(R"("peer": "./Gone")"), R"(A/Row: Gadget.peer: "A/Row" has no child "Gone")"},
             {gadget(R"("peer": "..")"), R"(A/Row: Gadget.peer: "A" has no Gadget)"},
             {gadget(R"("peer": {})"), "A/Row: Gadget.peer: a Gadget belongs in a template"},
         }) {
        // B builds on A, which is a circle only in the case where A names B. The border of C is a
        // number where a list belongs, so C fails when a case refers to it.
        const auto bundle = OpenBundle("test", {{"A.template.json", json},
                                                {"B.template.json", R"({"template": "A"})"},
                                                {"C.pic", ""},
                                                {"C.pic.options.json", R"({"border": 1})"}});
        EXPECT_THAT([&] { bundle->GetAssets().Check("A.template.json"); },
                    ThrowsMessage<Error>(StartsWith("A.template.json: " + message)));
    }
}

TEST(SceneLoading, WorksAfterTheBundlesThatItNeedsAreUnloaded) {
    const auto start = SceneObject::Create("Start");
    const auto pictures = OpenBundle("pictures", {{"Grass.pic", ""}});
    const auto scenes = OpenBundle("match", {{"Scenes/Match.scene.json", R"({"objects": [
        {"name": "Camera", "components": {"Gadget": {"peer": "/Pitch"}}},
        {"name": "Pitch", "components": {"Gadget": {"paint": {"picture": "Grass"}}}}]})"}});
    EXPECT_TRUE(scenes->IsSceneBundle());
    // The scene needs Grass from this bundle, and the load starts only after it is unloaded.
    pictures->Unload();

    const auto load = Make<SceneLoad>("Match", Scene::Mode::Additive);
    EXPECT_FALSE(load->IsDone());
    Testing::Frames::Step(2);
    ASSERT_TRUE(load->IsDone());
    EXPECT_EQ(Scene::Find("Match"), load->GetScene());
    EXPECT_THAT(Scene::GetAll(), SizeIs(3));
    const auto camera = SceneObject::Find("/Camera")->GetComponent<Gadget>();
    EXPECT_EQ(camera->peer, SceneObject::Find("/Pitch")->GetComponent<Gadget>());
    // Pitch comes after Camera in the file, so references must be filled in before the first
    // OnCreate.
    EXPECT_TRUE(camera->hadPeerWhenCreated);
    EXPECT_TRUE(Alive(camera->peer->paint->picture));
    EXPECT_TRUE(Alive(start));

    scenes->Unload();
    EXPECT_THROW(SceneAsset::Load("Match", Scene::Mode::Additive), Error);
}

TEST(SceneLoading, OnlyASoundSceneReplacesTheOthers) {
    const Testing::BuiltInContent content(
        {{"Scenes/Login.scene.json", R"({"objects": []})"}, {"Scenes/Broken.scene.json", R"({"objects": 1})"}});
    const auto start = SceneObject::Create("Start");
    const Testing::LogCapture log;
    // Single mode would remove the start scene. The failed load still counts as done, so that
    // nobody waits for it forever, but it leaves the open scene alone.
    const auto broken = Make<SceneLoad>("Broken", Scene::Mode::Single);
    Testing::Frames::Step(2);
    EXPECT_TRUE(broken->IsDone());
    EXPECT_THAT(log.Errors(), ElementsAre(HasSubstr("Broken.scene.json")));
    EXPECT_TRUE(Alive(start));

    // The returned Ref is dropped at once, and the load must go on without it.
    Make<SceneLoad>("Scenes/Login", Scene::Mode::Single);
    Testing::Frames::Step();
    EXPECT_EQ(Scene::GetActive().GetName(), "Login");
    EXPECT_FALSE(Alive(start));
}

}  // namespace
}  // namespace Engine
