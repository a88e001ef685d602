/*
 * Drives each control through simulated touches, mouse moves and keys, then checks its value, its
 * look and the events it raised. The base fixture puts a ray caster on the root, without which
 * pointers would not find the controls, and Record gathers an event's values so that a test can
 * compare the whole sequence at the end. Scrolling and Typing extend it with a ready view and a
 * focused field. Many expectations depend on the steps before them, so the order of the gestures
 * within a test matters.
 */
#include <gmock/gmock.h>

#include "engine/animation/tweens/Tweens.h"
#include "engine/system/input/Clipboard.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Dropdown.h"
#include "engine/ui/controls/InputField.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/controls/TextMarks.h"
#include "engine/ui/controls/Toggle.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/events/RayCaster.h"
#include "engine/ui/graphics/UiImage.h"
#include "engine/ui/text/UiText.h"
#include "support/Hands.h"
#include "support/Near.h"
#include "support/UiStage.h"

namespace Engine {
namespace {

using namespace testing;
using Testing::Frames;
using Testing::Hands;
using Testing::Near;

class Controls : public Test, public Testing::UiStage {
protected:
    Controls() { root->AddComponent<RayCaster>(); }

    template <class T>
    Ref<T> AddControl(Rect place, const Ref<Component>& parent = nullptr) {
        // The image comes first, which gives the control something on its own object for pointers
        // to hit and for tints and sprites to show on.
        return Add<UiImage>(place, parent)->GetSceneObject().AddComponent<T>();
    }

