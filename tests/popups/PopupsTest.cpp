/*
 * Covers the confirm, toast, loading and progress popups, mostly by asking what is on screen after
 * a given time. The waits add up within a test, since each lookup first lets its seconds pass.
 */
#include <gmock/gmock.h>

#include "PopupStage.h"

namespace Tovarin::Qor {
namespace {

using Testing::Frames, Testing::Hands;

struct Popups : Testing::PopupStage {
    std::string MessageAfter(double seconds) const { return TextAfter(seconds, "Message"); }
};

TEST_F(Popups, AConfirmRunsOnlyTheActionsOfItsLatestShowing) {
    std::string story;
    // The button is captured by value, so each showing's actions carry its own name. A refusal
    // left over from the first round would add "BtnConfirm no" to the story.
    for (const std::string button : {"BtnConfirm", "BtnCancel"}) {
        popups.ShowConfirm(
            "Transfer", "Sell him?", [&, button] { story += button + " yes, "; },
            [&, button] { story += button + " no"; }, "Sell", "Keep");
        EXPECT_EQ(MessageAfter(1), "Sell him?");
        Hands::Tap(Require(PartAfter(0, button), button));
        EXPECT_EQ(MessageAfter(1), "nothing");
    }
    EXPECT_EQ(story, "BtnConfirm yes, BtnCancel no");
}

TEST_F(Popups, ASecondToastTakesTheFirstsPlaceAndItsOwnTime) {
    popups.ShowToast("Goal", {}, 2);
    EXPECT_EQ(MessageAfter(1.5), "Goal");
    popups.ShowToast("Offside", {}, 2);
    // By now 3 s have passed since the first toast, whose 2 s would have ended this one early had
    // they still counted.
    EXPECT_EQ(MessageAfter(1.5), "Offside");
    EXPECT_EQ(MessageAfter(1.5), "nothing");
}

TEST_F(Popups, ALoadingPopupWaitsForItsDelayAndBelongsToItsId) {
    popups.ShowLoading("Quick");
    EXPECT_FALSE(PartAfter(0.5, "ProgressBar"));
    // Closing during the delay must also cancel the opening, so nothing appears in the next 2 s.
    popups.CloseLoading();
    EXPECT_FALSE(PartAfter(2, "ProgressBar"));

    popups.ShowLoading("Slow", nullptr, false, 0, "login");
    // A close without an id leaves the popup opened as "login" alone.
    popups.CloseLoading();
    EXPECT_TRUE(PartAfter(1, "ProgressBar"));
    popups.CloseLoading("login");
    EXPECT_FALSE(PartAfter(1, "ProgressBar"));
}

TEST_F(Popups, AProgressPopupFollowsItsWorkAndClosesWithIt) {
    const auto work = Make<ProgressUnit>();
    const Ref<ProgressInfo> info = work->GetProgressInfo();
    info->maxValue = 8;
    info->value = 3;
    popups.ShowProgress("Unpacking", work);
    // 3 of 8 is 37.5%.
    EXPECT_EQ(Require(PartAfter(1, "Label"), "the label").RequireComponent<Engine::UiText>()->GetText(), "37.5%");

    // Reaching the maximum is enough to close the popup; nothing here closes it by hand.
    info->value = info->maxValue;
    EXPECT_FALSE(PartAfter(1, "ProgressBar"));
}

}  // namespace
}  // namespace Tovarin::Qor
