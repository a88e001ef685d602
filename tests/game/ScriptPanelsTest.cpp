#include <gmock/gmock.h>

#include "bindings/LuaBinder.h"
#include "engine/text/Strings.h"
#include "engine/ui/canvas/Canvas.h"
#include "framework/pools/GameObjectPool.h"
#include "game/lua/LuaManager.h"
#include "game/lua/LuaMediator.h"
#include "popups/PopupNoti.h"
#include "resources/LanguageManager.h"
#include "services/SceneUtils.h"
#include "services/constants/NotiConst.h"
#include "support/Published.h"
#include "ui/UIManager.h"

namespace Tovarin::Qor {
namespace {

using testing::ElementsAre, testing::IsEmpty;
using Testing::Frames;
using UI::LuaMediator;

constexpr char Plain[] = R"({"components": {"UiRect": {}}})";

/// The panels' templates, two scenes, and a progress popup that has nothing but its bar.
const Testing::Content Templates = {
    {"Built-In/Home.template.json",
     R"({"components": {"UiRect": {}}, "children": [{"name": "Badge", "components": {"UiRect": {}}}]})"},
    {"Built-In/Squad.template.json", Plain},
    {"Built-In/A/ShopPanel.template.json", Plain},
    {"Built-In/B/ShopPanel.template.json", Plain},
    {"Built-In/MatchPanel.template.json", Plain},
    {"Built-In/Cell.template.json", Plain},
    {"Scenes/Match.scene.json", R"({"objects": [{"name": "Root", "children": [{"name": "Stage"}]}]})"},
    {"Scenes/Pitch.scene.json", R"({"objects": [{"name": "Root", "children": [{"name": "Stage"}]}]})"},
    {"Built-In/UI/Popup/ProgressPanel.template.json", R"({"components": {"UiRect": {}}, "children": [
        {"name": "Panel", "components": {"UiRect": {}}, "children": [
            {"name": "ProgressBar", "components": {"UiRect": {}, "Slider": {}, "LoadingProgressBar": {}}}]}]})"},
};

/// Hears notifications of these names, and notes each with its body and the state that a panel is in as it is heard.
struct Listener final : Mediator {
    explicit Listener(std::vector<std::string> names) : Mediator("Listener"), names(std::move(names)) {}

    std::vector<std::string> ListNotifications() override { return names; }

    void HandleNotification(const Ref<INotification>& notification) override {
        const std::string state = watched ? " in " + Engine::EnumName(watched->GetState()) : "";
        heard.push_back(notification->GetName() + state);
        bodies.push_back(notification->GetBody());
    }

    std::vector<std::string> names;
    Ref<IViewMediator> watched;
    std::vector<std::string> heard;
    std::vector<Value> bodies;
};

/// The Lua host with the scripts of a few panels, and a UI root to open them under. Each panel's module notes in the
/// global `story` what happens to it.
struct ScriptPanels : Published {
    ScriptPanels() { LuaManager::SetBinder(Bindings::LuaBinder::Bind); }

    ~ScriptPanels() override { Engine::FrameLoop::ShutDown(); }

    void Run() {
        Testing::Content files;
        const Testing::Content scripts = {
            {"Main.lua", R"lua(
                host, story, asked = Tovarin.Qor.LuaManager.Instance, "", 0
                function Note(word) return function() story = story .. word .. " " end end
                ShopPanel = {
                    RequireList = function() asked = asked + 1; return {"Built-In/Cell", "Lua/UI/ShopItem.lua"} end,
                    Start = function() story = story .. "Shop.Start:" .. tostring(ShopItem) .. " " end,
                }
                MatchPanel = {RequireList = function() return {"Scenes/Match"} end, Start = Note("Match.Start")}
                Home = {
                    Start = Note("Home.Start"),
                    ListNotifications = function() return {"Ping"} end,
                    HandleNotification = function(name, body) story = story .. name .. "." .. tostring(body) .. " " end,
                }
                Squad = {Start = Note("Squad.Start"), OnDestroy = Note("Squad.OnDestroy")}
                function PreloadPanels()
                    preloadAsked = (preloadAsked or 0) + 1
                    return {"Built-In/Cell#3", "Scenes/Match", "Pitch@scene"}
                end
                function Main() end)lua"},
            {"UI/Badge.lua", "runs = (runs or 0) + 1; Badge = {Start = function() bound = (bound or 0) + 1 end}"},
        };
        for (const auto& [path, code] : scripts) {
            files["Lua/" + path + ".bytes"] = code;
            remote.Update(Engine::ToLower("Lua/" + path), {.assetBundlePath = "luascripts.grebund"});
        }
        Publish("luascripts", files);
        // A panel's own script that the host does not run at its start.
        Publish("panelscripts", {{"Lua/UI/ShopItem.lua.bytes", "ShopItem = 'ready'"}});
        remote.Update("lua/ui/shopitem.lua", {.assetBundlePath = "panelscripts.grebund"});
        Start();
        Await([&](const Action& done) { host.Initialize(done); });
    }

