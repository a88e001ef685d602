/*
 * Covers the badges on feature entries, from the request to the scripts down to the pixels. An
 * enabled entry registers under its flag, and the manager collects flags and hands them to a
 * script function in batches of limited size while it polls. The scripts answer per flag with a
 * number, which the manager turns into a badge on the entry or its chosen target, taken from the
 * object pool. The script side is played by a recorder that can answer at once. The last tests
 * look at the entries alone: how they are counted, hidden and masked.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/graphics/UiImage.h"
#include "engine/ui/layout/LayoutElement.h"
#include "engine/ui/text/UiText.h"
#include "services/App.h"
#include "services/ScriptHost.h"
#include "support/Content.h"
#include "support/Frames.h"
#include "support/Near.h"
#include "support/OffscreenDisplay.h"
#include "support/QuietScripts.h"
#include "support/UiStage.h"
#include "widgets/badges/NotifyIcon.h"
#include "widgets/badges/NotifyIconManager.h"
#include "widgets/badges/UIFuncItem.h"
#include "widgets/buttons/ButtonEx.h"

namespace Tovarin::Qor::UI {
namespace {

using Engine::UiImage, Engine::UiRect, Engine::UiText;
using testing::ElementsAre, testing::IsEmpty, testing::SizeIs;
using Testing::Frames, Testing::Near;

// The function that gets the batches. The recorder takes a call to any other name as news about a
// single entry.
constexpr char NotifyFunction[] = "FuncModel.OnFuncItemNotify";

// Two badge shapes whose labels have different names, "Number" and "Word", so the label has to be
// found by its component and not by name.
const Testing::Content Templates = {
    {"UI/Common/NotifyIcon.template.json", R"({"components": {
        "UiRect": {"sizeDelta": [28, 28]}, "UiImage": {"color": "#e53935"}},
        "children": [{"name": "Number", "components": {
            "UiRect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
            "UiText": {"fontSize": 18, "alignment": "MiddleCenter", "color": "#ffffff"}}}]})"},
    {"UI/Common/NewIcon.template.json", R"({"components": {"UiRect": {"sizeDelta": [40, 20]}},
        "children": [{"name": "Word", "components": {"UiText": {"fontSize": 14}}}]})"},
};

/// The scripts' side of badges: it notes each batch, and answers each flag with `number`, unless that is empty.
struct Scripts final : Testing::QuietScripts {
    std::optional<Values> CallFunction(const std::string& moduleName, const std::string& funcName, bool needReturn,
                                       const Values& args) override {
        // Both kinds of call are expected without a module and without a wish for a result, so the
        // function name alone tells them apart.
        EXPECT_TRUE(moduleName.empty() && !needReturn) << funcName;
        if (funcName != NotifyFunction) {
            enabled.push_back(args.at(0).As<UIFuncItem>());
            return Values();
        }
        // The flags are copied, so the record stays as it was even if the list changes after the
        // call.
        batches.push_back(*args.at(0).As<List<std::string>>());
        // The answer comes while the manager is still inside its own call to the scripts, so
        // showing a badge must work in the middle of a batch.
        for (const std::string& flag : batches.back())
            if (!number.empty()) NotifyIconManager::Instance()->ShowNotifyIcon(flag, number, true);
        return Values();
    }

    std::vector<std::vector<std::string>> batches;
    std::vector<Ref<UIFuncItem>> enabled;
    std::string number;
};

struct Badges : testing::Test, Testing::UiStage {
    Badges() {
        // Set before a test adds its first entry, so that entries meet an application whose
        // managers are ready.
        App::managersInited = true;
        ScriptHost::Set(scripts);
    }

    ~Badges() override { ScriptHost::Set(nullptr); }

    /// An entry of a feature, on a plate at `place`, as a template would make it.
    Ref<UIFuncItem> AddEntry(const std::string& flag, const Engine::Rect& place = {100, 100, 200, 80}) const {
        const auto plate = Add<UiImage>(place);
        // The plate is switched off while the component is added, so the entry is first enabled
        // with its flag already set. Otherwise it would be enabled under an empty flag.
        plate->GetSceneObject().SetActive(false);
        auto entry = plate->GetSceneObject().AddComponent<UIFuncItem>();
        entry->flag = flag;
        plate->GetSceneObject().SetActive(true);
        return entry;
    }

    static Ref<SceneObject> BadgeOf(const Component& target) { return target.GetSceneObject().FindChild("NotifyIcon"); }

    // Tells three cases apart: "no badge", the plain text of a visible label, and "hidden "
    // followed by the text of a label that is switched off. The search covers inactive children,
    // or a hidden label would not be found at all.
    static std::string NumberOn(const Component& target) {
        const Ref<SceneObject> badge = BadgeOf(target);
        if (!badge) return "no badge";
        const auto label = badge->GetComponentInChildren<UiText>(SceneObject::Search::All);
        return label->GetSceneObject().IsActiveSelf() ? label->GetText() : "hidden " + label->GetText();
    }

    // Badges and masks that are put away lie somewhere under the pool's container.
    static bool IsParked(const SceneObject& object) {
        return object.IsWithin(GameObjectPool::Instance()->GetContainer());
    }

    const Testing::BuiltInContent content{Templates};
    const Ref<Scripts> scripts = Make<Scripts>();
    NotifyIconManager& manager = *NotifyIconManager::Instance();
};

TEST_F(Badges, AreAskedForInBatchesAndPollingStopsWhenNoneIsLeftOver) {
    struct Case {
        int entries, limit;
        std::vector<std::size_t> batches;
    };
    // Twelve entries by ten make batches of 10 and 2. Exactly ten make one batch with no empty one
    // after it, and a limit of 0 sends all twelve at once.
    const Case cases[] = {{12, 10, {10, 2}}, {10, 10, {10}}, {12, 0, {12}}, {3, 2, {2, 1}}};
    for (std::size_t number = 0; number < std::size(cases); ++number) {
        const auto& [entries, limit, batches] = cases[number];
        scripts->batches.clear();
        NotifyIconManager::checkCount = limit;
        std::vector<Ref<UIFuncItem>> added;
        added.reserve(static_cast<std::size_t>(entries));
        // The case number is part of the flag, so a flag left over from an earlier case could not
        // pass for one of this case.
        for (int i = 0; i < entries; ++i) added.push_back(AddEntry(fmt::format("Case{}.{}", number, i)));
        Frames::RunFor(1);

        std::vector<std::size_t> sizes;
        for (const auto& batch : scripts->batches) sizes.push_back(batch.size());
        EXPECT_EQ(sizes, batches) << entries << " entries by " << limit;
        // The flag was given as "Case0.0" and arrives as "case0.0", so entries are asked for in
        // lower case and in the order they were added.
        EXPECT_EQ(scripts->batches.front().front(), fmt::format("case{}.0", number));
        EXPECT_FALSE(manager.IsUpdating());
        // The entries go before the next case starts, and the frame after them lets that take
        // effect; otherwise they would add to its batches.
        for (const auto& entry : added) entry->GetSceneObject().Destroy();
        Frames::Step();
    }
}

TEST_F(Badges, ShowTheNumberThatTheScriptsAnswerAtTheTopRightCorner) {
    // The display has the size of the screen, so the positions read from the layout can be used
    // for the pixels too.
    const Testing::OffscreenDisplay display(Engine::Screen::GetSize());
    scripts->number = "7";
    // Blanks and capitals are part of the test: the flag is trimmed and lowered to "mail", and it
    // is this form that the scripts see.
    const auto entry = AddEntry("  Mail ");
    Frames::RunFor(0.1);

    EXPECT_EQ(entry->flag, "mail");
    EXPECT_THAT(scripts->batches, ElementsAre(ElementsAre("mail")));
    EXPECT_THAT(scripts->enabled, ElementsAre(entry));
    ASSERT_EQ(NumberOn(*entry), "7");
    const Engine::Rect badge = UiRect::Of(BadgeOf(*entry).get())->GetScreenBounds();
    // The plate reaches from (100, 100) to (300, 180). The badge is centred on that top right
    // corner, so its 28 by 28 square starts 14 back on each axis, at (286, 166).
    EXPECT_THAT(badge, Near(Engine::Rect{286, 166, 28, 28}));

    Testing::OffscreenDisplay::Keep("badge");
    // This point lies near the badge's top left corner, away from the number in the middle, and
    // the one below lies on the bare plate.
    EXPECT_THAT(Testing::OffscreenDisplay::ColorAt(289, 191), Near(*Engine::Color::Parse("#e53935"), 0.03f));
    EXPECT_THAT(Testing::OffscreenDisplay::ColorAt(250, 140), Near(Engine::Color{1, 1, 1, 1}, 0.03f));
}

TEST_F(Badges, ANumberOfNothingOrLessRemovesTheBadgeWhenWrittenPlainly) {
    const auto target = Add<UiImage>({100, 100, 200, 80});
    const Ref<SceneObject> object = Share(&target->GetSceneObject());
    // Only a plainly written number of zero or less removes the badge. "00", "-0" and " 0" are
    // treated as text and shown as they are, as is an empty string.
    for (const auto& [number, shown] : std::initializer_list<std::pair<const char*, const char*>>{
             {"0", "no badge"},
             {"-3", "no badge"},
             {"00", "00"},
             {"-0", "-0"},
             {" 0", " 0"},
             {"", ""},
             {"new", "new"},
             {"+5", "+5"},
         }) {
        // A badge with "12" comes first, so each row starts from the same state and a removal has
        // something to remove.
        NotifyIcon::Show(object, "12");
        NotifyIcon::Show(object, number);
        EXPECT_EQ(NumberOn(*target), shown) << '"' << number << '"';
        // The component goes together with its badge, so a target without a badge carries no trace
        // of one.
        EXPECT_EQ(object->GetComponent<NotifyIcon>() != nullptr, std::string(shown) != "no badge") << number;
    }
    // With false the badge stays but its label is switched off and emptied, so the "3" appears
    // nowhere.
    NotifyIcon::Show(object, "3", false);
    EXPECT_EQ(NumberOn(*target), "hidden ");
    const Ref<SceneObject> badge = BadgeOf(*target);
    NotifyIcon::Remove(object);
    EXPECT_FALSE(object->GetComponent<NotifyIcon>());
    EXPECT_TRUE(IsParked(*badge));
}

TEST_F(Badges, KeepTheirPlaceForTheSameTemplateAndGiveWayToAnother) {
    const auto target = Add<UiImage>({100, 100, 200, 80});
    const Ref<SceneObject> object = Share(&target->GetSceneObject());
    NotifyIcon::Show(object, "1");
    const Ref<SceneObject> dot = BadgeOf(*target);
    // The corner moves from (100, 40) to (200, 200), measured from the centre. The existing badge
    // keeps its old place, because one of the same template only gets a new number.
    target->GetUiRect().SetSize({400, 400});
    NotifyIcon::Show(object, "2");
    EXPECT_EQ(BadgeOf(*target), dot);
    EXPECT_THAT(Vector2(dot->GetTransform().GetLocalPosition()), Near(Vector2(100, 40)));
    EXPECT_EQ(NumberOn(*target), "2");

    NotifyIcon::Show(object, "new", true, "UI/Common/NewIcon");
    const Ref<SceneObject> word = BadgeOf(*target);
    EXPECT_NE(word, dot);
    EXPECT_TRUE(IsParked(*dot));
    EXPECT_EQ(NumberOn(*target), "new");
    // Another template means a new badge, which is placed afresh and so lands on the corner of the
    // grown target.
    EXPECT_THAT(Vector2(word->GetTransform().GetLocalPosition()), Near(Vector2(200, 200)));

    NotifyIcon::Show(object, "4");
    EXPECT_EQ(BadgeOf(*target), dot) << "the pooled dot comes back";
    EXPECT_TRUE(IsParked(*word));
}

TEST_F(Badges, AreNotShownByAComponentAddedToAnInactiveTargetUntilAskedAgain) {
    const auto target = Add<UiImage>({100, 100, 200, 80});
    const Ref<SceneObject> object = Share(&target->GetSceneObject());
    object->SetActive(false);
    // The component is added although the target is inactive, but the number does not appear when
    // the target becomes active; it takes the second call to show it.
    NotifyIcon::Show(object, "5");
    object->SetActive(true);
    EXPECT_TRUE(object->GetComponent<NotifyIcon>());
    EXPECT_EQ(NumberOn(*target), "no badge");
    NotifyIcon::Show(object, "5");
    EXPECT_EQ(NumberOn(*target), "5");
}

TEST_F(Badges, TheLastFlagToGoStopsPollingAndLeftoverMarksWaitForTheNext) {
    // With one flag per batch, "second" is still waiting after the first frame, which is why
    // polling goes on.
    NotifyIconManager::checkCount = 1;
    const auto first = AddEntry("first"), second = AddEntry("second");
    Frames::Step();
    EXPECT_THAT(scripts->batches, ElementsAre(ElementsAre("first")));
    EXPECT_TRUE(manager.IsUpdating());

    // Both entries go while one flag is still waiting. Polling stops at once, before another
    // frame, and the second of frames that follows brings no batch.
    for (const auto& entry : {first, second}) entry->GetSceneObject().SetActive(false);
    EXPECT_FALSE(manager.IsUpdating());
    Frames::RunFor(1);
    EXPECT_THAT(scripts->batches, SizeIs(1));

    // "second" comes back and is asked for with the next frame, alone: "first" was asked for
    // before and is still off.
    second->GetSceneObject().SetActive(true);
    Frames::Step();
    EXPECT_THAT(scripts->batches, ElementsAre(ElementsAre("first"), ElementsAre("second")));
}

TEST_F(Badges, AreAllAskedForAgainAtOnceAndNoMoreOnceStopped) {
    // The returned references are not kept; the objects stay alive through the scene they were
    // added to.
    for (const char* flag : {"mail", "shop", "arena"}) AddEntry(flag);
    Frames::RunFor(1);
    ASSERT_THAT(scripts->batches, ElementsAre(ElementsAre("mail", "shop", "arena")));

    scripts->batches.clear();
    // All three were answered before, so nothing is waiting until this call marks every flag
    // again.
    manager.CheckAll();
    EXPECT_TRUE(manager.IsUpdating());
    Frames::RunFor(1);
    EXPECT_THAT(scripts->batches, ElementsAre(ElementsAre("mail", "shop", "arena")));

    scripts->batches.clear();
    manager.CheckAll();
    // Stopping before a frame has run drops the batch that CheckAll had just prepared.
    manager.StopCheck();
    EXPECT_FALSE(manager.IsUpdating());
    Frames::RunFor(1);
    EXPECT_THAT(scripts->batches, IsEmpty());
}

TEST_F(Badges, PollOnUntilThereIsALuaHost) {
    // Without a host the flags cannot be delivered, so they are kept and polling goes on instead
    // of counting them as asked.
    ScriptHost::Set(nullptr);
    AddEntry("mail");
    Frames::RunFor(1);
    EXPECT_TRUE(manager.IsUpdating());

    ScriptHost::Set(scripts);
    // One interval and a little more is enough for the next poll, which finds the host and
    // delivers the waiting flag.
    Frames::RunFor(NotifyIconManager::checkInterval + 0.1);
    EXPECT_THAT(scripts->batches, ElementsAre(ElementsAre("mail")));
    EXPECT_FALSE(manager.IsUpdating());
}

TEST_F(Badges, GoOnTheEntrysTargetAndNotOnEntriesThatTakeNoBadges) {
    // Both entries share the flag, so a single call reaches both and only their own settings
    // decide who gets a badge.
    const auto entry = AddEntry("shop"), quiet = AddEntry("shop", {400, 100, 200, 80});
    const auto target = Add<UiImage>({500, 400, 50, 50});
    entry->notifyIconTarget = Share(&target->GetSceneObject());
    quiet->notifyIconEnabled = false;
    // The flag is given in capitals to show that it is matched regardless of case.
    manager.ShowNotifyIcon("SHOP", "9", true);
    EXPECT_EQ(NumberOn(*target), "9");
    EXPECT_EQ(NumberOn(*entry), "no badge");
    EXPECT_EQ(NumberOn(*quiet), "no badge");
}

TEST(UIFuncItem, CountsItsShownEntriesByKey) {
    const Testing::UiStage stage;
    const auto add = [&] {
        const Ref<UiImage> image = stage.Add<UiImage>({});
        SceneObject& object = image->GetSceneObject();
        // Switched off while the flag is set, so the entry registers under " Arena" and not under
        // an empty key.
        object.SetActive(false);
        auto entry = object.AddComponent<UIFuncItem>();
        entry->flag = " Arena";
        object.SetActive(true);
        Frames::Step();
        return entry;
    };
    const auto first = add();
    EXPECT_EQ(UIFuncItem::CountActived("arena"), 1);
    EXPECT_TRUE(UIFuncItem::IsActived("ARENA "));
    // The count follows the calls: showing an entry that is shown already takes it from 1 to 2,
    // and hiding it brings it back to 1.
    first->SetActive(true);
    EXPECT_EQ(UIFuncItem::CountActived("arena"), 2);
    first->SetActive(false);
    EXPECT_EQ(UIFuncItem::CountActived("arena"), 1);

    const auto second = add();
    EXPECT_EQ(UIFuncItem::CountActived("arena"), 2);
    EXPECT_EQ(UIFuncItem::GetItem("arena"), first);
    first->GetSceneObject().SetActive(false);
    // The first entry is taken away three times, twice by switching it off and once by hand, yet
    // the count falls only from 2 to 1.
    first->GetSceneObject().SetActive(false);
    UIFuncItem::RemoveItem(first);
    EXPECT_EQ(UIFuncItem::CountActived("arena"), 1) << "an entry that is gone takes nothing more";
    EXPECT_THAT(*UIFuncItem::GetList("arena"), ElementsAre(second));

    second->GetSceneObject().SetActive(false);
    EXPECT_FALSE(UIFuncItem::IsActived("arena"));
    EXPECT_THAT(UIFuncItem::GetAllActivedFlags(), IsEmpty());
    // Once its last entry has gone a key still has a list, only an empty one, so it can be read
    // without a check for null.
    EXPECT_THAT(*UIFuncItem::GetList("arena"), IsEmpty());
}

TEST(UIFuncItem, HidesWithoutDeactivatingAndAForcedCallPinsIt) {
    const Testing::UiStage stage;
    // Only the image is added by hand; the group and the layout element come with the entry.
    const auto entry = stage.Add<UiImage>({})->GetSceneObject().AddComponent<UIFuncItem>();
    const auto group = entry->GetComponent<Engine::CanvasGroup>();
    const auto element = entry->GetComponent<Engine::LayoutElement>();
    ASSERT_TRUE(group && element);

    // An entry counts as shown only if its own flag, its opacity and its reaction to touches all
    // agree.
    const auto shows = [&] { return entry->GetIsActived() && group->GetAlpha() == 1 && group->BlocksRayCasts(); };
    // The second argument forces the state and pins it, so the plain call that follows changes
    // nothing. Only another forced call can.
    entry->SetActive(true, true);
    entry->SetActive(false);
    EXPECT_TRUE(shows());
    entry->SetActive(false, true);
    EXPECT_FALSE(entry->GetIsActived() || group->GetAlpha() > 0 || group->BlocksRayCasts());
    // A hidden entry leaves its place in the layout free, although its object stays active in the
    // scene.
    EXPECT_TRUE(element->IgnoresLayout());
    EXPECT_TRUE(entry->GetSceneObject().IsActiveInHierarchy());
    entry->SetActive(true);
    EXPECT_FALSE(shows());
}

TEST(UIFuncItem, KeepsOneMaskFromThePoolWhileEnabled) {
    const Testing::UiStage stage;
    const auto entry = stage.Add<UiImage>({10, 10, 120, 60})->GetSceneObject().AddComponent<UIFuncItem>();
    // There is no mask yet, so this has to pass without doing anything.
    entry->HideMask();
    const auto maskTemplate = Make<SceneObject>("Lock");
    maskTemplate->AddComponent<UiRect>();
    maskTemplate->AddComponent<ButtonEx>();
    entry->maskGameObject = maskTemplate;

    // The second call below must find this mask and keep it, or masks would pile up on the entry.
    entry->ShowMask();
    const Ref<SceneObject> mask = entry->mask;
    entry->ShowMask();
    EXPECT_EQ(entry->mask, mask);
    EXPECT_EQ(mask->GetName(), "FuncItemMask");
    EXPECT_EQ(mask->GetParent(), &entry->GetSceneObject());
    // The template has no size set, so the mask takes the 120 by 60 of its entry.
    EXPECT_THAT(UiRect::Of(mask.get())->GetSize(), Near(Vector2(120, 60)));
    EXPECT_EQ(entry->GetMaskButton(), mask->GetComponent<ButtonEx>());
    // Hiding only switches the mask off; it stays with the entry until that is disabled.
    entry->HideMask();
    EXPECT_FALSE(mask->IsActiveSelf());

    // Disabling the entry gives the mask back to the pool and clears the reference to it, so a
    // pooled object is not reached through an entry that no longer owns it.
    entry->GetSceneObject().SetActive(false);
    EXPECT_TRUE(mask->IsWithin(GameObjectPool::Instance()->GetContainer()));
    EXPECT_FALSE(entry->mask || entry->GetMaskButton());
}

}  // namespace
}  // namespace Tovarin::Qor::UI
