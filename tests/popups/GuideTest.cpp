/*
 * Drives the tutorial guide from its data to what the player sees. A case marks objects with keys,
 * adds missions to a table, loads a sheet that maps mission and key to steps, and starts the
 * guide. The guide picks a step and points its panel at the marked object, polling again as time
 * passes. The manager, the script host and the database are shared singletons, while the scripts
 * and the mission table belong to the fixture. Most outcomes need frames to run first, since the
 * panel opens and hides over time.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/assets/BuiltInResources.h"
#include "engine/system/Application.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/graphics/UiImage.h"
#include "engine/ui/text/UiText.h"
#include "framework/data/Table.h"
#include "framework/json/JSON.h"
#include "popups/guide/GuideMediator.h"
#include "popups/guide/UIGuideManager.h"
#include "resources/LanguageManager.h"
#include "services/App.h"
#include "services/ScriptHost.h"
#include "services/constants/AppConst.h"
#include "services/constants/NotiConst.h"
#include "support/Content.h"
#include "support/Hands.h"
#include "support/ListStage.h"
#include "support/Near.h"
#include "support/OffscreenDisplay.h"
#include "support/QuietScripts.h"
#include "support/TempFolder.h"
#include "ui/UIManager.h"
#include "widgets/buttons/ButtonEx.h"

namespace Tovarin::Qor::UI {
namespace {

using Engine::UiImage, Engine::UiRect;
using testing::ElementsAre, testing::IsEmpty;
using Testing::Frames, Testing::Hands;

/// Answers the guide's checks from a table, and notes what it asks for.
struct Scripts final : Testing::QuietScripts {
    // Only "yes" passes and "fail" throws. All other code, such as "no" or "a", is answered with
    // false, so the guide goes on searching and the list of checks shows its path.
    Value RunCode(const std::string& code, const std::string&) override {
        checks.push_back(code);
        if (code == "fail") throw Error("attempt to index a nil value");
        return code == "yes";
    }
    void OpenPanel(const std::string& panel, bool, const Action&, const std::string&) override {
        opened.push_back(panel);
    }
    // The parent is kept in the text, so a case can tell below which panel the guide asked for it.
    void OpenSubPanel(const std::string& panel, const std::string& parent, const Action&) override {
        opened.push_back(panel + " below " + parent);
    }

    std::vector<std::string> checks, opened;
};

/// Hears the steps that the guide reports done.
struct Missions final : Mediator {
    Missions() : Mediator("Missions") {}
    std::vector<std::string> ListNotifications() override { return {NotiConst::OnCompleteMission}; }
    void HandleNotification(const Ref<INotification>& notification) override {
        done.push_back(notification->GetBody().ToString());
    }

    std::vector<std::string> done;
};

/// With the sample game's guide panel, a list at the lower left, and a mission table that the cases fill.
struct Guide : testing::Test, Testing::ListStage {
    // The script host and the mission table have to be in place before a case starts the guide,
    // because the search reads both.
    Guide() {
        Engine::Application::SetPersistentFolder(folder.GetPath());
        Engine::BuiltInResources::Open(BRASCA_SAMPLE);
        App::managersInited = true;
        ScriptHost::Set(scripts);
        App::GetDatabase()->AddTable(missions);
        Frames::Step();
    }

    // The host outlives the case, so it must let go of this case's scripts.
    ~Guide() override { ScriptHost::Set(nullptr); }

    void AddMission(const std::string& id, int type = 1, bool isCompleted = false) const {
        missions->Insert(Data::Of({{"missionId", id}, {"type", type}, {"isCompleted", isCompleted}}));
    }

    /// The game sheet "guide", in its JSON form.
    static void SetGuideSheet(const std::string& guide) {
        JSON::Parse(R"({"guide": )" + guide + "}", [](const Ref<Data>& sheets) { App::LoadGameSheets(sheets); });
    }

    /// A button that counts its clicks.
    Ref<SceneObject> AddButton(const Engine::Rect& place, int& clicks) const {
        // The listener holds a reference to the caller's counter, so the counter must live as long
        // as the button can be clicked.
        const auto button = Add<UiImage>(place)->GetSceneObject().AddComponent<ButtonEx>();
        button->onClick->AddListener([&clicks] { ++clicks; });
        return Share(&button->GetSceneObject());
    }

    Ref<UIGuideItem> Mark(const Ref<SceneObject>& object, const std::string& key, int priority = 0) const {
        auto item = object->AddComponent<UIGuideItem>();
        item->key = key;
        item->priority = priority;
        return item;
    }

    Ref<UIGuideItem> Mark(const Engine::Rect& place, const std::string& key, int priority = 0) const {
        return Mark(Share(&Add<UiImage>(place)->GetSceneObject()), key, priority);
    }

    /// Mission 1, whose item "play" has these steps, shown.
    void Show(const std::string& steps, double seconds = 1.5) {
        // The order matters: the search in StartGuide needs the mission, the sheet and the marked
        // items. A case therefore marks its items before it calls this, and they get one frame
        // before the search. With 0 seconds, only the search itself has happened on return.
        AddMission("1");
        SetGuideSheet(R"({"1": {"play": )" + steps + "}}");
        Frames::Step();
        guide.StartGuide();
        Frames::RunFor(seconds);
    }

    static Ref<SceneObject> View() {
        // A panel that was never made, one without a view and one whose view is hidden all give
        // null, so null means that no guide is on screen.
        const Ref<IViewMediator> panel = UIManager::Instance()->GetMediator(GuideMediator::Name);
        const Ref<SceneObject> view = panel ? panel->GetViewObject() : nullptr;
        return view && view->IsActiveInHierarchy() ? view : nullptr;
    }

    // Needs the guide on screen, so cases that expect it hidden ask View() instead.
    static SceneObject& Part(std::string_view path) { return Require(View(), "the guide's view").RequireChild(path); }
    static UiRect& Spot() { return *UiRect::Of(&Part("Panel/Spot")); }
    /// Draws the guide over a target on a pale screen, with the hint in that language, and keeps the picture.
    void ShootHighlight(const std::string& language, const std::string& hint) {
        // The display has to exist while the frames below run, as the pixels are read from it.
        const Testing::OffscreenDisplay display(Engine::Screen::GetSize());
        bool hasLanguage = false;
        LanguageManager::Instance()->Initialize("Languages", {language}, language, [&] { hasLanguage = true; });
        // The language arrives through a callback, and the hint must not be drawn before it is
        // there.
        ASSERT_TRUE(Frames::RunUntil([&] { return hasLanguage; }, 1));

        const Engine::Color pale = *Engine::Color::Parse("#d8e2f0"), grass = *Engine::Color::Parse("#1f7a45");
        Add<UiImage>({0, 0, 800, 600})->SetColor(pale);
        Mark({560, 300, 120, 60}, "play")->GetSceneObject().GetComponent<UiImage>()->SetColor(grass);
        // Doubled braces are how fmt writes single ones, so the result is a list with one step.
        Show(fmt::format(R"([{{"seq": 1, "mask": 1, "guide_text": "{}"}}])", hint), 2);
        ASSERT_TRUE(View());

        Testing::OffscreenDisplay::Keep("guide-highlight-" + language);
        // (620, 330) is the middle of the target, 560 + 60 and 300 + 30, and must keep its own
        // color.
        EXPECT_THAT(Testing::OffscreenDisplay::ColorAt(620, 330), Testing::Near(grass, 0.03f));
        const Engine::Color dimmed = Testing::OffscreenDisplay::ColorAt(60, 60);
        // The point (60, 60) is far from the target. It has to be clearly darker than the pale
        // screen, but not black.
        EXPECT_LT(dimmed.r, pale.r * 0.6f);
        EXPECT_GT(dimmed.r, 0.1f);
    }

    static int ShownSeq() {
        const auto& shown = UIGuideManager::Instance()->currentGuideInfo;
        // 0 stands for no current step, so the cases that read this number their steps from 1.
        return shown ? shown->GetInt("seq") : 0;
    }

    Testing::TempFolder folder;
    const Ref<Scripts> scripts = Make<Scripts>();
    const Ref<Table> missions = Make<Table>(UIGuideManager::MissionTable, "missionId");
    UIGuideManager& guide = *UIGuideManager::Instance();
};

TEST_F(Guide, ItemsAreSearchedFromTheHighestPriorityAndTheLatestOfEqualOnes) {
    AddMission("1");
    // All four checks answer false, so no item wins and the search has to visit each of them.
    SetGuideSheet(R"({"1": {"a": [{"check_lua_code": "a"}], "b": [{"check_lua_code": "b"}],
                            "c": [{"check_lua_code": "c"}], "d": [{"check_lua_code": "d"}]}})");
    for (const auto& [key, priority] :
         std::initializer_list<std::pair<const char*, int>>{{"a", 5}, {"b", 1}, {"c", 5}, {"d", 3}})
        Mark({0, 0, 10, 10}, key, priority);
    Frames::Step();
    guide.StartGuide();
    // The list is complete without another frame, so StartGuide searches at once. "c" and "a" both
    // have priority 5, and "c" was marked later, so it comes first.
    EXPECT_THAT(scripts->checks, ElementsAre("c", "a", "d", "b"));
}

TEST_F(Guide, AnItemsKeyIsTrimmedAndLowerCasedWithItsObjectsNameOrWithout) {
    const auto item = Mark({0, 0, 10, 10}, " Shop ");
    item->GetSceneObject().SetName(" Btn");
    EXPECT_EQ(UIGuideManager::GetGuideItemKey(*item), "shop");
    item->appendObjectNameToKey = true;
    // The space before "Btn" goes as well, so trimming only the ends of the joined text would not
    // be enough.
    EXPECT_EQ(UIGuideManager::GetGuideItemKey(*item), "shopbtn");
}

TEST_F(Guide, ATemplateGivesEachCopyOfAnItemItsOwnSubKeys) {
    const Testing::BuiltInContent content{
        {{"Built-In/Marked.template.json",
          R"({"components": {"UIGuideItem": {"key": "home", "bindSubKeys": ["back", "shop"]}}})"}}};
    const Ref<SceneObject> marked = Engine::BuiltInResources::Load<SceneObject>("Built-In/Marked");
    const Ref<UIGuideItem> first = marked->Copy(root.get())->RequireComponent<UIGuideItem>();
    const Ref<UIGuideItem> second = marked->Copy(root.get())->RequireComponent<UIGuideItem>();
    // The list is held through a pointer. If the copies shared the template's list, "more" would
    // turn up in the second copy too.
    first->bindSubKeys->push_back("more");
    EXPECT_THAT(*first->bindSubKeys, ElementsAre("back", "shop", "more"));
    EXPECT_THAT(*second->bindSubKeys, ElementsAre("back", "shop"));
}

TEST_F(Guide, AStepThatFailsItsCheckOrIsSkippedGivesWayToTheNext) {
    Mark({0, 0, 10, 10}, "play");
    // Step 1 fails its check and the check of step 5 throws, which counts as failing and does not
    // stop the search. Step 4 has no check and is taken.
    Show(R"([{"seq": 1, "check_lua_code": "no"}, {"seq": 5, "check_lua_code": "fail"}, {"seq": 4}, {"seq": 3},
             {"seq": 2, "check_lua_code": "yes"}])",
         0);
    EXPECT_EQ(ShownSeq(), 4);

    // A skip takes out the mission's steps from the given number up, and only the latest skip
    // counts. Skipping 4 leaves 3, and skipping 3 leaves 2, whose check passes. A skip for mission
    // 2 replaces the one for mission 1, so 4 is back. Skipping from 1 leaves nothing, and Clear
    // forgets the skip.
    const std::pair<std::function<void()>, int> cases[] = {
        {[&] { guide.SkipGuide("1", 4); }, 3}, {[&] { guide.SkipGuide("1", 3); }, 2},
        {[&] { guide.SkipGuide("2", 1); }, 4}, {[&] { guide.SkipGuide("1", 1); }, 0},
        {[&] { guide.Clear(); }, 4},
    };
    for (const auto& [change, seq] : cases) {
        change();
        // Long enough for the guide to poll and search again.
        Frames::RunFor(0.4);
        EXPECT_EQ(ShownSeq(), seq);
    }
}

TEST_F(Guide, MissionsAreSearchedByTypeAndNeverWhenCompleted) {
    // The missions go in out of order. Mission 1 would come first by its type but is completed, so
    // type 2 wins over type 3, although mission 3 was added before it. All three have a step for
    // the same marked item.
    AddMission("3", 3);
    AddMission("1", 1, true);
    AddMission("2", 2);
    SetGuideSheet(R"({"1": {"play": [{"seq": 10}]}, "2": {"play": [{"seq": 20}]}, "3": {"play": [{"seq": 30}]}})");
    Mark({0, 0, 10, 10}, "play");
    Frames::Step();
    guide.StartGuide();
    EXPECT_EQ(ShownSeq(), 20);
}

TEST_F(Guide, TheEditionWithoutATutorialShowsNoGuide) {
    AppConst::VersionFlag = UIGuideManager::EditionWithoutGuide;
    // The item and the step would otherwise qualify, so only the edition can keep the guide away.
    Mark({0, 0, 10, 10}, "play");
    Show(R"([{"seq": 1}])");
    EXPECT_EQ(ShownSeq(), 0);
    EXPECT_FALSE(View());
}

TEST_F(Guide, AFilterPointsAtTheListEntryWhoseRecordMatchesEveryCondition) {
    // The icon is put into the cell before the list takes it as its prefab, so each entry has one
    // of its own.
    auto& icon = UiRect::Create("Icon", cell.get());
    icon.SetSizeDelta({20, 20});
    const auto list = AddList<ScrollViewReused>();
    list->onInitItem = [](const Ref<SceneObject>&, const Ref<IData>&, int) {};
    list->SetItemPrefab(cell);
    const auto provider = Make<DataProvider>();
    for (const auto& [a, b] : {std::pair{1, 2}, {1, 3}, {2, 2}}) provider->Add(Data::Of({{"a", a}, {"b", b}}));
    list->SetDataProvider(provider);
    // The list needs some frames to make its entries before they can be looked up by index.
    Frames::Step(10);
    const Ref<SceneObject> listObject = Share(&list->GetSceneObject());
    const auto entry = [&](int index) { return Share(&list->GetItemByDataIndex(index)->GetSceneObject()); };

    // Conditions are joined by "&", in whatever order, and a path after "|" leads to a child of
    // the entry. The record (1, 2) is entry 0, (1, 3) entry 1 and (2, 2) entry 2. A condition that
    // is incomplete or empty makes the whole filter match nothing, and so does a path without a
    // condition or one to a missing child.
    const std::pair<const char*, Ref<SceneObject>> cases[] = {
        {"a=1&b=2", entry(0)}, {"a=1&b=3|Icon", Share(&entry(1)->RequireChild("Icon"))},
        {"b=2&a=2", entry(2)}, {"a=1&b=2|Missing", nullptr},
        {"a=9", nullptr},      {"", nullptr},
        {"a", nullptr},        {"a=1&&b=2", nullptr},
        {"=1", nullptr},       {"|Icon", nullptr},
    };
    for (const auto& [filter, expected] : cases)
        EXPECT_EQ(UIGuideManager::FindScrollViewItemObject(listObject, filter), expected) << filter;
    // An object without a list gives null as well.
    EXPECT_FALSE(UIGuideManager::FindScrollViewItemObject(cell, "a=1"));
}

TEST_F(Guide, TheSpotSitsOverItsTargetAndBreathesAroundIt) {
    const auto target = Mark({560, 300, 120, 60}, "play");
    Show(R"([{"seq": 1, "mask": 1}])");
    ASSERT_TRUE(View());
    // The target covers 560 to 680 across and 300 to 360 upwards, so its middle is (620, 330).
    const Engine::Vector2 center = Spot().GetScreenBounds().Center();
    EXPECT_NEAR(center.x, 620, 0.5);
    EXPECT_NEAR(center.y, 330, 0.5);

    float narrowest = 1e6f, widest = 0;
    // The width is sampled in each of 60 frames, which has to cover both ends of the movement:
    // from the target's own 120 up to a tenth more, 132.
    for (int frame = 0; frame < 60; ++frame) {
        Frames::Step();
        narrowest = std::min(narrowest, Spot().GetSize().x);
        widest = std::max(widest, Spot().GetSize().x);
    }
    EXPECT_NEAR(narrowest, 120, 1);
    EXPECT_NEAR(widest, 132, 1);

    // A target that goes away takes the guide with it, without any call to the manager.
    target->GetSceneObject().SetActive(false);
    Frames::RunFor(1.5);
    EXPECT_FALSE(View());
}

TEST_F(Guide, WithMasksATapThatMissesTheSpotFlashesThemAndReachesNothing) {
    SetGuideSheet(R"({"0": {"play0": [{"seq": 1, "mask": 0}]}, "1": {"play1": [{"seq": 1, "mask": 1}]}})");
    // The number of the round serves as mission, type, mask and end of the key, so the rounds do
    // not mix. Mission 0 is searched first for its lower type.
    for (const int mask : {0, 1}) AddMission(std::to_string(mask), mask);
    for (const int mask : {0, 1}) {
        int onTarget = 0, onOther = 0;
        const auto target = AddButton({560, 300, 120, 60}, onTarget);
        const auto other = AddButton({100, 500, 120, 60}, onOther);
        Mark(target, "play" + std::to_string(mask));
        Frames::Step();
        guide.StartGuide();
        Frames::RunFor(1.5);

        SceneObject& masks = Part("Panel/Spot/Mask");
        // Without masks the step still has a spot, but the masks below it stay off.
        EXPECT_EQ(masks.IsActiveSelf(), mask == 1);
        Hands::Tap(*other);
        float brightest = 0;
        // The flash is short, so its peak has to be looked for frame by frame right after the tap.
        // The wait that follows lets it die down before the target is tapped.
        for (int frame = 0; frame < 15; ++frame) {
            Frames::Step();
            brightest = std::max(brightest, masks.RequireComponent<Engine::CanvasGroup>()->GetAlpha());
        }
        Frames::RunFor(0.5);
        Hands::Tap(*target);
        // Only the masks keep the other button from being reached. The target gets its tap in both
        // rounds.
        EXPECT_EQ(onOther, mask == 0 ? 1 : 0) << mask;
        EXPECT_EQ(onTarget, 1) << mask;
        EXPECT_EQ(brightest > 0.95f, mask == 1) << mask;
        EXPECT_EQ(masks.RequireComponent<Engine::CanvasGroup>()->GetAlpha(), 0) << mask;

        // A completed mission is no longer searched, so the next round finds its own. The buttons
        // are switched off because they lie where the next round puts its own, and because they
        // count into variables that end with this round.
        missions->GetRecord(std::to_string(mask))->Set("isCompleted", true);
        target->SetActive(false);
        other->SetActive(false);
        Frames::RunFor(1);
    }
}

TEST_F(Guide, AStepOfMoreThanOneMaskOnlyTellsThatItIsDone) {
    const auto heard = Make<Missions>();
    // Registered before the guide starts, so that no report is missed.
    Facade::Instance()->RegisterMediator(heard);
    Mark({560, 300, 120, 60}, "play");
    Show(R"([{"seq": 1, "mask": 2, "complete_mission_id": 7}])", 3);
    // One entry after 3 s, though the step is still in the sheet, shows that it is not reported
    // again at each poll. The number 7 from the sheet arrives as text.
    EXPECT_THAT(heard->done, ElementsAre("7"));
    EXPECT_FALSE(Part("Panel/Spot").IsActiveSelf());
}

TEST_F(Guide, AStepThatMayBeSkippedSkipsItselfAndThoseAfterIt) {
    Mark({560, 300, 120, 60}, "play");
    // The step is to skip itself after 5 s. It is still there after 4 s and gone after 6.5 s in
    // all. The skip covers steps from 3 up, so step 2 is left to follow.
    Show(R"([{"seq": 3, "mission_id": "1", "skip_delay": 5, "mask": 1}, {"seq": 2, "mission_id": "1"}])", 4);
    EXPECT_EQ(ShownSeq(), 3);
    ASSERT_TRUE(View());
    Frames::RunFor(2.5);
    EXPECT_EQ(ShownSeq(), 2);
}

TEST_F(Guide, TheHintGoesToTheSideWithMoreRoomAndASubPanelBelowThePanel) {
    // The first target begins at 560, which leaves far more room on its left than on its right.
    // The second begins at 100, and there it is the other way round.
    const std::pair<Engine::Rect, const char*> cases[] = {{{560, 300, 120, 60}, "TextLeft"},
                                                          {{100, 300, 120, 60}, "TextRight"}};
    for (const auto& [place, box] : cases) {
        const auto target = Mark(place, "play");
        Show(R"([{"seq": 1, "guide_text": "Tap to play", "open_sub_panel": "Tip"}])");
        EXPECT_TRUE(Part(fmt::format("Panel/Spot/{}", box)).IsActiveSelf()) << box;
        EXPECT_EQ(Part(fmt::format("Panel/Spot/{}/Message/Text", box)).GetComponent<Engine::UiText>()->GetText(),
                  "Tap to play");
        // The guide has to hide between the rounds, so that the second one opens it anew and asks
        // for the sub-panel again. That is why two openings are expected below.
        target->GetSceneObject().SetActive(false);
        Frames::RunFor(1);
    }
    EXPECT_THAT(scripts->opened,
                ElementsAre("UI/Guide/SubPanel/Tip below GuideMediator", "UI/Guide/SubPanel/Tip below GuideMediator"));
}

TEST_F(Guide, AStepThatWaitsShowsItsSpotOnlyAfterItsDelay) {
    Mark({560, 300, 120, 60}, "play");
    // The panel opens before the delay is over, and only its spot is held back. At 1.5 s the delay
    // of 2 s still runs, and at 3 s it has passed.
    Show(R"([{"seq": 1, "guide_delay": 2}])");
    EXPECT_FALSE(Part("Panel/Spot").IsActiveSelf());
    Frames::RunFor(1.5);
    EXPECT_TRUE(Part("Panel/Spot").IsActiveSelf());
}

TEST_F(Guide, TheGuideHidesAtTheNextPollOrAtOnceAndShowsAfterAsManyEnables) {
    Mark({560, 300, 120, 60}, "play");
    Show(R"([{"seq": 1}])");
    // The calls to Disable are counted. The first leaves the guide on screen until a poll finds it
    // disabled, while the second in a row hides it at once. After two, one Enable is not enough
    // and a poll changes nothing. The second Enable brings the guide back at once.
    const std::pair<std::function<void()>, bool> cases[] = {
        {[&] { guide.Disable(); }, true},     {[] { Frames::RunFor(0.4); }, false}, {[&] { guide.Enable(); }, true},
        {[&] { guide.Disable(); }, true},     {[&] { guide.Disable(); }, false},    {[&] { guide.Enable(); }, false},
        {[] { Frames::RunFor(0.4); }, false}, {[&] { guide.Enable(); }, true},
    };
    for (const auto& [change, isShown] : cases) {
        change();
        EXPECT_EQ(View() != nullptr, isShown);
    }
}

TEST_F(Guide, AStoryIsToldOnceForEachStepAndNeverForAnEarlierOne) {
    const Ref<SceneObject> target = Share(&Add<UiImage>({560, 300, 120, 60})->GetSceneObject());
    // Shows a step directly, with no mission or sheet, so the search plays no part here.
    const auto ShowStep = [&](int seq) { guide.ShowGuide(target, "play", Data::Of({{"seq", seq}})); };
    // Step 2 is told once and not again when asked a second time. Step 1 is earlier than the one
    // already told and stays untold, while step 3 is later and is told. Clear forgets what was
    // told, so the story may be told again.
    const std::pair<std::function<void()>, bool> cases[] = {
        {[&] { ShowStep(2); }, true},   {[] {}, false}, {[&] { ShowStep(1); }, false}, {[&] { ShowStep(3); }, true},
        {[&] { guide.Clear(); }, true},
    };
    for (const auto& [change, isTold] : cases) {
        change();
        EXPECT_EQ(guide.ReadStory(9), isTold);
    }
    EXPECT_FALSE(guide.ReadStory(0));
}

TEST_F(Guide, AReturnStepPointsBackAtItsItemWhenNothingElseQualifies) {
    AddMission("1");
    // The only ordinary step fails its check, so the return step is what is left.
    SetGuideSheet(R"({"1": {"shop": [{"seq": 1, "check_lua_code": "no"}],
                            "back": [{"guide_return": true, "mask": 1}]}})");
    const auto item = Mark({560, 300, 120, 60}, "home", 5);
    // "back" is not the key of any item. It reaches this one as a sub key, so the guide has to
    // point at the item whose key is "home".
    item->bindSubKeys->push_back("back");
    Mark({100, 300, 120, 60}, "shop", 1);
    Frames::Step();
    guide.StartGuide();
    Frames::RunFor(3);
    ASSERT_TRUE(View());
    EXPECT_EQ(guide.currentTarget, Share(&item->GetSceneObject()));
    EXPECT_TRUE(Part("Panel/Spot/Mask").IsActiveSelf());
}

TEST_F(Guide, TheHighlightDimsAllButItsTargetInEnglish) {
    ShootHighlight("en", "Tap here to kick off");
}

TEST_F(Guide, TheHighlightDimsAllButItsTargetInArabic) {
    ShootHighlight("ar", "انقر هنا لبدء المباراة");
}

// Kept as -1, a step without a number never equalled itself, and each poll put its opening off again.
TEST_F(Guide, AStepWithoutANumberOpensItsPanel) {
    Mark({560, 300, 120, 60}, "play");
    Show(R"([{"mask": 1}])");
    EXPECT_TRUE(View());
}

TEST_F(Guide, AClosedGuideStaysClosedThoughItsOpeningWasStillToCome) {
    const Ref<SceneObject> target = Share(&Add<UiImage>({560, 300, 120, 60})->GetSceneObject());
    guide.ShowGuide(target, "play", Data::Of({{"seq", 1}}));
    // The panel is still to open at this point, so Close has to call off an opening that is under
    // way. The 1.5 s after it are as long as Show gives a guide to appear.
    Frames::RunFor(0.2);
    guide.Close();
    Frames::RunFor(1.5);
    EXPECT_FALSE(View());
}

}  // namespace
}  // namespace Tovarin::Qor::UI