    std::string Ask(const std::string& expression) { return host.RunCode("return " + expression).ToString(); }

    static Ref<LuaMediator> PanelOf(const std::string& path) {
        return As<LuaMediator>(UIManager::Instance()->GetMediator(LuaMediator::Name, path));
    }

    void Open(const std::string& path) {
        host.OpenPanel(path);
        ASSERT_TRUE(Frames::Await([&] { return PanelOf(path) && PanelOf(path)->IsStarted(); }, Frames::Length)) << path;
    }

    const Testing::BuiltInContent content{Templates};
    const Ref<SceneObject> root = [] {
        auto canvas = SceneObject::Create("UICanvas");
        canvas->AddComponent<Engine::Canvas>();
        return canvas;
    }();
    LuaManager& host = *LuaManager::Instance();
};

TEST_F(ScriptPanels, AskAModuleForWhatItNeedsOnceForAllItsPanelsAndRunTheScriptsItNamesFirst) {
    Run();
    Open("Built-In/A/ShopPanel");
    Open("Built-In/B/ShopPanel");
    EXPECT_EQ(Ask("asked"), "1");
    EXPECT_EQ(Ask("story"), "Shop.Start:ready Shop.Start:ready ");
    EXPECT_EQ(PanelOf("Built-In/A/ShopPanel")->RequireList(), PanelOf("Built-In/B/ShopPanel")->RequireList());

    host.ClosePanel("Built-In/A/ShopPanel");
    Frames::RunFor(1);
    Open("Built-In/A/ShopPanel");
    EXPECT_EQ(Ask("asked"), "1");
}

TEST_F(ScriptPanels, ThatNeedAStageSayBeforeEachChangeOfStateWhetherItIsShown) {
    Run();
    const auto listener = Make<Listener>(std::vector<std::string>{NotiConst::OnStageEnable, NotiConst::OnStageDisable});
    Facade::Instance()->RegisterMediator(listener);

    Open("Built-In/MatchPanel");
    const Ref<LuaMediator> panel = PanelOf("Built-In/MatchPanel");
    EXPECT_EQ(panel->GetPreloadScene(), "Match");
    EXPECT_THAT(listener->heard, ElementsAre(NotiConst::OnStageEnable));
    EXPECT_THAT(listener->bodies, ElementsAre(Value()));

    // Each change is told of before it is made.
    listener->watched = panel;
    for (const auto& [state, told] : {std::pair{ViewState::Hide, "OnStageDisable in Show"},
                                      {ViewState::Show, "OnStageEnable in Hide"},
                                      {ViewState::Close, "OnStageDisable in Show"}}) {
        listener->heard.clear();
        panel->SetState(state);
        ASSERT_FALSE(listener->heard.empty()) << told;
        EXPECT_EQ(listener->heard.front(), told);
    }

    // A panel without a stage says nothing.
    listener->heard.clear();
    Open("Built-In/Squad");
    PanelOf("Built-In/Squad")->SetState(ViewState::Hide);
    EXPECT_THAT(listener->heard, IsEmpty());
}

TEST_F(ScriptPanels, HearTheirNotificationsOnlyWhileShown) {
    Run();
    Open("Built-In/Home");
    const Ref<LuaMediator> panel = PanelOf("Built-In/Home");
    Facade::Instance()->SendNotification("Ping", 1);
    panel->SetState(ViewState::Hide);
    Facade::Instance()->SendNotification("Ping", 2);
    panel->SetState(ViewState::Show);
    Facade::Instance()->SendNotification("Ping", 3);
    EXPECT_EQ(Ask("story"), "Home.Start Ping.1 Home.Start Ping.3 ");
}

TEST_F(ScriptPanels, BindAScriptAfreshForEachCallUnderTheCallersOwnPath) {
    Run();
    Open("Built-In/Home");
    Open("Built-In/Squad");
    const Ref<LuaMediator> home = PanelOf("Built-In/Home"), squad = PanelOf("Built-In/Squad");
    const Ref<SceneObject> badge = home->GetViewObject()->FindChild("Badge");
    int runs = std::stoi(Ask("runs"));

    std::vector<std::string> paths;
    for (const auto& caller : {home, home, squad}) {
        paths.push_back(caller->BindMediator("Lua/UI/Badge", badge));
        ++runs;
        ASSERT_TRUE(Frames::Await([&] { return Ask("runs") == std::to_string(runs); })) << Ask("runs");
    }
    EXPECT_THAT(paths[0], testing::EndsWith("|Lua/UI/Badge"));
    EXPECT_EQ(paths[1], paths[0]);
    EXPECT_NE(paths[2], paths[0]);
    EXPECT_TRUE(UIManager::Instance()->GetMediator(LuaMediator::Name, paths[2]));
    EXPECT_NE(Ask("bound"), "nil");
}