    template <class T>
    static Ref<std::vector<T>> Record(EngineEvent<T>& event) {
        // The listener holds its own share of the list, so raising the event stays valid even
        // after the caller has dropped the returned pointer.
        auto values = std::make_shared<std::vector<T>>();
        event.AddListener([values](const T& value) { values->push_back(value); });
        return values;
    }
};

TEST_F(Controls, AButtonClicksOnlyByThePrimaryButtonOrASubmitWhileInteractable) {
    const auto group = Add<CanvasGroup>({0, 0, 100, 100});
    const auto button = AddControl<Button>({0, 0, 100, 100}, group);
    int clicks = 0;
    button->onClick->AddListener([&] { ++clicks; });
    Hands::Click({50, 50}, MouseButton::Secondary);
    EXPECT_EQ(clicks, 0);
    Hands::Click({50, 50});
    // Enter goes to the selected object, which the click just before has made the button. That
    // gives the second of the two clicks.
    Hands::Press(KeyCode::Enter);
    EXPECT_EQ(clicks, 2);

    // The button itself stays interactable; the group above it is what locks it, and the tint must
    // follow as well.
    group->SetInteractable(false);
    Hands::Click({50, 50});
    Hands::Press(KeyCode::Enter);
    Frames::RunFor(0.2);
    EXPECT_EQ(clicks, 2);
    EXPECT_THAT(button->GetTargetGraphic()->GetRenderer().tint, Near(button->GetTints().disabled));
}

TEST_F(Controls, APressShowsAsATintOrAnotherSprite) {
    const auto button = AddControl<Button>({0, 0, 100, 100});
    const auto image = button->GetComponent<UiImage>();
    Hands::Touch({50, 50});
    Frames::RunFor(0.2);
    EXPECT_THAT(image->GetRenderer().tint, Near(button->GetTints().pressed));

    const auto pressed = Make<Sprite>();
    button->SetTransition(Selectable::Transition::SpriteSwap);
    button->SetSprites({.pressed = pressed});
    // Leaving the tint transition clears the tint at once, with no frame in between, while the
    // finger is still down. The pressed sprite therefore shows straight away.
    EXPECT_EQ(image->GetRenderer().tint, Color::White);
    EXPECT_EQ(image->GetOverrideSprite(), pressed);
    Hands::Lift({50, 50});
    EXPECT_FALSE(image->GetOverrideSprite());
}

TEST_F(Controls, ArrowKeysLeadToTheNearestUsableControlOrALink) {
    const auto first = AddControl<Button>({0, 0, 50, 50}), locked = AddControl<Button>({60, 0, 50, 50});
    const auto next = AddControl<Button>({120, 0, 50, 50}), above = AddControl<Button>({130, 200, 50, 50});
    locked->SetInteractable(false);
    above->navigation = {.mode = Selectable::Navigation::Mode::Explicit, .right = first};
    first->Select();
    using enum KeyCode;
    // Each key starts from where the last one led. Right skips the locked button at 60 and reaches
    // the one at 120. The explicit links of the upper button name nothing for Down, so the
    // selection stays there, and its link for Right leads back to the first.
    for (const auto& [key, reached] : {std::pair{Right, next}, {Up, above}, {Down, above}, {Right, first}}) {
        Hands::Press(key);
        EXPECT_EQ(EventSystem::GetSelected().get(), &reached->GetSceneObject()) << EnumName(key);
    }
}

TEST_F(Controls, AGroupKeepsOneToggleOn) {
    const auto group = Add<ToggleGroup>({});
    const auto a = AddControl<Toggle>({0, 0, 50, 50}), b = AddControl<Toggle>({50, 0, 50, 50});
    a->SetMark(Add<Graphic>({0, 0, 10, 10}, a));
    for (const auto& toggle : {a, b}) toggle->SetGroup(group);
    const auto values = Record(*a->onValueChanged);

    // The second tap on a would turn the group's last toggle off, so it changes nothing and raises
    // nothing. The tap on b then turns a off, which makes true and false the whole record.
    for (const auto& toggle : {a, a, b}) Hands::Tap(toggle->GetSceneObject());
    Frames::RunFor(0.2);
    EXPECT_THAT(*values, ElementsAre(true, false));
    EXPECT_THAT(group->GetTogglesOn(), ElementsAre(b));
    EXPECT_EQ(a->GetMark()->GetRenderer().tint.a, 0);

    // While inactive, b keeps its state but doesn't stop a from being set. Once it is back, b has
    // to be the only one on.
    b->GetSceneObject().SetActive(false);
    a->SetOn(true);
    b->GetSceneObject().SetActive(true);
    EXPECT_THAT(group->GetTogglesOn(), ElementsAre(b));
    group->allowsAllOff = true;
    Hands::Tap(b->GetSceneObject());
    EXPECT_FALSE(group->IsAnyOn());
}

TEST_F(Controls, ASliderFollowsPressesDragsAndKeysWithinItsRange) {
    const auto slider = AddControl<Slider>({100, 0, 200, 20});
    slider->SetFill(Add({}, slider));
    slider->SetHandle(Add({-10, 0, 20, 0}, slider));
    slider->SetMaxValue(100);
    slider->SetWholeNumbers(true);
    const auto values = Record(*slider->onValueChanged);

    // The slider is 200 wide from x 100, so 50.4 / 200 of 100 is 25.2, which rounds to 25 and
    // moves the handle's middle to 150.
    Hands::Tap({150.4f, 10});
    EXPECT_THAT(slider->GetFill()->GetScreenBounds(), Near(Rect{100, 0, 50, 20}));
    // The press lands 8 right of the handle's middle and that distance is kept: 162 - 8 = 154
    // gives 54 / 200, or 27. Without it the value would jump to 31.
    Hands::Drag({158, 10}, {162, 10}, 1);  // Holds the handle off its middle.
    Hands::Lift({700, 300});
    Hands::Press(KeyCode::Left);
    // Lowering the maximum pulls the value of 99 down to 40 and announces it. NAN is taken as the
    // minimum, so it can't stick in the value.
    slider->SetMaxValue(40);
    slider->SetValue(NAN);
    EXPECT_THAT(*values, ElementsAre(25, 27, 100, 99, 40, 0));

    slider->SetDirection(Slider::Direction::FromRight);
    // Counted from the right end at 300, x 250 is a quarter of the way, and a quarter of 40 is 10.
    Hands::Tap({250, 10});
    EXPECT_EQ(slider->GetValue(), 10);
    EXPECT_THAT(slider->GetFill()->GetScreenBounds(), Near(Rect{250, 0, 50, 20}));
}

TEST_F(Controls, ADropdownOpensOverEverythingAndClosesOnAChoiceOrElsewhere) {
    const auto dropdown = AddControl<Dropdown>({0, 300, 100, 30});
    dropdown->SetCaption(Add<UiText>({0, 0, 100, 30}, dropdown));
    dropdown->listTemplate = Add({0, -200, 100, 200}, dropdown);
    // With the pivot on its upper edge the list grows downward from the control, however many
    // options it holds.
    dropdown->listTemplate->SetPivot({0.5f, 1});
    dropdown->listTemplate->SetOffsets({0, -200}, {100, 0});
    dropdown->listTemplate->GetSceneObject().SetActive(false);
    Add<UiText>({0, 0, 100, 20}, AddControl<Toggle>({0, 0, 100, 20}, dropdown->listTemplate));
    dropdown->SetOptions({"4-4-2", "4-3-3", "3-5-2"});
    const auto cover = AddControl<Toggle>({0, 0, 800, 300});
    const auto values = Record(*dropdown->onValueChanged);

    Hands::Tap({50, 315});
    // Three rows of 20 hang below y 300, so the last one spans 240 to 260 and 250 picks option 2.
    Hands::Tap({50, 250});
    EXPECT_EQ(dropdown->GetCaption()->GetText(), "3-5-2");
    // Enter opens the list, Up moves from option 2 to 1 and Enter takes it. The next Enter opens
    // it again and Escape closes it without a choice, so no value is recorded.
    for (const KeyCode key : {KeyCode::Enter, KeyCode::Up, KeyCode::Enter, KeyCode::Enter, KeyCode::Escape})
        Hands::Press(key);
    EXPECT_FALSE(dropdown->IsOpen());
    Hands::Tap({50, 315});
    // Just below the list, which ends at 240, and over the cover. The tap may close the list but
    // must not reach the toggle beneath.
    Hands::Tap({50, 230});
    EXPECT_FALSE(dropdown->IsOpen() || cover->IsOn());
    EXPECT_THAT(*values, ElementsAre(2, 1));

    // Only 10 units are left below the control, too few for the 60 of the list, so it opens upward
    // from 40.
    dropdown->GetUiRect().SetOffsets({200, 10}, {300, 40});
    dropdown->Open();
    EXPECT_THAT(UiRect::Of(dropdown->GetSceneObject().FindChild("List").get())->GetScreenBounds(),
                Near(Rect{200, 40, 100, 60}));
    // Destroyed while open: the blocker hangs from the root and not from the control, so it has to
    // be taken away separately.
    dropdown->GetSceneObject().Destroy();
    Frames::Step(2);
    EXPECT_FALSE(root->FindChild("Blocker"));
}

/// A view 200 high over content 1000 high, at its top.
class Scrolling : public Controls {
protected:
    Scrolling() {
        view->isHorizontal = false;
        view->content = Add({0, -800, 200, 1000}, view);
    }

