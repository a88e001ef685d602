/*
 * Plays a small tutorial from start to end with simulated taps and checks where the guide's spot
 * lands and what the Lua scripts hear. The scripts keep two shared values: Tutorial.step, which
 * the sheet's check_lua_code lines read to tell which step is due, and Tutorial.heard, a log the
 * C++ side reads back. A button's Lua handler moves the step on, the guide moves its spot to the
 * next target, and the test polls frames until it has settled there. The fixture prepares files
 * and sheets, and a test must then call StartScripts itself. A last test, outside the fixture,
 * checks that quitting clears the guide's state.
 */
#include <gmock/gmock.h>

#include "bindings/LuaBinder.h"
#include "engine/assets/BuiltInResources.h"
#include "engine/system/Application.h"
#include "engine/system/files/Files.h"
#include "engine/text/Strings.h"
#include "engine/ui/events/RayCaster.h"
#include "engine/ui/text/UiText.h"
#include "framework/data/Table.h"
#include "framework/events/EventManager.h"
#include "framework/json/JSON.h"
#include "game/login/EnterCommands.h"
#include "game/login/LoginCommand.h"
#include "game/lua/LuaManager.h"
#include "popups/guide/GuideMediator.h"
#include "popups/guide/UIGuideManager.h"
#include "resources/LanguageManager.h"
#include "services/App.h"
#include "services/ScriptHost.h"
#include "services/constants/NotiConst.h"
#include "support/Content.h"
#include "support/Hands.h"
#include "support/OffscreenDisplay.h"
#include "support/QuietScripts.h"
#include "support/TempFolder.h"
#include "support/UiStage.h"
#include "ui/UIManager.h"

