/*
 * Builds a whole match scene in code and takes the stage singleton through its life: binding the
 * scene, spawning the squads, playing highlight events, clearing and destroying. Sheets supply the
 * templates, match parts, positions and kits, while materials and templates are put straight into
 * the asset cache, so that requests for them are answered within the call. Tests play an event row
 * and then read which route each player's tracker holds. The stage has to be initialized before
 * squads can be spawned, and the squads have to stand before an event can hand them routes.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/graphics/Material.h"
#include "engine/graphics/scene/Camera.h"
#include "engine/graphics/scene/Light.h"
#include "engine/graphics/scene/SkinnedMeshRenderer.h"
#include "engine/scene/Transform.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/graphics/UiImage.h"
#include "engine/ui/text/UiText.h"
#include "framework/data/Data.h"
#include "framework/events/Event.h"
#include "framework/time/PlayingClock.h"
#include "highlights/MatchConst.h"
#include "highlights/MatchStage.h"
#include "highlights/Routes.h"
#include "highlights/UIFollow.h"
#include "highlights/ai/BallAiController.h"
#include "highlights/ai/PlayerAiController.h"
#include "highlights/core/ai/AiTarget.h"
#include "highlights/object/Player.h"
#include "highlights/utils/CameraController.h"
#include "highlights/waypoint/WaypointTracker.h"
#include "resources/LanguageManager.h"
#include "resources/ResourceManager.h"
#include "services/App.h"
#include "support/Frames.h"
#include "support/Published.h"
#include "support/UiStage.h"
#include "widgets/sprites/MovieClip.h"

namespace Tovarin::Qor {
namespace {

using namespace Highlights::Waypoint;
using Engine::Material;
using Highlights::Utils::CameraController;
using Testing::Frames, Testing::MakeCircuit;
using testing::HasSubstr;

/// Position ids and where they stand, as the "positions" sheet has them; 1 is the keeper.
struct PositionRow {
    int id;
    const char* shortName;
    float x, y;
};
// The tests for the nearest free player depend on these coordinates. Seen from RW at (20, 20), LW
// is 40 away, RB 50, CB about 54 and LB 64.
constexpr PositionRow Positions[] = {{1, "GK", 0, -50},  {2, "LB", -20, -30}, {3, "CB", 0, -30},
                                     {4, "RB", 20, -30}, {5, "CM", 0, 0},     {6, "LW", -20, 20},
                                     {7, "ST", 0, 30},   {8, "RW", 20, 20},   {9, "CF", 0, 40}};

/// A match scene built in code: the stage with its children, the game sheets, the texts, and the kits, faces, label
/// and highlight templates in the asset cache. Bundles published on the resource server arrive frames later.
struct Stage : Published {
    Stage() {
        BuildStage();
        BuildSheets();
        const Ref<Data> strings = LanguageManager::Instance()->GetStrings();
        strings->Set("Match.PlayerName", "{0}. {1} [{2}]");
        strings->Set("Common.QualityColor.4", "purple");
        strings->Set("Common.QualityColor.2", "green");
        // The key with nothing after the dot serves a player for whom no quality is known.
        strings->Set("Common.QualityColor.", "grey");

        // SlowKit from the "skins" sheet is not among these, so skin 4 has to wait for a published
        // bundle.
        for (const char* kit :
             {"RedHome", "RedAway", "GreenKeeper", "RoyalHome", "BlueAway", "OrangeKeeper", "BlueHome", "BlueThird"})
            ServeMaterial(std::string("Materials/Match/Cloth/") + kit);
        for (const char* face : {"FaceWhite", "FaceBlack", "FaceGKWhite", "FaceGKBlack"})
            ServeMaterial(std::string("Materials/Match/Face/") + face);
        ServeLabel();
    }

    void BuildStage() {
        // The names and the nesting matter, because the stage finds its parts by child path.
        const Ref<SceneObject> stage = SceneObject::Create("Stage", matchRoot.get());
        const Ref<SceneObject> camera = SceneObject::Create("Camera", stage.get());
        camera->AddComponent<Engine::Camera>();
        camera->AddComponent<CameraController>();
        light = SceneObject::Create("LightForPlayer", stage.get())->AddComponent<Engine::Light>();
        // Starts with a single layer, so that a test can see Initialize widen the mask to all
        // layers.
        light->SetCullingMask(1);

        const Ref<SceneObject> player = SceneObject::Create("MatchPlayerItem", stage.get());
        // This object is the pattern for the spawned players. It stays inactive itself, while its
        // copies are expected to be active.
        player->SetActive(false);
        const Ref<SceneObject> body = SceneObject::Create("Body", player.get());
        body->AddComponent<Engine::SkinnedMeshRenderer>();
        player->AddComponent<Highlights::Ai::PlayerAiController>();
        player->AddComponent<WaypointTracker>();
        SceneObject::Create("Head", player.get())->AddComponent<Highlights::UIFollow>();

        const Ref<SceneObject> objects = SceneObject::Create("Objects", stage.get());
        ball = SceneObject::Create("Ball", objects.get());
        ball->AddComponent<WaypointTracker>();
        ball->AddComponent<Highlights::Ai::BallAiController>();
        SceneObject::Create("PlayersAtk", objects.get());
        SceneObject::Create("PlayersDef", objects.get());
        for (const char* goal : {"Goal1", "Goal2"})
            SceneObject::Create(goal, objects.get())->AddComponent<WaypointTracker>();
        SceneObject::Create("Highlights", stage.get());
    }

    static Ref<Data> Row(std::initializer_list<std::pair<Value, Value>> fields) { return Data::Of(fields); }

    void BuildSheets() {
        const auto sheet = [this](const char* name) {
            Ref<Data> table = Make<Data>();
            sheets->Set(name, table);
            return table;
        };
        // The rows differ in how their template behaves: 1 and 2 differ in the mirror flag, 3 has
        // no route root, 4 is never served, and 5 arrives late from a bundle.
        const Ref<Data> templates = sheet("match_tpls");
        templates->Set("1", Row({{"file", "Plain"}, {"is_mirror", 0}}));
        templates->Set("2", Row({{"file", "Mirrored"}, {"is_mirror", 1}}));
        templates->Set("3", Row({{"file", "Rootless"}, {"is_mirror", 0}}));
        templates->Set("4", Row({{"file", "Missing"}, {"is_mirror", 0}}));
        templates->Set("5", Row({{"file", "Slow"}, {"is_mirror", 0}}));
        // The parts cover 0 to 45 and 46 to 90 with both ends included, so time 120 belongs to
        // neither.
        process = sheet("match_process");
        process->Set("a", Row({{"start_time", 0}, {"end_time", 45}, {"id", 1}}));
        process->Set("b", Row({{"start_time", 46}, {"end_time", 90}, {"id", 2}}));
        const Ref<Data> positions = sheet("positions");
        for (const PositionRow& row : Positions)
            positions->Set(
                row.id, Row({{"id", row.id}, {"short_name", row.shortName}, {"coord_x", row.x}, {"coord_y", row.y}}));
        sheet("setting")->Set("gk_position", Row({{"value", 1}}));
        skins = sheet("skins");
        skins->Set("1", Row({{"first_pic", "RedHome"}, {"second_pic", "RedAway"}, {"gk_pic", "GreenKeeper"}}));
        skins->Set("2", Row({{"first_pic", "RoyalHome"}, {"second_pic", "BlueAway"}, {"gk_pic", "OrangeKeeper"}}));
        skins->Set("3", Row({{"first_pic", "BlueHome"}, {"second_pic", "BlueThird"}, {"gk_pic", "OrangeKeeper"}}));
        skins->Set("4", Row({{"first_pic", "SlowKit"}, {"second_pic", "SlowKit"}, {"gk_pic", "GreenKeeper"}}));
        // Only this player has a quality in the sheet. His squad row has none, so his label shows
        // whether the stage looks here as well.
        sheet("players")->Set("104", Row({{"quality", 4}}));
        // The same table stays in use afterwards: a test that removes a sheet from it sees the
        // next Initialize fail.
        App::LoadGameSheets(sheets);
    }

    void Serve(const std::string& path, std::string_view typeName, const Ref<Engine::EngineObject>& asset) {
        const Ref<ResourceItem> item = Make<ResourceItem>(path);
        item->cachedObject = asset;
        // The key joins the path with the type name, so the type given here has to be the one the
        // stage asks for. Otherwise the request goes past the cache.
        resources.CacheAsset(ResourceManager::GetCacheKey(item->assetPath, typeName), item);
    }

    void ServeMaterial(const std::string& path) {
        const Ref<Material> material = Make<Material>();
        material->SetName(path);
        Serve(path, "Material", material);
    }

    /// A template of the tree, outside the scene.
    void ServeTemplate(const std::string& path, const Ref<SceneObject>& tree) {
        // The cache gets a copy that lives outside the scene. The tree it came from is destroyed
        // at once, so that its trackers, routes or WaypointRoot are not met in the scene as well.
        Serve(path, "SceneObject", tree->CopyAsTemplate());
        tree->DestroyNow();
    }

    void ServeLabel() {
        const Ref<SceneObject> label = SceneObject::Create("MatchPlayerName");
        label->AddComponent<Engine::UiRect>();
        label->AddComponent<Engine::UiText>();
        const Ref<SceneObject> status = SceneObject::Create("Status", label.get());
        status->AddComponent<Engine::UiRect>();
        status->AddComponent<Engine::UiImage>();
        status->AddComponent<UI::MovieClip>();
        ServeTemplate("UI/Match/Segment/MatchPlayerName", label);
    }

    /// A highlight template with these player routes, and one route each for the goal and the ball.
    void ServeHighlight(const std::string& file, const std::vector<std::string>& atkRoutes,
                        const std::vector<std::string>& defRoutes = {}, bool hasRoot = true) {
        // Without a root the template still loads and has its routes, but the stage cannot play
        // it.
        const Ref<SceneObject> highlight = SceneObject::Create(file);
        if (hasRoot) highlight->AddComponent<WaypointRoot>();
        for (const auto& [group, names] : {std::pair{"PlayersAtk", atkRoutes}, {"PlayersDef", defRoutes}}) {
            const Ref<SceneObject> parent = SceneObject::Create(group, highlight.get());
            for (const std::string& name : names) Route(name, parent.get());
        }
        Route("Goal", highlight.get());
        Route("Ball", highlight.get());
        ServeTemplate("Highlights/" + file, highlight);
    }

    static void Route(const std::string& name, SceneObject* parent) {
        MakeCircuit(name, {{"Run", 0}, {"Stop", 1}}, {{0, {0, 0, 0}, 0}, {1, {1, 0, 1}, 1}}, parent);
    }

    /// Nine players a side, by position id; side 0's ids are 101 to 109, side 1's 201 to 209.
    static Ref<DataList> Squad(int side, int keeperRace = 3) {
        Ref<DataList> players = Make<DataList>();
        for (const PositionRow& row : Positions) {
            const int id = (side + 1) * 100 + row.id;
            // Only the keeper gets the race from the argument, and only position 5 has a status.
            // That status of 3 is what the badge test expects to see as the clip's frame.
            players->push_back(Row({{"playerId", id},
                                    {"position", row.id},
                                    {"race", row.id == 1 ? keeperRace : 2},
                                    {"status", row.id == 5 ? 3 : 0},
                                    {"number", row.id},
                                    {"name", fmt::format("P{}", id)}}));
        }
        return players;
    }

    /// Binds the stage and spawns both squads.
    void Open(int atkSkin = 1, int defSkin = 3) {
        // Has to come first: InitSquads copies the player pattern and fills the parents that this
        // call binds.
        stage.Initialize();
        InitSquads(atkSkin, defSkin);
    }

    void InitSquads(int atkSkin, int defSkin) {
        // Each finished call adds one to squadsReady, so overlapping calls show how many of them
        // were allowed to finish.
        stage.InitMatchData(labels, Row({{"atkSkin", atkSkin}, {"defSkin", defSkin}}), Squad(0), Squad(1),
                            [this] { ++squadsReady; });
    }

    Ref<SceneObject> Players(int side) const {
        return stage.gameObject->FindChild(side == 0 ? "Objects/PlayersAtk" : "Objects/PlayersDef");
    }

    /// The spawned players of a side that are still alive, by position.
    std::map<int, Ref<SceneObject>> Spawned(int side) const {
        std::map<int, Ref<SceneObject>> found;
        int position = 0;
        const Ref<SceneObject> players = Players(side);
        // Destroyed players can stay among the children until the frame ends, so they are passed
        // over without using up a position. The living ones are matched by order alone, which
        // holds as long as players are spawned in the order of Positions.
        for (const Ref<SceneObject>& player : players->GetChildren())
            if (!player->IsDestroyed()) found[Positions[position++].id] = player;
        return found;
    }

    std::vector<std::string> Materials(int side, int position) const {
        std::vector<std::string> names;
        const auto renderer = Spawned(side).at(position)->GetComponentInChildren<Engine::SkinnedMeshRenderer>();
        // The order is that of the renderer's slots, first the cloth and then the face. An empty
        // slot reads "none".
        for (const auto& material : renderer->GetSharedMaterials())
            names.push_back(material ? material->GetName() : "none");
        return names;
    }

    /// The name of the route that the player at the position plays; "" for none.
    std::string RouteOf(int side, int position) const {
        const Ref<WaypointCircuit> circuit = Spawned(side).at(position)->GetComponent<WaypointTracker>()->GetCircuit();
        // A circuit that was destroyed along with an earlier highlight counts as no route.
        return Alive(circuit) ? circuit->GetName() : "";
    }

    // The two strings are queues of position ids separated by bars, such as "7|9", for the first
    // and the second action. A second action id of 0 makes it an event with one action.
    Ref<Data> Event(int tpl, int side, int time, Value second = 0, std::string atk1 = "", std::string atk2 = "") {
        return Row({{"tpl", tpl},
                    {"side", side},
                    {"time", time},
                    {"secondActionId", second},
                    {"firstAtkPlayerPositions", atk1},
                    {"secondAtkPlayerPositions", atk2}});
    }

    void ListenToBall() {
        // The ball's completion marks the end of an event. The tracker is known only once the
        // stage is bound, so call this after Initialize or Open.
        stage.mainTracker->AddListener("OnComplete", [this](const Ref<IEvent>&) { ++completions; });
    }

    Ref<SceneObject> matchRoot = SceneObject::Create("Match");
    Testing::UiStage ui;
    // Declared after ui, whose root is its parent.
    Ref<SceneObject> labels = SceneObject::Create("Labels", ui.root.get());
    Ref<SceneObject> ball;
    Ref<Engine::Light> light;
    Ref<Data> sheets = Make<Data>();
    Ref<Data> process, skins;
    // The one shared instance, so a test has to bind it to its own scene before using it.
    MatchStage& stage = *MatchStage::Instance();
    int squadsReady = 0;
    int completions = 0;
};

TEST_F(Stage, InitializeBindsTheStageAndNamesWhatIsMissing) {
    stage.Initialize();
    EXPECT_EQ(stage.gameObject->GetName(), "Stage");
    EXPECT_EQ(stage.mainTracker, ball->GetComponent<WaypointTracker>());
    EXPECT_EQ(light->GetCullingMask(), ~0u);
    EXPECT_FLOAT_EQ(stage.matchClock->timeScale, MatchConst::HighlightTimeScale);

    const auto expectError = [this](const std::string& missing) {
        try {
            stage.Initialize();
            ADD_FAILURE() << "no error for " << missing;
        } catch (const std::exception& error) {
            EXPECT_THAT(error.what(), HasSubstr(missing));
        }
    };
    for (const char* child : {"Camera", "LightForPlayer", "MatchPlayerItem", "Objects/Ball", "Objects/Goal2",
                              "Objects/PlayersDef", "Highlights"}) {
        const Ref<SceneObject> object = stage.gameObject->FindChild(child);
        SceneObject* parent = object->GetParent();
        // Moving the child out of the stage is enough to make the lookup fail. It goes back
        // afterwards, so that each round lacks exactly one thing and the error can name only that.
        object->SetParent(nullptr);
        expectError("has no child \"" + object->GetName() + "\"");
        object->SetParent(parent);
    }
    for (const char* name : {"match_tpls", "match_process", "positions", "setting"}) {
        // The sheet is kept here and put back below, for the same reason.
        const Value sheet = sheets->Get(name);
        sheets->Delete(name);
        expectError(fmt::format("no sheet \"{}\"", name));
        sheets->Set(name, sheet);
    }
    sheets->Get<Ref<Data>>("setting")->Delete("gk_position");
    expectError("gk_position");
}

TEST_F(Stage, AMissingFallbackSkinIsNamed) {
    stage.Initialize();
    skins->Delete("1");
    try {
        // Skin 7 has no row and falls back to row 1, which has just been deleted.
        InitSquads(7, 3);
        ADD_FAILURE() << "no error";
    } catch (const std::exception& error) {
        EXPECT_THAT(error.what(), HasSubstr("\"skins\" has no row \"1\""));
    }
}

TEST_F(Stage, DressesEachSideInItsKitAndEachPlayerInTheFaceOfHisRace) {
    // Attackers wear their skin's first kit. Defenders do too, unless its name begins with the
    // same letter as the attackers' kit, in which case they take their second: RoyalHome against
    // RedHome becomes BlueAway. Keepers wear the keeper kit of their own side's skin.
    struct Case {
        int atkSkin, defSkin;
        std::string side0, side1, keeper1;
    };
    for (const auto& [atkSkin, defSkin, side0, side1, keeper1] : {
             Case{1, 3, "RedHome", "BlueHome", "OrangeKeeper"},
             {1, 2, "RedHome", "BlueAway", "OrangeKeeper"},  // both first kits begin with R
             {0, 7, "RedHome", "RedAway", "GreenKeeper"},    // skin 0 is skin 1, and so is a skin without a row
         }) {
        Open(atkSkin, defSkin);
        // The squads are opened again in each round, and the frame lets the destroyed players of
        // the round before leave the scene.
        Frames::Step();
        const std::string cloth = "Materials/Match/Cloth/";
        EXPECT_THAT(Materials(0, 5), testing::ElementsAre(cloth + side0, "Materials/Match/Face/FaceWhite"));
        EXPECT_THAT(Materials(1, 5), testing::ElementsAre(cloth + side1, "Materials/Match/Face/FaceWhite"));
        EXPECT_THAT(Materials(0, 1), testing::ElementsAre(cloth + "GreenKeeper", "Materials/Match/Face/FaceGKBlack"));
        EXPECT_THAT(Materials(1, 1), testing::ElementsAre(cloth + keeper1, "Materials/Match/Face/FaceGKBlack"));
    }
}

TEST_F(Stage, SpawnsOnePlayerAPositionWithALabelThatRidesOverHim) {
    stage.Initialize();
    const Ref<DataList> atk = Squad(0);
    // A second player for a position already filled and an empty row are both passed over, so nine
    // players and eighteen labels remain.
    atk->push_back(Row({{"playerId", 999}, {"position", 5}, {"name", "Twin"}}));
    atk->push_back(nullptr);
    // Index 4 is the player at position 5. A quality in the squad row is used directly, and the
    // "players" sheet has none for him.
    atk->at(4)->Set("quality", 2);
    stage.InitMatchData(labels, Row({{"atkSkin", 1}, {"defSkin", 3}}), atk, Squad(1), [this] { ++squadsReady; });
    // The assets are all cached, so the callback has already run when InitMatchData returns.
    EXPECT_EQ(squadsReady, 1);

    EXPECT_EQ(Players(0)->GetChildCount(), 9);
    EXPECT_EQ(labels->GetChildCount(), 18);
    // Children are counted from 0, so index 3 is position 4, with player id 104.
    const Ref<SceneObject> player = Players(0)->GetChildren()[3];
    EXPECT_TRUE(player->IsActiveInHierarchy());
    EXPECT_EQ(player->GetComponent<Highlights::Object::Player>()->mainCamera,
              stage.gameObject->FindChild("Camera")->GetComponent<Engine::Camera>());

    const auto labelOf = [this](int index) { return labels->GetChildren()[index]; };
    const auto follower = player->GetComponentInChildren<Highlights::UIFollow>();
    EXPECT_EQ(follower->rectTransform, labelOf(3)->GetComponent<Engine::UiRect>());
    EXPECT_TRUE(follower->mainCamera);

    struct Case {
        int index;
        std::string text;
        bool badge;
    };
    for (const auto& [index, text, badge] : {Case{3, "4. P104 [purple]", false},  // quality from "players"
                                             {4, "5. P105 [green]", true},
                                             {5, "6. P106 [grey]", false}}) {
        EXPECT_EQ(labelOf(index)->GetComponent<Engine::UiText>()->GetText(), text);
        const Ref<SceneObject> status = labelOf(index)->FindChild("Status");
        EXPECT_EQ(status->IsActiveSelf(), badge) << text;
        if (badge) {
            EXPECT_EQ(status->GetComponent<UI::MovieClip>()->GetCurrentFrame(), 3);
        }
    }
}

TEST_F(Stage, FindsTheMatchPartThatCoversATime) {
    stage.Initialize();
    EXPECT_EQ(stage.GetMatchProcess(50)->GetInt("id"), 2);
    EXPECT_EQ(stage.GetMatchProcess(45)->GetInt("id"), 1);
    EXPECT_FALSE(stage.GetMatchProcess(120));
    // An end time of 0 leaves the part open, so it covers 120 and anything later.
    process->Set("c", Row({{"start_time", 91}, {"end_time", 0}, {"id", 3}}));
    // Binding again takes in the row added above.
    stage.Initialize();
    EXPECT_EQ(stage.GetMatchProcess(120)->GetInt("id"), 3);
}

TEST_F(Stage, MirrorsByTheAttackingSideAndTheHalfAndSendsTheGoalRouteToTheGoalOnThatSide) {
    ServeHighlight("Plain", {});
    ServeHighlight("Mirrored", {});
    Open();
    struct Case {
        int tpl, side, time;
        bool horizontally, vertically;
    };
    // The route is mirrored horizontally when exactly one of two things holds: side 1 attacks, or
    // the time is in the second part. A template with the mirror flag turns the vertical answer
    // round. Template 2, side 0, time 50 is thus mirrored horizontally for the second part, and
    // the flag turns the vertical true into false.
    for (const auto& [tpl, side, time, horizontally, vertically] : {Case{1, 0, 50, true, true},
                                                                    {2, 0, 50, true, false},
                                                                    {2, 1, 50, false, true},
                                                                    {1, 1, 10, true, true},
                                                                    {1, 0, 10, false, false}}) {
        stage.PlayEvent(Event(tpl, side, time));
        const Ref<WaypointRoot> root = WaypointRoot::GetInstance();
        ASSERT_TRUE(root);
        EXPECT_EQ(root->mirrorHorizontally, horizontally) << tpl << side << time;
        EXPECT_EQ(root->mirrorVertically, vertically) << tpl << side << time;
        const auto goal = [this](const char* name) {
            return stage.gameObject->FindChild(std::string("Objects/") + name)->GetComponent<WaypointTracker>();
        };
        EXPECT_EQ(Alive(goal(horizontally ? "Goal2" : "Goal1")->GetCircuit()), true);
        // The other goal must have no route, also when it had one in the round before.
        EXPECT_FALSE(goal(horizontally ? "Goal1" : "Goal2")->GetCircuit());
        Frames::Step();
    }
}

TEST_F(Stage, HandsRoutesToQueuedPlayersThenToTheirOwnPositionThenToTheNearestFree) {
    // A route name holds a position's short name and an action number. Number 2 draws on the
    // second queue, 1 on the first, and 0 on neither. Higher numbers are served first, whatever
    // their order in the template. XX is no position, so that route reaches nobody.
    ServeHighlight("Plain", {"r-CM-2", "r-LW-1", "r-RW-1", "r-GK-0", "r-RW-0", "r-XX-0"}, {"d-ST-0", "d-ST-1"});
    Open();
    // The first queue is 7 and 9, the second 1, 9 and 5. Once 9 has gone to the CM route, only 7
    // is left in the first queue for the LW route.
    stage.PlayEvent(Event(1, 0, 10, 1, "7|9", "1|9|5"));

    // The index-2 route skips the keeper in its queue and takes 9, which leaves the first queue too.
    EXPECT_EQ(RouteOf(0, 9), "r-CM-2");
    EXPECT_EQ(RouteOf(0, 7), "r-LW-1");
    // The first queue is used up, so the next index-1 route goes to its own position's player.
    EXPECT_EQ(RouteOf(0, 8), "r-RW-1");
    EXPECT_EQ(RouteOf(0, 1), "r-GK-0");
    // 8 is taken: the nearest free player, with 5 still queued counting as far away.
    EXPECT_EQ(RouteOf(0, 6), "r-RW-0");
    for (const int position : {2, 3, 4, 5}) EXPECT_EQ(RouteOf(0, position), "") << position;
    // The defence has no queues: its second ST route goes to the nearest free player of ST's place.
    EXPECT_EQ(RouteOf(1, 7), "d-ST-1");
    // Route 1 was served first and took ST himself. CF at (0, 40) is only 10 away from ST at (0,
    // 30), so he gets route 0.
    EXPECT_EQ(RouteOf(1, 9), "d-ST-0");
}

TEST_F(Stage, AOneActionEventShiftsTheRoutesOfATwoActionTemplate) {
    ServeHighlight("Plain", {"a-CM-2", "b-LW-1"});
    ServeHighlight("Mirrored", {"a-CM-1", "b-LW-1"});
    Open();
    // With no second action, the numbers of a template that goes up to 2 each drop by one. a-CM-2
    // then draws 9 from the first queue, and b-LW-1 counts as 0 and goes to LW himself, so 7 is
    // left without a route although he is queued.
    stage.PlayEvent(Event(1, 0, 10, 0, "9|7"));
    EXPECT_EQ(RouteOf(0, 9), "a-CM-2");
    EXPECT_EQ(RouteOf(0, 6), "b-LW-1");
    EXPECT_EQ(RouteOf(0, 7), "");

    Frames::Step();
    // This template goes no higher than 1, so nothing shifts, and both routes draw from the first
    // queue in turn.
    stage.PlayEvent(Event(2, 0, 10, 0, "9|7"));
    EXPECT_EQ(RouteOf(0, 9), "a-CM-1");
    EXPECT_EQ(RouteOf(0, 7), "b-LW-1");
}

TEST_F(Stage, PlaysTheBallOnTheMatchClockWithTheCameraOnIt) {
    ServeHighlight("Plain", {"r-ST-0"});
    Open();
    stage.PlayEvent(Event(1, 0, 10));
    const auto tracker = stage.mainTracker;
    EXPECT_EQ(tracker->GetCircuit()->GetName(), "Ball");
    EXPECT_TRUE(tracker->IsPlaying());
    // The ball, its target and the players share one clock, so that a single time scale slows them
    // all together.
    EXPECT_EQ(tracker->GetClock(), stage.matchClock);
    EXPECT_EQ(tracker->aiTarget->GetClock(), stage.matchClock);
    EXPECT_EQ(Spawned(0).at(7)->GetComponent<WaypointTracker>()->GetClock(), stage.matchClock);
    EXPECT_TRUE(ball->GetComponent<Highlights::Ai::BallAiController>()->IsEnabled());
    EXPECT_EQ(stage.cameraController->target, Share(&ball->GetTransform()));
}

TEST_F(Stage, ClearTakesEverythingOffTheStageAndParksTheBall) {
    ServeHighlight("Plain", {"r-ST-0"});
    Open();
    stage.PlayEvent(Event(1, 0, 10));
    ListenToBall();
    ball->GetTransform().SetLocalPosition({3, 0, 3});
    stage.Clear();
    // Destroyed objects leave their parents by the end of the frame, so the counts below need this
    // step.
    Frames::Step();
    EXPECT_EQ(ball->GetTransform().GetLocalPosition(), Vector3(0, 0, -5));
    EXPECT_EQ(stage.gameObject->FindChild("Highlights")->GetChildCount(), 0);
    EXPECT_EQ(Players(0)->GetChildCount() + Players(1)->GetChildCount() + labels->GetChildCount(), 0);
    // The listener was added before Clear and must hear nothing, even when the tracker is stopped
    // by hand.
    stage.mainTracker->Stop();
    EXPECT_EQ(completions, 0);
    EXPECT_FALSE(ball->GetComponent<Highlights::Ai::BallAiController>()->IsEnabled());
}

TEST_F(Stage, WorksAgainAfterDestroyOnThePlayingClock) {
    ServeHighlight("Plain", {"r-ST-0"});
    Open();
    stage.PlayEvent(Event(1, 0, 10));
    // Kept because Destroy empties the stage's own reference, and the check below still needs the
    // clock to compare with.
    const Ref<IClock> oldClock = stage.matchClock;
    ASSERT_EQ(stage.mainTracker->GetClock(), oldClock);
    stage.Destroy();
    EXPECT_FALSE(stage.mainTracker);
    EXPECT_FALSE(stage.matchClock);
    EXPECT_FALSE(stage.cameraController);
    // An unbound stage refuses an event with an error and does not quietly drop it. Open() below
    // makes it usable again.
    EXPECT_THROW(stage.PlayEvent(Event(1, 0, 10)), Engine::Error);
    Frames::Step();

    Open();
    Frames::Step();
    stage.PlayEvent(Event(1, 0, 10));
    EXPECT_EQ(RouteOf(0, 7), "r-ST-0");
    // Binding again does not bring the match clock back, so the new players run on the game's
    // playing clock.
    EXPECT_EQ(Spawned(0).at(7)->GetComponent<WaypointTracker>()->GetClock(), PlayingClock::Instance());
    // The ball played on the old match clock, and goes back to the game's as well.
    EXPECT_EQ(stage.mainTracker->GetClock(), PlayingClock::Instance());
    EXPECT_FALSE(stage.mainTracker->aiTarget->GetClock());
    EXPECT_EQ(squadsReady, 2);
}

TEST_F(Stage, AnEventThatCannotBePlayedStillCompletes) {
    ServeHighlight("Plain", {"r-ST-0"});
    ServeHighlight("Rootless", {"r-ST-0"}, {}, false);
    Open();
    ListenToBall();
    // The reasons range from a row that does not exist to a template that loads but cannot be
    // used. Time 120 lies past the last part, which ends at 90.
    struct Case {
        int tpl, time;
        const char* why;
    };
    for (const auto& [tpl, time, why] : {Case{9, 10, "no template row"},
                                         {4, 10, "the template fails to load"},
                                         {3, 10, "no route root"},
                                         {1, 120, "no part of the match covers the time"}}) {
        // Reset in each round, because the event has to complete exactly once and not merely at
        // least once.
        completions = 0;
        stage.PlayEvent(Event(tpl, 0, time));
        // The completion may come some frames after the call. It has to come even on failure,
        // since a caller who waits for it would otherwise wait forever.
        ASSERT_TRUE(Frames::RunUntil([this] { return completions > 0; }, 1)) << why;
        EXPECT_EQ(completions, 1) << why;
        EXPECT_EQ(RouteOf(0, 7), "") << why;
    }
}

TEST_F(Stage, OnlyTheLatestOfOverlappingCallsTakesTheStage) {
    Publish("highlights/slow", {{"Highlights/Slow.template.json", R"({"layer": 3})"}});
    Publish("materials/match/cloth/slowkit",
            {{"Materials/Match/Cloth/SlowKit.asset.json", R"({"$type": "Material", "color": "#ffffff"})"}});
    Published::Start();
    ServeHighlight("Plain", {"r-ST-0"});
    stage.Initialize();

    // Each first call waits for a bundle, and a second call is answered from the cache before that arrives.
    InitSquads(4, 3);
    InitSquads(1, 3);
    EXPECT_EQ(squadsReady, 1);
    stage.PlayEvent(Event(5, 0, 10));
    stage.PlayEvent(Event(1, 0, 10));
    ASSERT_TRUE(Frames::Await([this] { return !loader.IsLoading(); }));
    // These two checks prove that the late assets did arrive. Without them the test would also
    // pass if the first calls were simply still waiting.
    ASSERT_TRUE(resources.IsCached("Highlights/Slow", "SceneObject"));
    ASSERT_TRUE(resources.IsCached("Materials/Match/Cloth/SlowKit", "Material"));
    Frames::Step();

    // The overtaken call must not call back either, even now that its material is there.
    EXPECT_EQ(squadsReady, 1);
    EXPECT_EQ(Players(0)->GetChildCount(), 9);
    EXPECT_EQ(labels->GetChildCount(), 18);
    EXPECT_EQ(Materials(0, 5).front(), "Materials/Match/Cloth/RedHome");
    const Ref<SceneObject> highlights = stage.gameObject->FindChild("Highlights");
    // A late highlight that was still put up would be a second child here, and could take the
    // routes away from the players.
    ASSERT_EQ(highlights->GetChildCount(), 1);
    EXPECT_EQ(highlights->GetChild(0).GetName(), "Plain");
    EXPECT_EQ(RouteOf(0, 7), "r-ST-0");
}

}  // namespace
}  // namespace Tovarin::Qor