    // How far the content's top stands above the view's: 0 at the start, 1000 - 200 = 800 at the
    // other end, and negative when pulled below the top.
    float Scrolled() const { return view->content->GetScreenBounds().Max().y - 200; }

    Ref<ScrollView> view = AddControl<ScrollView>({0, 0, 200, 200});
};

TEST_F(Scrolling, FollowsTheFingerThenGlidesUntilItIsTouched) {
    Hands::Drag({100, 50}, {130, 150});
    // The finger went 100 up, which takes the content from -800 to -700. Its 30 sideways are
    // dropped because the view isn't horizontal.
    EXPECT_THAT(view->content->GetScreenBounds().Min(), Near(Vector2(0, -700)));
    Hands::Lift({130, 150});
    Frames::RunFor(0.2);
    EXPECT_GT(Scrolled(), 180);

    Hands::Tap({100, 100});
    const float caught = Scrolled();
    Frames::RunFor(1);
    // Equal, not near: the tap has to end the glide completely, or a little drift would show after
    // a second.
    EXPECT_EQ(Scrolled(), caught);
}

TEST_F(Scrolling, AnElasticEndGivesAndSpringsBackAndAClampedOneHolds) {
    Hands::Drag({100, 150}, {100, 50});
    // Past the end the content gives way less than the finger moves, here 40 for a pull of 100.
    EXPECT_NEAR(Scrolled(), -40, 0.01f);
    Hands::Lift({100, 50});
    Frames::RunFor(1.5);
    EXPECT_EQ(view->GetVerticalPosition(), 1);
    EXPECT_EQ(view->velocity, Vector2());

    view->movement = ScrollView::Movement::Clamped;
    Hands::Drag({100, 150}, {100, 50});
    EXPECT_NEAR(Scrolled(), 0, 0.01f);
    Hands::Lift({100, 50});
    // Fast enough to cross the whole 800 in a single frame, so the clamp must also hold for
    // gliding and not just for dragging.
    view->velocity = {0, 90'000};
    Frames::Step();
    EXPECT_NEAR(Scrolled(), 800, 0.01f);
}

TEST_F(Scrolling, ThePositionIsSetWheeledTweenedAndAnnounced) {
    Frames::Step();
    const auto positions = Record(*view->onValueChanged);
    view->SetVerticalPosition(0.5f);
    Frames::Step(3);
    Hands::MoveMouse({100, 100});
    // Two notches move the position by 0.1, or 80 of the 800 units. The 99 that follow stop at 1,
    // the top.
    Hands::Do(WheelTurned{{0, 2}});
    Hands::Do(WheelTurned{{0, 99}});
    EXPECT_THAT(*positions, ElementsAre(Near(Vector2(0, 0.5f)), Near(Vector2(0, 0.6f)), Vector2(0, 1)));

    view->TweenVerticalPosition(0, 0.5f);
    Frames::RunFor(0.6);
    EXPECT_EQ(view->GetVerticalPosition(), 0);

    view->content->SetPivot({0, 1});
    // Content of 50 is shorter than the view of 200, so there is nothing to scroll and it must
    // come to rest against the top.
    view->content->SetLength(1, 50);
    Frames::RunFor(2);
    EXPECT_NEAR(Scrolled(), 0, 0.02f);
}

class Typing : public Controls {
protected:
    Typing() {
        field->SetLabel(label);
        Hands::Tap({50, 20});
    }

    // Takes opposite corners of the first quad, which is the caret or the selection, into screen
    // space. With nothing marked, at() throws instead of reading past the end.
    Rect Mark() const {
        const auto& corners = TextMarks::Of(*label).GetRenderer().mesh.vertices;
        return Rect::Between(label->GetTransform().ToWorldPoint({corners.at(3).position, 0}),
                             label->GetTransform().ToWorldPoint({corners.at(1).position, 0}));
    }

    Ref<InputField> field = AddControl<InputField>({0, 0, 100, 40});
    Ref<UiText> label = Add<UiText>({0, 0, 100, 40}, field);
};

TEST_F(Typing, EditsAtTheCaretByWholeCharacters) {
    const auto values = Record(*field->onValueChanged), ends = Record(*field->onEndEdit);
    Hands::Type("a😀球");
    Hands::Press(KeyCode::Left);
    // The caret counts UTF-16 units: one for the letter and two for the emoji. Backspace must then
    // remove both units together.
    EXPECT_EQ(field->GetCaretPosition(), 3);
    Hands::Press(KeyCode::Backspace);
    Hands::Press(KeyCode::LeftShift, KeyCode::Home);
    Hands::Press(KeyCode::LeftControl, KeyCode::X);
    Hands::Press(KeyCode::End);
    Hands::Press(KeyCode::LeftControl, KeyCode::V);
    Hands::Press(KeyCode::Enter);
    EXPECT_FALSE(field->HasFocus());
    Hands::Type("unheard");

    Hands::Tap({50, 20});
    // Replaces the old text, because gaining focus by a tap selects all of it. Escape brings that
    // text back and ends the edit; Enter begins another, which the tap elsewhere ends.
    Hands::Type("x");
    Hands::Press(KeyCode::Escape);
    Hands::Press(KeyCode::Enter);
    Hands::Tap({500, 500});
    EXPECT_THAT(*values, ElementsAre("a😀球", "a球", "球", "球a", "x", "球a"));
    EXPECT_THAT(*ends, ElementsAre("球a", "球a", "球a"));
}

TEST_F(Typing, KeepsToItsContentTypeLimitAndValidator) {
    using enum InputField::ContentType;
    // A limit of 0 means none. With a limit of 3, the emoji needs two units where one is left, so
    // it is dropped whole while the c after it still fits. The Pin row must stay last, since the
    // checks after the loop use its text.
    for (const auto& [type, limit, typed, kept] : {std::tuple{Integer, 0, "-1a-2.5", "-125"},
                                                   {Decimal, 0, "1.2.3-", "1.23"},
                                                   {Alphanumeric, 0, "a é_1", "a1"},
                                                   {Standard, 0, "a\nb", "ab"},
                                                   {Standard, 3, "ab😀cd", "abc"},
                                                   {Pin, 2, "-123", "12"}}) {
        field->SetText("");
        field->SetContentType(type);
        field->SetCharacterLimit(limit);
        Hands::Type(typed);
        EXPECT_EQ(field->GetText(), kept);
    }
    EXPECT_EQ(label->GetText(), "**");
    Hands::Press(KeyCode::LeftControl, KeyCode::A);
    Hands::Press(KeyCode::LeftControl, KeyCode::C);
    EXPECT_EQ(Clipboard::GetText(), "");

    // The validator takes the place of the content type's check, or a Pin field would refuse the
    // letter. An empty answer refuses the character.
    field->validator = [](const auto&, int, const std::string& typed) { return typed == "q" ? "Q" : ""; };
    Hands::Type("1q");
    EXPECT_EQ(field->GetText(), "Q");
    // Text set from code skips the validator but not the limit of 2, and a pair of units is not
    // split to fill it.
    field->SetText("a😀");
    EXPECT_EQ(field->GetText(), "a");
}

TEST_F(Typing, AsksForTheKeyboardThatWasSetOrElseTheOneThatSuitsItsContent) {
    using enum InputField::KeyboardType;
    using Content = InputField::ContentType;
    // Anything but Default wins over the content. Both enums have a Decimal, so only one can be
    // brought in by using enum; the other needs its alias.
    for (const auto& [content, set, asked] : {std::tuple{Content::Standard, Default, Default},
                                              {Content::Integer, Default, Numbers},
                                              {Content::Pin, Default, Numbers},
                                              {Content::Decimal, Default, Decimal},
                                              {Content::Integer, Phone, Phone},
                                              {Content::Standard, Email, Email}}) {
        field->SetContentType(content);
        field->SetKeyboardType(set);
        EXPECT_EQ(field->GetKeyboardType(), asked) << EnumName(content) << " " << EnumName(set);
    }
}

TEST_F(Typing, ShowsThePartAroundTheCaretAndSelectsByDragging) {
    Hands::Type("the quick brown fox jumps");
    EXPECT_THAT(label->GetText(), AllOf(EndsWith("jumps"), Not(HasSubstr("quick"))));
    EXPECT_THAT(Mark().x, AllOf(Gt(85), Le(101)));
    Hands::Press(KeyCode::Home);
    EXPECT_THAT(label->GetText(), AllOf(StartsWith("the quick"), Not(HasSubstr("jumps"))));

    Frames::RunFor(0.5);
    const auto spans = label->LayOut(label->GetText()).GetSpans();
    // The five letters of "quick" run from index 4 to 8, so the left edge of 9 closes the word.
    // Layout counts from the middle of the label, which is 100 wide, hence the 50.
    const float left = spans[4].left + 50, right = spans[9].left + 50;
    Hands::Drag({left, 30}, {right, 30});
    Hands::Lift({right, 30});
    EXPECT_NEAR(Mark().width, right - left, 0.01f);
    Hands::Type("slow");
    EXPECT_EQ(field->GetText(), "the slow brown fox jumps");
}

TEST_F(Typing, SeveralLinesScrollAndTheCaretMovesBetweenThem) {
    field->SetMultiLine(true);
    Hands::Type("11\n22\n33");
    Hands::Press(KeyCode::Enter);
    Hands::Type("4");
    // The field has room for two lines, so the first two have scrolled away. Enter adds a line
    // here instead of ending the edit.
    EXPECT_EQ(label->GetText(), "33\n4");
    // Three lines up from behind the 4 keeps the column, which is 1, and so ends between the two
    // ones.
    for (int i = 0; i < 3; ++i) Hands::Press(KeyCode::Up);
    EXPECT_EQ(field->GetCaretPosition(), 1);
    EXPECT_THAT(label->GetText(), StartsWith("11\n22"));
}

}  // namespace
}  // namespace Engine