namespace Tovarin::Qor {
namespace {

using Engine::UiRect, Engine::UiText;
using testing::ElementsAre;
using Testing::Frames, Testing::Hands;

/// A club's home with a way to its squad, and a squad of a list of players and a button to confirm the team.
const Testing::Content Screens{
    {"UI/Tutorial/Home.template.json", R"({
        "template": "Built-In/UI/Common/Screen",
        "components": { "UiImage": { "color": "#2b3f6b" } },
        "children": [
            {
                "name": "BtnSquad",
                "template": "Built-In/UI/Common/Button",
                "components": { "UiRect": { "anchoredPosition": [300, 0], "sizeDelta": [220, 60] }, "UIGuideItem": { "key": "Home.Squad" } }
            },
            {
                "name": "BtnShop",
                "template": "Built-In/UI/Common/QuietButton",
                "components": { "UiRect": { "anchoredPosition": [-300, 0], "sizeDelta": [220, 60] } }
            }
        ]
    })"},
    {"UI/Tutorial/Squad.template.json", R"({
        "template": "Built-In/UI/Common/Screen",
        "components": { "UiImage": { "color": "#2b3f6b" } },
        "children": [
            {
                "name": "List",
                "template": "Built-In/UI/Common/Card",
                "components": {
                    "UiRect": { "anchoredPosition": [-200, 0], "sizeDelta": [400, 500] },
                    "ScrollView": { "content": "./Content", "horizontal": false },
                    "RectMask": {}
                },
                "children": [{
                    "name": "Content",
                    "components": {
                        "UiRect": { "anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0, 1], "sizeDelta": [0, 0] },
                        "ScrollViewReused": { "layout": "Vertical", "itemPrefab": "../../Row" },
                        "UIGuideItem": { "key": "squad.list" }
                    }
                }]
            },
            {
                "name": "Row",
                "active": false,
                "template": "Built-In/UI/Common/Plate",
                "components": { "UiRect": { "anchorMin": [0, 1], "anchorMax": [0, 1], "pivot": [0, 1], "sizeDelta": [400, 80] } },
                "children": [
                    {
                        "name": "Name",
                        "template": "Built-In/UI/Common/Label",
                        "components": { "UiRect": { "anchoredPosition": [-70, 0], "sizeDelta": [220, 40] } }
                    },
                    {
                        "name": "Pick",
                        "template": "Built-In/UI/Common/Button",
                        "components": { "UiRect": { "anchoredPosition": [120, 0], "sizeDelta": [120, 48] } }
                    }
                ]
            },
            {
                "name": "BtnConfirm",
                "template": "Built-In/UI/Common/Button",
                "components": { "UiRect": { "anchoredPosition": [300, -200], "sizeDelta": [220, 60] }, "UIGuideItem": { "key": "squad.confirm" } }
            }
        ]
    })"},
    {"Lua/Main.lua", R"lua(
        function RequireList()
            return { "Lua/Common/View.lua" }
        end

        Tutorial = { step = 1, heard = {} }

        function Tutorial.Hear(what)
            table.insert(Tutorial.heard, what)
        end

        function Tutorial.Finish()
            Tutorial.step = 4
            Tovarin.Qor.App.Database:GetRecord("MissionProcess", "1"):Set("isCompleted", true)
        end

        function Main()
            local missions = Halvane.Table.New("MissionProcess", "missionId")
            Tovarin.Qor.App.Database:AddTable(missions)
            local mission = Halvane.Data.New()
            mission:Set("missionId", "1")
            mission:Set("type", 1)
            mission:Set("isCompleted", false)
            missions:Insert(mission)
            Tovarin.Qor.LuaManager.Instance:OpenPanel("UI/Tutorial/Home", true, function()
                Tovarin.Qor.UI.UIGuideManager.Instance:StartGuide()
            end)
        end
    )lua"},
    {"Lua/UI/Tutorial/Home.lua", R"lua(
        Home = {}

        function Home.Start(mediator)
            local view = mediator.ViewObject
            View.SetText(view, "BtnSquad/Text", "Squad")
            View.SetText(view, "BtnShop/Text", "Shop")
            View.OnClick(view, "BtnShop", function() Tutorial.Hear("shop") end)
            View.OnClick(view, "BtnSquad", function()
                Tutorial.Hear("squad")
                if Tutorial.step == 1 then Tutorial.step = 2 end
                Tovarin.Qor.LuaManager.Instance:OpenPanel("UI/Tutorial/Squad", true)
            end)
        end
    )lua"},
    {"Lua/UI/Tutorial/Squad.lua", R"lua(
        Squad = {}

        local players = { { "Okafor", "GK" }, { "Lindqvist", "DF" }, { "Moreau", "FW" }, { "Santos", "MF" } }

        function Squad.Start(mediator)
            local view = mediator.ViewObject
            View.SetText(view, "BtnConfirm/Text", "Confirm")
            View.OnClick(view, "BtnConfirm", function()
                Tutorial.Hear("confirm")
                if Tutorial.step == 3 then Tutorial.Finish() end
            end)
            local list = View.Find(view, "List/Content"):GetComponent(Tovarin.Qor.UI.ScrollViewReused)
            list.onInitItem = function(row, player)
                View.SetText(row, "Name", player:GetString("name"))
                View.SetText(row, "Pick/Text", "Pick")
                View.OnClick(row, "Pick", function()
                    Tutorial.Hear("pick " .. player:GetString("name"))
                    if Tutorial.step == 2 and player:GetString("position") == "FW" then Tutorial.step = 3 end
                end)
            end
            local provider = Tovarin.Qor.UI.DataProvider.New()
            for _, player in ipairs(players) do
                local record = Halvane.Data.New()
                record:Set("name", player[1])
                record:Set("position", player[2])
                provider:Add(record)
            end
            list.dataProvider = provider
        end

        function Squad.ListNotifications()
            return { "OnCompleteMission" }
        end

        function Squad.HandleNotification(_, mission)
            Tutorial.Hear("mission " .. tostring(mission) .. " done")
        end
    )lua"},
};

/// The three steps: a story and the way to the squad, a striker picked from the list, and the team confirmed.
constexpr char GuideSheet[] = R"({"guide": {"1": {
    "home.squad": [{"seq": 1, "mission_id": "1", "story_dialogue_id": 1, "mask": 1, "guide_text": "Open your squad",
                    "check_lua_code": "return Tutorial.step == 1"}],
    "squad.list": [{"seq": 2, "mission_id": "1", "mask": 1, "data_filter": "position=FW|Pick", "open_sub_panel": "Tip",
                    "guide_text": "Pick your striker", "check_lua_code": "return Tutorial.step == 2"}],
    "squad.confirm": [{"seq": 3, "mission_id": "1", "mask": 1, "complete_mission_id": 1,
                       "guide_text": "Confirm the team", "check_lua_code": "return Tutorial.step == 3"}]
}}})";

