/*
 * Checks buttons, event triggers and the canvas scaler on a stage. Widget tests register actions
 * that each add a word to a shared story, press the plate through simulated hands and compare the
 * words, which shows both what was called and in which order. The scaler tests build a stage for
 * each screen size, run one frame and read the reference resolution that results.
 */
#include <gmock/gmock.h>

#include <functional>

#include "engine/core/Time.h"
#include "engine/ui/canvas/CanvasScaler.h"
#include "engine/ui/events/RayCaster.h"
#include "engine/ui/graphics/UiImage.h"
#include "engine/ui/text/UiText.h"
#include "support/Hands.h"
#include "support/Near.h"
#include "support/UiStage.h"
#include "widgets/EventUtils.h"
#include "widgets/UICanvasScaler.h"

namespace Tovarin::Qor::UI {
namespace {

using Engine::EventKind, Engine::UiImage, Engine::UiText;
using Testing::Frames, Testing::Hands;

constexpr Vector2 Inside{50, 50};

struct Widgets : testing::Test, Testing::UiStage {
    // The simulated touches reach the plate through this ray caster.
    Widgets() { root->AddComponent<Engine::RayCaster>(); }

    Action Noting(const std::string& word) {
        return [this, word] { story += word + " "; };
    }

    Ref<ButtonEx> AddButton() {
        auto button = plate->GetSceneObject().AddComponent<ButtonEx>();
        EventUtils::AddListener(button, EventKind::PointerDown, Noting("down"));
        EventUtils::AddListener(button, EventKind::PointerUp, Noting("up"));
        EventUtils::AddLongClick(*button, Noting("long"));
        EventUtils::AddClick(button, Noting("click"));
        return button;
    }

    // Presses, runs `meanwhile` with the finger still down, waits and lets go, then returns the
    // story and empties it for the next call. The default is an empty Action, and calling one does
    // nothing, where an empty std::function would throw.
    std::string Hold(double seconds, const Action& meanwhile = {}) {
        Hands::Touch(Inside);
        meanwhile();
        Frames::RunFor(seconds);
        Hands::Lift(Inside);
        return std::exchange(story, {});
    }

