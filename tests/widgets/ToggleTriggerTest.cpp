/*
 * Checks that a trigger beside a toggle announces the toggle's state by polling it, not at the
 * moment of a change. Listeners append "on " or "off " to a shared story, and Heard lets time
 * pass, then returns the story and empties it. Each expectation thus covers the time since the
 * last one.
 */
#include <gmock/gmock.h>

#include "engine/ui/controls/Toggle.h"
#include "engine/ui/graphics/UiImage.h"
#include "support/Frames.h"
#include "support/UiStage.h"
#include "ui/ViewMediator.h"
#include "widgets/buttons/ToggleEventTrigger.h"

namespace Tovarin::Qor::UI {
namespace {

using Engine::Toggle;
using Testing::Frames;

struct ToggleTrigger : testing::Test, Testing::UiStage {
    /// A toggle in `parent`, or on the canvas, that starts on or off.
    Ref<ToggleEventTrigger> AddTrigger(bool isOn, const Ref<Component>& parent = nullptr) {
        const auto toggle = Add<Engine::UiImage>({0, 0, 50, 50}, parent)->GetSceneObject().AddComponent<Toggle>();
        // Set before the trigger exists, so the trigger meets this as its first state and not as a
        // change.
        toggle->SetOn(isOn);
        auto trigger = toggle->GetSceneObject().AddComponent<ToggleEventTrigger>();
        trigger->onChecked->AddListener([this] { story += "on "; });
        trigger->onUnchecked->AddListener([this] { story += "off "; });
        return trigger;
    }

    /// What the polls of that many seconds announce.
    std::string Heard(double seconds) {
        Frames::RunFor(seconds);
        return std::exchange(story, {});
    }

    static Toggle& ToggleOf(const Ref<ToggleEventTrigger>& trigger) { return *trigger->GetComponent<Toggle>(); }

    std::string story;
};

TEST_F(ToggleTrigger, AnnouncesTheStateAPollAfterEachEnableAndAfterEachChange) {
    const auto trigger = AddTrigger(true);
    EXPECT_EQ(Heard(0.08), "");
    // Together with the 0.08 seconds above this makes 0.12, so the first poll falls between the
    // two.
    EXPECT_EQ(Heard(0.04), "on ");
    EXPECT_EQ(Heard(0.5), "");

    trigger->SetEnabled(false);
    // Switching the trigger off and on makes it announce the same state again, after a fresh wait.
    trigger->SetEnabled(true);
    EXPECT_EQ(Heard(0.08), "");
    EXPECT_EQ(Heard(0.04), "on ");

    ToggleOf(trigger).SetOn(false);
    EXPECT_EQ(Heard(0.12), "off ");
    ToggleOf(trigger).SetOn(true);
    // The toggle is back at "off", the state announced last, before a poll can see it on, so there
    // is nothing to tell.
    ToggleOf(trigger).SetOn(false);
    EXPECT_EQ(Heard(0.3), "");
}

TEST_F(ToggleTrigger, ASwitchWhileTheToggleIsLockedIsNeverAnnounced) {
    const auto trigger = AddTrigger(false);
    EXPECT_EQ(Heard(0.12), "off ");
    ToggleOf(trigger).SetInteractable(false);
    ToggleOf(trigger).SetOn(true);
    EXPECT_EQ(Heard(0.12), "");
    ToggleOf(trigger).SetInteractable(true);
    // Unlocking does not make up for the silence: the toggle is on, yet the last word heard
    // remains "off".
    EXPECT_EQ(Heard(0.3), "");
}

TEST_F(ToggleTrigger, InsideAViewItWaitsForTheViewsMediator) {
    const auto view = Add({0, 0, 100, 100})->GetSceneObject().AddComponent<ViewComponent>();
    const auto trigger = AddTrigger(true, view);
    // Half a second would be time enough for several polls, but the view has no mediator yet. Once
    // it has one, the waiting state is announced.
    EXPECT_EQ(Heard(0.5), "");
    view->SetMediator(Make<ViewMediator>("Panel", Share(&view->GetSceneObject()), ViewLayer::UIBase));
    EXPECT_EQ(Heard(0.12), "on ");
}

}  // namespace
}  // namespace Tovarin::Qor::UI