/// The sample game's content with the screens above, as the built-in resources; the real Lua host, and the event
/// queue running as in the game.
struct Tutorial : testing::Test, Testing::UiStage {
    // Each test gets its own copy of the sample, so a test may rewrite scripts without touching
    // the sample or another test's files.
    Tutorial() : UiStage({1280, 720}) {
        std::filesystem::copy(BRASCA_SAMPLE, content.GetPath(), std::filesystem::copy_options::recursive);
        // Written after the copy: std::filesystem::copy without an overwrite option fails on a
        // file that already exists, so the other order would break on a path the sample shares
        // with Screens.
        for (const auto& [path, text] : Screens) Engine::Files::Replace(content / path, text);
        Engine::BuiltInResources::Open(content.GetPath());
        Engine::Application::SetPersistentFolder(persistent / "persistent");
        Engine::Application::SetPackageFolder(persistent / "package");
        root->AddComponent<Engine::RayCaster>();
        App::managersInited = true;
        // The sheet nests as guide, then the mission's id, then the key of a guided object, then a
        // list of steps with their seq.
        JSON::Parse(GuideSheet, [](const Ref<Data>& sheets) { App::LoadGameSheets(sheets); });
        // The binder has to be in place before StartScripts initializes the Lua manager, since
        // Main uses the bound C++ classes straight away. The scripts themselves aren't run here,
        // so a test can still change them.
        LuaManager::SetBinder(Bindings::LuaBinder::Bind);
        // Called for its effect alone, as the result is dropped; the frame after it lets what was
        // just set up run once before a test begins.
        EventManager::Instance();
        Frames::Step();
    }

    // A destructor's body runs before the members and the base are destroyed, so the frame loop
    // shuts down while both temporary folders and the stage still exist.
    ~Tutorial() override { Engine::FrameLoop::ShutDown(); }

    // What the scripts have noted so far, oldest first. Lua joins the entries with a semicolon so
    // that one string crosses the border, and Split cuts it again: "squad;pick Moreau" becomes two
    // entries. An entry must therefore hold no semicolon itself.
    std::vector<std::string> Heard() const {
        const auto heard = LuaManager::Instance()->RunCode("return table.concat(Tutorial.heard, ';')");
        // An empty log is answered here as an empty list, so the result doesn't depend on what
        // splitting an empty text yields.
        return heard.ToString().empty() ? std::vector<std::string>() : Split(heard.ToString());
    }

    static std::vector<std::string> Split(const std::string& text) {
        std::vector<std::string> pieces;
        // The pieces are views, so they are copied into strings of their own; the text passed in
        // by Heard is a temporary that is gone once its return statement ends.
        for (const std::string_view piece : Engine::Split(text, ';')) pieces.emplace_back(piece);
        return pieces;
    }

    /// The object on screen whose path ends in `path`, and whose label, if a text is given, shows it.
    Ref<SceneObject> Find(std::string_view path, std::string_view text = {}) const {
        // Visits the rects under the root and returns the first match, or null if there is none.
        // Hidden objects are passed over, so null can also mean that the object exists but isn't
        // shown.
        for (const auto& rect : root->GetComponentsInChildren<UiRect>()) {
            SceneObject& object = rect->GetSceneObject();
            const SceneObject* parent = object.GetParent();
            // The path compared holds the object and its direct parent, as in "Card/BtnNext", so a
            // search can name two levels at most.
            const std::string full = parent ? parent->GetName() + "/" + object.GetName() : object.GetName();
            if (!object.IsActiveInHierarchy() || !(full.ends_with(path) || object.GetName() == path)) continue;
            // The label may sit below the object, which lets a button be looked up by its caption.
            // When a text is asked for, an object without a label or with another text is skipped
            // and the search goes on.
            const auto label = object.GetComponentInChildren<UiText>();
            if (text.empty() || (label && label->GetText() == text)) return Share(&object);
        }
        return nullptr;
    }

    /// The button of the list's row that shows that player.
    Ref<SceneObject> PickOf(std::string_view player) const {
        // The list may not be on screen yet. It then counts as having no rows and the answer is
        // null, which IsSpotOver accepts, so a test can poll for a row before the squad panel has
        // opened.
        const Ref<SceneObject> list = Find("List/Content");
        for (const Ref<SceneObject>& row : list ? list->GetChildren() : std::vector<Ref<SceneObject>>())
            if (row->IsActiveInHierarchy() && row->RequireChild("Name").RequireComponent<UiText>()->GetText() == player)
                return Share(&row->RequireChild("Pick"));
        return nullptr;
    }

