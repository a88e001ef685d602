#include <gmock/gmock.h>

#include "engine/assets/BuiltInResources.h"
#include "engine/system/Application.h"
#include "engine/ui/text/UiText.h"
#include "popups/PopupManager.h"
#include "support/Hands.h"
#include "support/TempFolder.h"
#include "support/UiStage.h"

namespace Tovarin::Qor {
namespace {

using Testing::Frames, Testing::Hands;

/// With the sample game's templates.
struct Popups : testing::Test, Testing::UiStage {
    Popups() : UiStage({1280, 720}) {
        Engine::Application::SetPersistentFolder(folder.GetPath());
        Engine::BuiltInResources::Open(BRASCA_SAMPLE);
    }

    /// Null when it is not on screen by then.
    Ref<SceneObject> PartAfter(double seconds, std::string_view name) const {
        Frames::RunFor(seconds);
        for (const auto& rect : root->GetComponentsInChildren<Engine::UiRect>())
            if (rect->GetName() == name) return Share(&rect->GetSceneObject());
        return nullptr;
    }

    std::string MessageAfter(double seconds) const {
        const Ref<SceneObject> message = PartAfter(seconds, "Message");
        return message ? message->RequireComponent<Engine::UiText>()->GetText() : "nothing";
    }

    Testing::TempFolder folder;
    PopupManager& popups = *PopupManager::Instance();
};

TEST_F(Popups, AConfirmRunsOnlyTheActionsOfItsLatestShowing) {
    std::string story;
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
    EXPECT_EQ(MessageAfter(1.5), "Offside");
    EXPECT_EQ(MessageAfter(1.5), "nothing");
}

TEST_F(Popups, ALoadingPopupWaitsForItsDelayAndBelongsToItsId) {
    popups.ShowLoading("Quick");
    EXPECT_FALSE(PartAfter(0.5, "ProgressBar"));
    popups.CloseLoading();
    EXPECT_FALSE(PartAfter(2, "ProgressBar"));

    popups.ShowLoading("Slow", nullptr, false, 0, "login");
    popups.CloseLoading();
    EXPECT_TRUE(PartAfter(1, "ProgressBar"));
    popups.CloseLoading("login");
    EXPECT_FALSE(PartAfter(1, "ProgressBar"));
}

TEST_F(Popups, AProgressPopupFollowsItsWorkAndClosesWithIt) {
    const auto work = Make<ProgressUnit>();
    ProgressInfo& info = *work->GetProgressInfo();
    info.maxValue = 8;
    info.value = 3;
    popups.ShowProgress("Unpacking", work);
    EXPECT_EQ(Require(PartAfter(1, "Label"), "the label").RequireComponent<Engine::UiText>()->GetText(), "37.5%");

    info.value = info.maxValue;
    EXPECT_FALSE(PartAfter(1, "ProgressBar"));
}

}  // namespace
}  // namespace Tovarin::Qor