    const Ref<UiImage> plate = Add<UiImage>({0, 0, 100, 100});
    std::string story;
};

TEST_F(Widgets, AButtonClicksLongOnceInGameTimeAndStillClicks) {
    AddButton();
    EXPECT_EQ(Hold(0.3), "down up click ");
    // Two seconds give one long click, not several, and letting go still clicks.
    EXPECT_EQ(Hold(2), "down long up click ");
    Engine::Time::SetScale(0);
    // The long click is timed in game time, which stands still here, so the same hold stays an
    // ordinary click.
    EXPECT_EQ(Hold(2), "down up click ");

    Hands::Click(Inside, Engine::MouseButton::Secondary);
    Hands::Press(Engine::KeyCode::Enter);
    // The secondary button and the Enter key together give a single click, and neither adds a
    // "down" or an "up".
    EXPECT_EQ(story, "click ");
}

TEST_F(Widgets, ALockedButtonOnlyFinishesItsLongClickAndNoticesThePointer) {
    const auto button = AddButton();
    // Locked after the press: the long click under way still comes, but letting go brings neither
    // "up" nor "click".
    EXPECT_EQ(Hold(1, [&] { button->SetInteractable(false); }), "down long ");

    EventUtils::AddListener(button, EventKind::PointerEnter, Noting("enter"));
    EventUtils::AddListener(button, EventKind::PointerExit, Noting("exit"));
    // A press that starts on a locked button gives no "down" and no long click, though a second
    // was enough for one above.
    EXPECT_EQ(Hold(1), "enter exit ");
}

TEST_F(Widgets, AButtonMayHideItselfWhenPressed) {
    const auto button = AddButton();
    // Added after the listener that notes "down", so the word is in the story before the plate
    // disappears. No long click, "up" or click may follow, and the button must not go on counting
    // as pressed.
    button->onPointerDown->AddListener([&] { plate->GetSceneObject().SetActive(false); });
    EXPECT_EQ(Hold(1), "down ");
    EXPECT_FALSE(button->IsDown());
}

TEST_F(Widgets, AButtonsLabelIsTheChildTextOrElseTheFirst) {
    const auto button = AddButton();
    // Without a text among its children the button has no label, which is told apart from an empty
    // one.
    EXPECT_EQ(button->GetText(), std::nullopt);
    Add<UiText>({}, plate)->SetText("first");
    const auto second = Add<UiText>({}, plate);
    EXPECT_EQ(button->GetText(), "first");
    // The name "Text" takes precedence over the order of the children, so the label moves from the
    // first text to this one.
    second->SetName("Text");
    button->SetText("named");
    EXPECT_EQ(second->GetText(), "named");
}

TEST_F(Widgets, ATriggersActionsAreRemovedOneByOneOrByKind) {
    const auto trigger = plate->GetSceneObject().AddComponent<Engine::EventTrigger>();
    const Action twice = Noting("twice");
    EventUtils::AddListener(trigger, EventKind::PointerDown, Noting("down"));
    // The same action is added twice on purpose: it is then called twice, and one removal takes
    // both away.
    for (const Action& action : {twice, twice, Noting("once")}) EventUtils::AddClick(trigger, action);
    EXPECT_EQ(Hold(0), "down twice twice once ");
    EventUtils::RemoveListener(trigger, EventKind::PointerClick, twice);
    EXPECT_EQ(Hold(0), "down once ");
    // Given no action, this removes every click action of the trigger and leaves those for other
    // kinds, so "down" is still heard.
    EventUtils::RemoveClick(trigger);
    EXPECT_EQ(Hold(0), "down ");
}

// A script may set a widget's event to nil. Adding to it then says so, and removing from it has nothing to do.
TEST_F(Widgets, AnEventTakenAwayRefusesActionsAndHasNoneToRemove) {
    const auto button = AddButton();
    const auto item = plate->GetSceneObject().AddComponent<DraggableItem>();
    const auto target = plate->GetSceneObject().AddComponent<DroppableItem>();
    // The button's onPointerUp is left alone, which is why the hold at the end of the test still
    // gives "up ".
    button->onClick = button->onLongClick = button->onPointerDown = nullptr;
    item->onDrag = nullptr;
    target->onDrop = nullptr;
    const Action action = Noting("lost");

    // Each operation is paired with the part of the message that must name the widget and its
    // event. They are wrapped in functions because the matcher has to make the call itself to
    // catch what it throws.
    const std::pair<const char*, std::function<void()>> refused[] = {
        {"the button's onClick", [&] { EventUtils::AddClick(button, action); }},
        {"the button's onClick", [&] { EventUtils::SetClick(button, action); }},
        {"the button's onPointerDown", [&] { EventUtils::AddListener(button, EventKind::PointerDown, action); }},
        {"the button's onLongClick", [&] { EventUtils::AddLongClick(*button, action); }},
        {"the draggable item's onDrag", [&] { EventUtils::AddListener(item, EventKind::Drag, action); }},
        {"the droppable item's onDrop",
         [&] { EventUtils::AddDroppableItemListener(*target, EventKind::Drop, action); }},
    };
    for (const auto& [what, operation] : refused)
        EXPECT_THAT(operation, testing::ThrowsMessage<Engine::Error>(testing::HasSubstr(what))) << what;

    EventUtils::RemoveClick(button);
    EventUtils::RemoveLongClick(*button);
    EventUtils::RemoveListener(button, EventKind::PointerDown, action);
    EventUtils::RemoveAllListeners(item, EventKind::Drag);
    EventUtils::RemoveDroppableItemListener(*target, EventKind::Drop, action);
    // Asking for an event that was taken away gives null instead of an error.
    EXPECT_EQ(EventUtils::DetectButtonEvent(*button, EventKind::PointerClick), nullptr);
    // A kind that the widget has no event for is still passed over.
    EventUtils::AddListener(button, EventKind::Drag, action);
    EXPECT_EQ(Hold(0), "up ");
}

// Between the two limits the reference stays as it is. A wider screen stretches the width by its
// shape over the upper limit: 3000x1000 has shape 3, so 1200 * 3 / 2 = 1800. A narrower one
// stretches the height by the lower limit over its shape: 1000x1000 has shape 1, so 600 * 1.5 / 1
// = 900.
TEST(UICanvasScaler, WidensOrHeightensTheReferenceBeyondItsRangeOfShapes) {
    const std::pair<Engine::PixelSize, Vector2> cases[] = {
        {{1600, 1000}, {1200, 600}},
        {{3000, 1000}, {1800, 600}},
        {{1000, 1000}, {1200, 900}},
    };
    for (const auto& [screen, reference] : cases) {
        const Testing::UiStage stage(screen);
        const auto scaler = stage.root->AddComponent<Engine::CanvasScaler>();
        scaler->mode = Engine::CanvasScaler::Mode::ScaleWithScreenSize;
        scaler->referenceResolution = {1200, 600};
        const auto fitter = stage.root->AddComponent<UICanvasScaler>();
        // Set before the frame runs, since that is when the reference is worked out.
        fitter->minAspectRatio = 1.5f;
        fitter->maxAspectRatio = 2;
        Frames::Step();
        EXPECT_THAT(scaler->referenceResolution, Testing::Near(reference)) << screen.x << "x" << screen.y;
    }
}

// The expected values follow from default limits of about 1.3333 and 1.7777. At 1920x1080 the
// shape is slightly above the upper one, so 1280 grows to 1280.056. At 1536x2048 the shape is
// 0.75, and 720 * 1.3333 / 0.75 = 1279.968. With a constant pixel size even these shapes change
// nothing.
TEST(UICanvasScaler, KeepsABandJustShortOfFourThirdsToSixteenNinthsAndLeavesAnotherModeAlone) {
    using Mode = Engine::CanvasScaler::Mode;
    struct Case {
        Engine::PixelSize screen;
        Mode mode;
        Vector2 reference;
    };
    for (const auto& [screen, mode, reference] : {
             Case{{2340, 1080}, Mode::ScaleWithScreenSize, {1560.068f, 720}},
             {{1920, 1080}, Mode::ScaleWithScreenSize, {1280.056f, 720}},
             {{1024, 768}, Mode::ScaleWithScreenSize, {1280, 720}},
             {{1536, 2048}, Mode::ScaleWithScreenSize, {1280, 1279.968f}},
             {{2340, 1080}, Mode::ConstantPixelSize, {1280, 720}},
             {{1536, 2048}, Mode::ConstantPixelSize, {1280, 720}},
         }) {
        const Testing::UiStage stage(screen);
        const auto scaler = stage.root->AddComponent<Engine::CanvasScaler>();
        scaler->mode = mode;
        scaler->referenceResolution = {1280, 720};
        // Its limits are not set here, so the defaults are what is tested.
        stage.root->AddComponent<UICanvasScaler>();
        Frames::Step();
        EXPECT_THAT(scaler->referenceResolution, Testing::Near(reference)) << screen.x << "x" << screen.y;
    }
}

}  // namespace
}  // namespace Tovarin::Qor::UI