    /// Whether the guide's spot has settled over the object.
    static bool IsSpotOver(const Ref<SceneObject>& target) {
        // Polled from before the guide first opens, so a missing mediator, view or target is an
        // answer of false and not an error.
        const Ref<IViewMediator> guide = UIManager::Instance()->GetMediator(UI::GuideMediator::Name);
        const Ref<SceneObject> view = guide ? guide->GetViewObject() : nullptr;
        if (!target || !view || !view->IsActiveInHierarchy()) return false;
        const UiRect& spot = *UiRect::Of(&view->RequireChild("Panel/Spot"));
        const Engine::Rect shown = UiRect::Of(target.get())->GetScreenBounds();
        // Settled means that the centers are less than one pixel apart and that the spot is at
        // least as wide as the target, less one. The width keeps a spot that is still growing from
        // passing; the height isn't compared.
        return spot.GetSceneObject().IsActiveInHierarchy() &&
               Distance(spot.GetScreenBounds().Center(), shown.Center()) < 1 && spot.GetSize().x >= shown.width - 1;
    }

    static float Distance(Engine::Vector2 a, Engine::Vector2 b) { return glm::length(a - b); }

    // Runs frames until the condition holds, and fails the test if it doesn't within the limit of
    // 10. ASSERT_TRUE can be used here because the function returns void.
    void Settle(const std::function<bool()>& isDone) { ASSERT_TRUE(Frames::RunUntil(isDone, 10)); }

    /// The bindings are registered by a worker, so this waits in real time.
    static void StartScripts() {
        // Starts the languages and the Lua host, which runs Main. This isn't part of the
        // constructor because a test may first edit Lua/Main.lua in the content folder. The
        // callbacks write to these two locals by reference, so the function has to wait for both
        // before it returns.
        bool isLanguageSet = false, isStarted = false;
        LanguageManager::Instance()->Initialize("Languages", {"en"}, "en", [&] { isLanguageSet = true; });
        LuaManager::Instance()->Initialize([&] { isStarted = true; });
        // The two callbacks may come in either order, so both flags are needed before the language
        // texts and the scripts can be used.
        ASSERT_TRUE(Frames::Await([&] { return isLanguageSet && isStarted; }));
    }

    // The first holds the copied sample with the screens on top; the second holds the game's
    // persistent and package folders side by side.
    Testing::TempFolder content, persistent;
};

// Follows Tutorial.step from 1 to 4. At each step the test waits for the spot, and in the first
// two it also taps a button beside it, which must leave no trace in the log.
TEST_F(Tutorial, IsPlayedByTapsThatOnlyTheSpotTakes) {
    const Testing::OffscreenDisplay display;
    StartScripts();
    // Gives an empty text while the card isn't on screen, so the same function serves for polling
    // and for the comparison.
    const auto storyText = [&] {
        const Ref<SceneObject> text = Find("Card/Text");
        return text ? text->RequireComponent<UiText>()->GetText() : "";
    };
    Settle([&] { return !storyText().empty(); });

    // The story comes first, over the guide, and the guide goes on as it closes.
    EXPECT_EQ(storyText(), LanguageManager::Instance()->Get("Story.1"));
    Testing::OffscreenDisplay::Keep("tutorial-1-story");
    Hands::Tap(*Find("Card/BtnNext"));
    // The button's key is "Home.Squad" and the sheet's is "home.squad", so the spot gets here only
    // if the two match regardless of case.
    Settle([&] { return IsSpotOver(Find("BtnSquad")); });
    Testing::OffscreenDisplay::Keep("tutorial-1-guide");
    EXPECT_EQ(Find("Message/Text")->GetComponent<UiText>()->GetText(), "Open your squad");

    // The shop lies outside the spot, so "shop" must not reach the log. The tap on the squad does
    // get through: its handler sets the step to 2 and opens the squad panel.
    Hands::Tap(*Find("BtnShop"));
    Hands::Tap(*Find("BtnSquad"));
    // The step's data_filter is "position=FW|Pick". Moreau is the one player with FW, so the spot
    // belongs on the Pick button in that row.
    Settle([&] { return IsSpotOver(PickOf("Moreau")); });
    Testing::OffscreenDisplay::Keep("tutorial-2-list");
    // The banner comes from the step's open_sub_panel, "Tip", and shows the language text for it.
    EXPECT_TRUE(Find("Banner/Text", LanguageManager::Instance()->Get("Guide.Tip")));

    // Santos is an MF, so this tap couldn't move the step even if it got through; it is the
    // missing "pick Santos" in the log that shows it was held back. The tap on Moreau sets the
    // step to 3.
    Hands::Tap(*PickOf("Santos"));
    Hands::Tap(*PickOf("Moreau"));
    Settle([&] { return IsSpotOver(Find("BtnConfirm")); });
    Testing::OffscreenDisplay::Keep("tutorial-3-confirm");
    Hands::Tap(*Find("BtnConfirm"));
    // The mediator stays registered when the guide ends, and it is its view that goes. Confirming
    // has set the step to 4, for which no check_lua_code in the sheet returns true.
    Settle([&] { return !UIManager::Instance()->GetMediator(UI::GuideMediator::Name)->GetViewObject(); });

    // The order matters too: the step's complete_mission_id sends the mission's notice to the
    // squad panel before the button's own handler notes "confirm".
    EXPECT_THAT(Heard(), ElementsAre("squad", "pick Moreau", "mission 1 done", "confirm"));
    EXPECT_FALSE(Find("Card/BtnNext"));
}

