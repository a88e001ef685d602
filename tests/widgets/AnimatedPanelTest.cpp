/*
 * Checks how a panel's animations and its states drive each other. In one direction a change of
 * state sets the trigger of the same name on an animation controller, after a delay of its own. In
 * the other, an event in the closing clip tells the panel that it may finish closing. The first
 * test runs the whole round through the manager with a fading template; the second watches the
 * triggers alone on a bare controller. Both depend on exact frame times, so the delays and waits
 * belong together.
 */
#include <gmock/gmock.h>

#include "engine/animation/controllers/AnimationController.h"
#include "engine/animation/controllers/StateMachine.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "support/Content.h"
#include "support/Frames.h"
#include "support/UiStage.h"
#include "ui/UIManager.h"
#include "ui/ViewMediator.h"
#include "widgets/AnimatorParam.h"

namespace Halvane {
namespace {

using Testing::Frames;

// The Show clip has one key that puts alpha at 1. The Close clip takes alpha from 1 to 0 over one
// second and calls ApplyState at its end, which completes the close. hideDelay holds the Close
// trigger back by half a second before any of this starts.
constexpr char Fading[] = R"({"components": {
    "UiRect": {}, "CanvasGroup": {}, "AnimatorParam": {"hideDelay": 0.5},
    "AnimationController": {"stateMachine": {
        "parameters": [{"name": "Show"}, {"name": "Close"}],
        "states": [
            {"name": "Show", "clip": {
                "curves": [{"component": "CanvasGroup", "field": "alpha", "times": [0], "values": [1]}]}},
            {"name": "Close", "clip": {
                "curves": [{"component": "CanvasGroup", "field": "alpha", "times": [0, 1], "values": [1, 0]}],
                "events": [{"time": 1, "method": "ApplyState"}]}}],
        "transitions": [{"to": "Show", "conditions": [{"parameter": "Show"}]},
                        {"to": "Close", "conditions": [{"parameter": "Close"}]}]}}}})";

struct Panel : ViewMediator {
    Panel(std::string name, std::string asset) : ViewMediator(std::move(name), std::move(asset), ViewLayer::UIBase) {}
};

TEST(AnimatedPanel, ClosesWhenItsClipSaysSoAndOpensWholeAgain) {
    const Testing::UiStage stage;
    const Testing::BuiltInContent templates(Testing::Content{{"Built-In/Fading.template.json", Fading}});
    UIManager& panels = *UIManager::Instance();
    // The second round opens the panel after it has faded to nothing, so alpha must be brought
    // back to 1.
    for (int round = 0; round < 2; ++round) {
        const std::string name = panels.Open<Panel>(false, "Built-In/Fading");
        Frames::RunFor(0.5);
        const auto group = Require(panels.GetMediator(name)->GetViewObject(), name).GetComponent<Engine::CanvasGroup>();
        EXPECT_EQ(group->GetAlpha(), 1);

        bool isClosed = false;
        panels.Close(name, true, {}, [&] { isClosed = true; });
        Frames::RunFor(1);
        // One second after the call, half went on the delay and half on the clip, so alpha stands
        // near 0.5. The clip ends at 1.5 seconds, which the further 0.7 passes.
        EXPECT_NEAR(group->GetAlpha(), 0.5, 0.1);
        EXPECT_FALSE(isClosed);
        Frames::RunFor(0.7);
        EXPECT_TRUE(isClosed);
        EXPECT_FALSE(group->IsActiveAndEnabled());
    }
}

TEST(AnimatedPanel, APartSetsTheTriggerOfEachStateAfterItsOwnDelay) {
    const auto object = SceneObject::Create("part");
    const auto controller = object->AddComponent<Engine::AnimationController>();
    const auto machine = Make<Engine::StateMachine>();
    machine->parameters = {{"Show"}, {"Hide"}, {"Close"}};
    // A lone state without transitions never uses up a trigger, so each stays set until the test
    // reads it.
    machine->states = {{.name = "Idle"}};
    // The fields were filled by hand, so the machine has to be told before the controller takes
    // it.
    machine->OnFieldsChanged();
    controller->SetStateMachine(machine);
    const auto part = object->AddComponent<Tovarin::Qor::UI::AnimatorParam>();
    // Reading also resets all three, so each call lists only the triggers set since the one
    // before.
    const auto triggers = [&] {
        std::string set;
        for (const char* name : {"Show", "Hide", "Close"})
            if (controller->GetParameter(name) != 0) set += name;
        for (const char* name : {"Show", "Hide", "Close"}) controller->ResetTrigger(name);
        return set;
    };

    part->SetState(ViewState::Show);
    EXPECT_EQ(triggers(), "Show");

    part->showDelay = 0.3f;
    part->hideDelay = 0.5f;
    part->SetState(ViewState::Show);
    // Both states wait side by side, and the later one does not cancel the earlier. At 0.2 seconds
    // nothing is set, by 0.4 Show has come at 0.3, and by 0.6 Close has come at 0.5. Close uses
    // hideDelay, as Hide does.
    part->SetState(ViewState::Close);
    Frames::RunFor(0.2);
    EXPECT_EQ(triggers(), "");
    Frames::RunFor(0.2);
    EXPECT_EQ(triggers(), "Show");
    Frames::RunFor(0.2);
    EXPECT_EQ(triggers(), "Close");

    // Without autoPlay Show sets no trigger, while Hide still does after its half second.
    part->autoPlay = false;
    part->SetState(ViewState::Show);
    part->SetState(ViewState::Hide);
    Frames::RunFor(0.6);
    EXPECT_EQ(triggers(), "Hide");

    // A state set while the object is inactive is lost: even with no delay, nothing is set then or
    // when the object becomes active again.
    object->SetActive(false);
    part->hideDelay = 0;
    part->SetState(ViewState::Hide);
    object->SetActive(true);
    EXPECT_EQ(triggers(), "");
}

}  // namespace
}  // namespace Halvane
