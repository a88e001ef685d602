/*
 * Shows alerts, toasts, masks and tips through the popup manager and reads the result from the
 * screen. Popups open and close over some frames, so the helpers let time pass before they look.
 * Where order matters, the caller's action records whether its popup was still open when it ran.
 * Tips differ from the rest: they are labels that come from an object pool and return to it, so
 * their case looks into the pool too.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include <map>
#include <set>

#include "PopupStage.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "framework/pools/GameObjectPool.h"
#include "popups/AlertMediator.h"
#include "popups/MaskMediator.h"
#include "popups/ToastMediator.h"
#include "ui/UIManager.h"

namespace Tovarin::Qor {
namespace {

using testing::ElementsAre;
using Testing::Frames, Testing::Hands;

struct Messages : Testing::PopupStage {
    template <class Popup>
    static Ref<Popup> Find() {
        return As<Popup>(UIManager::Instance()->GetMediator(Popup::Name));
    }

    template <class Popup>
    static bool IsOpen() {
        const auto popup = Find<Popup>();
        // All three conditions are needed: the mediator can outlive its view, and a view can exist
        // while it is not in the state Show.
        return popup && popup->GetViewObject() && popup->GetState() == ViewState::Show;
    }

    /// The part of that name on screen after a second.
    SceneObject& Button(const char* name) const { return Require(PartAfter(1, name), name); }
};

TEST_F(Messages, AnAlertShowsItsTextsAndLabelsItsButtonInTheLanguageUnlessGivenALabel) {
    Speak("en");
    for (const auto& [closeText, label] : {std::pair{"", "OK"}, {"Fine", "Fine"}}) {
        popups.ShowAlert("Transfer", "He has signed.", {}, closeText);
        EXPECT_EQ(TextAfter(1, "Title"), "Transfer");
        EXPECT_EQ(TextAfter(0, "Message"), "He has signed.");
        EXPECT_EQ(TextAfter(0, "BtnConfirm"), label);
        // The alert must be gone before the next round, or its texts would be read again there.
        popups.CloseAlert();
        EXPECT_EQ(TextAfter(0.5, "Message"), "nothing");
    }
}

TEST_F(Messages, EitherAlertButtonRunsTheCallersActionWhileTheAlertIsOpenAndThenClosesIt) {
    for (const char* button : {"BtnConfirm", "BtnClose"}) {
        std::vector<bool> wasOpen;
        // One entry of true proves two things: the action ran once for the tap, and the alert was
        // still open at that moment.
        popups.ShowAlert("Injury", "He is out for a week.", [&] { wasOpen.push_back(IsOpen<UI::AlertMediator>()); });
        Hands::Tap(Button(button));
        EXPECT_THAT(wasOpen, ElementsAre(true)) << button;
        EXPECT_EQ(TextAfter(0.5, "Message"), "nothing") << button;
    }
}

TEST_F(Messages, ATappedToastClosesAndThenRunsItsActionButOneWithoutAnActionStays) {
    std::vector<bool> wasOpen;
    // Here the order is the reverse of an alert's. The toast has closed by the time its action
    // runs, so false is noted.
    popups.ShowToast("An offer came in", [&] { wasOpen.push_back(IsOpen<UI::ToastMediator>()); });
    Hands::Tap(Button("Panel"));
    EXPECT_THAT(wasOpen, ElementsAre(false));
    EXPECT_EQ(TextAfter(0.5, "Message"), "nothing");

    popups.ShowToast("Training is over");
    Hands::Tap(Button("Panel"));
    EXPECT_EQ(TextAfter(0.5, "Message"), "Training is over");
    // The tap did not close this one, but it still goes by itself within the next 4 s.
    EXPECT_EQ(TextAfter(4, "Message"), "nothing");
}

TEST_F(Messages, AMaskClosesItselfInTimeAndOnlyAnUnseenOneClosesEarlierWhenAsked) {
    struct Case {
        std::string name;
        Action show;
        bool visible, isAskedToClose;
        // How long the mask must stay, in seconds. With 0 there is no check that it stays, only
        // that it is gone soon after.
        double lasts;
    };
    // The seen mask is asked to close and must ignore that: it is still open at 2.9 s and gone at
    // 3.1 s. The default one is open at 0.7 s and gone at 0.9 s. The unseen one goes within 0.2 s
    // of being asked.
    const Case cases[] = {
        {"by default", [&] { popups.ShowMask(); }, false, false, 0.8},
        {"seen", [&] { popups.ShowMask(3, true); }, true, true, 3},
        {"unseen", [&] { popups.ShowMask(3, false); }, false, true, 0},
    };
    const auto mask = [] { return Find<UI::MaskMediator>(); };
    for (const auto& [name, show, visible, isAskedToClose, lasts] : cases) {
        show();
        // The times below are measured from here, so the mask must be open and started first.
        ASSERT_TRUE(Frames::RunUntil([&] { return IsOpen<UI::MaskMediator>() && mask()->IsStarted(); }, 1)) << name;
        Frames::Step();
        const auto background = Require(PartAfter(0, "RectBg"), "the background").RequireComponent<Engine::UiImage>();
        EXPECT_EQ(background->GetColor(), Engine::Color::White.WithAlpha(visible ? 1 : 0)) << name;

        if (isAskedToClose) popups.CloseMask();
        if (lasts > 0) {
            Frames::RunFor(lasts - 0.1);
            EXPECT_TRUE(IsOpen<UI::MaskMediator>()) << name;
        }
        Frames::RunFor(0.2);
        // The mediator stays registered after closing, so it is the view that has to be gone.
        EXPECT_FALSE(mask()->GetViewObject()) << name;
    }
}

TEST_F(Messages, SevenTipsPushOutTheFirstStackTheRestUpwardsAndFadeBackIntoThePool) {
    const auto onScreen = [] {
        std::vector<Ref<SceneObject>> labels;
        const Ref<SceneObject> layer = ViewMediator::GetContainer(ViewLayer::Top);
        // Labels that are inactive do not count as on screen.
        for (const auto& child : layer->GetChildren())
            if (child->GetName() == "TipsLabel" && child->IsActiveInHierarchy()) labels.push_back(child);
        return labels;
    };
    const auto textOf = [](const SceneObject& label) {
        return label.GetComponentInChildren<Engine::UiText>()->GetText();
    };
    for (int tip = 1; tip <= 7; ++tip) popups.ShowTips(fmt::format("Tip {}", tip));
    Frames::RunFor(0.5);

    // Rows are keyed by height, so two labels at the same height would leave an entry out and fail
    // the comparison. The newest is at 0 and each older one 50 higher, which puts tip 2 at 5 * 50
    // = 250. Tip 1 would be the seventh row and has been pushed out.
    std::map<float, std::string> rows;
    for (const auto& label : onScreen()) rows[label->GetTransform().GetLocalPosition().y] = textOf(*label);
    EXPECT_EQ(rows, (std::map<float, std::string>{
                        {0, "Tip 7"}, {50, "Tip 6"}, {100, "Tip 5"}, {150, "Tip 4"}, {200, "Tip 3"}, {250, "Tip 2"}}));

    // After their two seconds they grow to 1.2 while they fade.
    Frames::RunFor(1.75);
    for (const auto& label : onScreen()) {
        const float scale = label->GetTransform().GetLocalScale().x;
        const float alpha = label->RequireComponent<Engine::CanvasGroup>()->GetAlpha();
        EXPECT_GT(alpha, 0) << textOf(*label);
        EXPECT_LT(alpha, 1) << textOf(*label);
        // Both run in step: at a scale of 1.1 the alpha is 0.1 / 0.2 = 0.5.
        EXPECT_NEAR(alpha, (1.2f - scale) / 0.2f, 0.01f) << textOf(*label);
    }
    Frames::RunFor(1);
    EXPECT_TRUE(onScreen().empty());
    // Objects are told apart by address. Seven different ones mean that each tip had its own label
    // and gave it back.
    std::set<const SceneObject*> pooled;
    for (const auto& object : GameObjectPool::Instance()->GetContainer().GetChildren())
        if (object->GetName() == "TipsLabel") pooled.insert(object.get());
    EXPECT_EQ(pooled.size(), 7u) << "the one pushed out went back too";

    popups.ShowTips("Tip 8");
    Frames::Step();
    ASSERT_EQ(onScreen().size(), 1u);
    // The eighth tip must take a label from the pool and not make a new one, and the old text must
    // be replaced.
    EXPECT_TRUE(pooled.contains(onScreen().front().get()));
    EXPECT_EQ(textOf(*onScreen().front()), "Tip 8");
}

}  // namespace
}  // namespace Tovarin::Qor