// Here no script calls StartGuide. The home panel's callback sets the step to 2 instead, and the
// guide has to come up by itself once the squad panel has opened.
TEST_F(Tutorial, APanelThatFinishesAChangeStartsTheGuide) {
    // The script has to be rewritten before StartScripts, which runs it.
    const std::string main = Engine::Files::ReadText(content / "Lua/Main.lua");
    Engine::Files::Replace(
        content / "Lua/Main.lua",
        Engine::Replace(main, "Tovarin.Qor.UI.UIGuideManager.Instance:StartGuide()", "Tutorial.step = 2"));
    StartScripts();
    Settle([&] { return Find("BtnSquad") != nullptr; });
    // Time for a guide to turn up if one were going to. At step 2 the check of the home button's
    // step is false, so nothing on this panel is due.
    Frames::RunFor(2);
    EXPECT_FALSE(UIManager::Instance()->GetMediator(UI::GuideMediator::Name));

    // The home panel is hidden below the squad.
    LuaManager::Instance()->OpenPanel("UI/Tutorial/Squad", true);
    // The guide goes straight to the second step, as its check is the one that holds.
    Settle([&] { return IsSpotOver(PickOf("Moreau")); });
}

/// Notes nothing: the commands below only open panels through it.
struct Scripts final : Testing::QuietScripts {};

// Fills the guide manager's two pieces of state, sends the quit notification, and reads the same
// manager object again, which must have dropped both.
TEST(LeavingTheGame, ForgetsTheGuidesStepAndItsMissions) {
    const Testing::UiStage stage({1280, 720});
    const Testing::TempFolder folder;
    Engine::Application::SetPersistentFolder(folder.GetPath());
    Engine::BuiltInResources::Open(BRASCA_SAMPLE);
    ScriptHost::Set(Make<Scripts>());
    Facade::Instance()->RegisterCommand(NotiConst::QuitGame, TypeOf<QuitGameCommand>());
    Facade::Instance()->RegisterCommand(NotiConst::LoginEntrance, TypeOf<LoginCommand>());
    // An empty table is enough: the manager has to find it by name, and no mission in it is read
    // here.
    App::GetDatabase()->AddTable(Make<Table>(UI::UIGuideManager::MissionTable, "missionId"));

    UI::UIGuideManager& guide = *UI::UIGuideManager::Instance();
    // Both values are asserted to be there before quitting; otherwise finding them empty
    // afterwards would prove nothing.
    ASSERT_TRUE(guide.GetMissionList());
    guide.ShowGuide(stage.root, "play", Data::Of({{"seq", 1}}));
    ASSERT_TRUE(guide.currentGuideInfo);
    // No frame is run before the checks, so the command must do its clearing within this call.
    Facade::Instance()->SendNotification(NotiConst::QuitGame);
    EXPECT_FALSE(guide.currentGuideInfo);
    EXPECT_FALSE(guide.GetMissionList());
    // The host is set globally, so it is taken out again to keep it from reaching tests that run
    // later in the same process.
    ScriptHost::Set(nullptr);
}

}  // namespace
}  // namespace Tovarin::Qor