TEST_F(ScriptPanels, MergeTwoRequestsForOnePanelUnderTheLatersSettingsAndRunBothCallbacks) {
    Run();
    std::string story;
    const Action first = [&] { story += "first "; }, second = [&] { story += "second "; };
    host.OpenPanel("Built-In/Home", false, first, "Built-In/Absent");
    host.OpenPanel("Built-In/Home", true, second);
    ASSERT_TRUE(Frames::Await([&] { return !story.empty(); }, Frames::Length));
    Frames::RunFor(1);
    EXPECT_EQ(story, "first second ");
    EXPECT_EQ(Ask("story"), "Home.Start ");
    EXPECT_EQ(UIManager::Instance()->PeekMonopoly(), "LuaMediator@Built-In/Home");
    EXPECT_EQ(host.GetPanels().GetLastParentPanel(), "Built-In/Home");
}

TEST_F(ScriptPanels, CloseTheLastByDefaultAndForgetItAtOnce) {
    Run();
    Open("Built-In/Home");
    Open("Built-In/Squad");
    const PanelQueue& panels = host.GetPanels();
    ASSERT_EQ(panels.GetLastParentPanel(1), "Built-In/Home");

    bool isClosed = false;
    host.ClosePanel("", true, false, [&] { isClosed = true; });
    EXPECT_EQ(panels.GetLastPanel(), "Built-In/Home");
    EXPECT_EQ(panels.GetLastParentPanel(), "Built-In/Home");
    EXPECT_EQ(panels.GetLastParentPanel(1), std::nullopt);
    Frames::RunFor(1);
    EXPECT_TRUE(isClosed);
    EXPECT_EQ(Ask("story"), "Home.Start Squad.Start Squad.OnDestroy ");

    host.ClosePanel("");
    EXPECT_EQ(panels.GetLastPanel(), std::nullopt);
    EXPECT_EQ(panels.GetLastParentPanel(), std::nullopt);
    host.ClosePanel("", true, false, [&] { isClosed = false; });
    Frames::RunFor(1);
    EXPECT_TRUE(isClosed) << "with no panel left, nothing closes and the callback does not run";
}

TEST_F(ScriptPanels, PreloadSparesOfATemplateAndScenesOfAThousandStepsEachOnceAskingTheScriptsOnce) {
    Run();
    LanguageManager::Instance()->GetStrings()->Set("Loading.LoadingGameScene", "Scenes");
    const auto listener = Make<Listener>(std::vector<std::string>{PopupNoti::SetProgressData});
    Facade::Instance()->RegisterMediator(listener);
    const auto sceneProgress = [&]() -> Ref<ProgressInfo> {
        for (const Value& body : listener->bodies)
            if (const Ref<Data> data = body.As<Data>(); data && data->GetString("title") == "Scenes")
                return data->Get<Ref<IProgressUnit>>("progressUnit")->GetProgressInfo();
        return nullptr;
    };
    const SceneObject& pooled = GameObjectPool::Instance()->GetContainer();

    bool isDone = false;
    std::vector<std::int64_t> values;
    host.GetPreloader().PreloadPanels([&] { isDone = true; });
    ASSERT_TRUE(Frames::Await([&] {
        if (const auto info = sceneProgress(); info && (values.empty() || values.back() != info->value))
            values.push_back(info->value);
        return isDone;
    }));
    const Ref<ProgressInfo> info = sceneProgress();
    ASSERT_TRUE(info);
    EXPECT_EQ(info->maxValue, 2000);
    EXPECT_THAT(values, ElementsAre(0, 1000, 2000));
    EXPECT_EQ(info->progress, 1);
    for (const char* scene : {"Scenes/Match", "Pitch"}) {
        const Ref<SceneObject> stage = SceneUtils::GetSceneStageGameObject(SceneUtils::GetScene(scene));
        ASSERT_TRUE(stage) << scene;
        EXPECT_FALSE(stage->IsActiveSelf()) << scene;
    }
    // One object under the template's path, and four more under its object's name.
    const std::string copyName = Engine::ToLower(resources.Get<SceneObject>("Built-In/Cell")->GetName());
    ASSERT_NE(copyName, "built-in/cell");
    const auto pooledCells = [&] {
        std::pair<int, int> counts;
        for (int i = 0; i < pooled.GetChildCount(); ++i) {
            counts.first += pooled.GetChild(i).GetName() == "built-in/cell";
            counts.second += pooled.GetChild(i).GetName() == copyName;
        }
        return counts;
    };
    EXPECT_EQ(pooledCells(), std::pair(1, 4));

    isDone = false;
    host.GetPreloader().PreloadPanels([&] { isDone = true; });
    ASSERT_TRUE(Frames::Await([&] { return isDone; }));
    EXPECT_EQ(Ask("preloadAsked"), "1");
    EXPECT_EQ(pooledCells(), std::pair(1, 4));
}

}  // namespace
}  // namespace Tovarin::Qor
