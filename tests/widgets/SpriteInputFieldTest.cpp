/*
 * Checks how an input field with picture tags cleans, limits and submits what the player enters.
 * The fixture puts the field, the sprite component on it and a separate button on a stage, then
 * taps the field so that typing reaches it. The tests type through simulated hands or call Insert
 * and SetText, and compare the field's text as it stands after cleaning.
 */
#include <gmock/gmock.h>

#include "engine/core/Time.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/InputField.h"
#include "engine/ui/events/RayCaster.h"
#include "engine/ui/graphics/UiImage.h"
#include "engine/ui/text/UiText.h"
#include "support/Hands.h"
#include "support/UiStage.h"
#include "widgets/sprites/SpriteInputField.h"

namespace Tovarin::Qor::UI {
namespace {

using Engine::KeyCode;
using Testing::Frames, Testing::Hands;

constexpr char Smile[] = "<quad name=smile size=24 />";
constexpr Vector2 FieldMiddle{150, 20}, Picker{500, 300};

struct SpriteInputs : testing::Test, Testing::UiStage {
    SpriteInputs() {
        root->AddComponent<Engine::RayCaster>();
        field->SetLabel(Add<Engine::UiText>({0, 0, 300, 40}, field));
        // This button spans 450 to 550 by 250 to 350, so Picker is its middle. It lies clear of
        // the field, and tapping it takes the focus away.
        Add<Engine::UiImage>({450, 250, 100, 100})->GetSceneObject().AddComponent<Engine::Button>();
        sprites->AddListener(SpriteInputField::OnSubmit, [this](const Ref<IEvent>&) { ++submits; });
        Frames::Step();
        Hands::Tap(FieldMiddle);
    }

    /// Types one character at a time, as a player does.
    static void TypeEach(std::string_view text) {
        // Splits by char, so it suits ASCII alone: a longer UTF-8 character would arrive in broken
        // pieces. Separate Type calls let the cleaning run on each unfinished state of the text.
        for (const char character : text) Hands::Type(std::string(1, character));
    }

    const Ref<Engine::InputField> field =
        Add<Engine::UiImage>({0, 0, 300, 40})->GetSceneObject().AddComponent<Engine::InputField>();
    // Declared after the field because its initialiser adds it to the field's object.
    const Ref<SpriteInputField> sprites = field->GetSceneObject().AddComponent<SpriteInputField>();
    int submits = 0;
};

TEST_F(SpriteInputs, TurnStrayAngleBracketsFullWidthAsTheyAreTyped) {
    TypeEach("a < b > c");
    EXPECT_EQ(field->GetText(), "a ＜ b ＞ c");
    field->SetText("");
    TypeEach("<b>x</b>");
    EXPECT_EQ(field->GetText(), "＜b＞x＜/b＞");
}

TEST_F(SpriteInputs, InsertWhereThePlayerWasTypingAfterThePickerTookTheFocus) {
    Hands::Type("ab");
    // The caret now stands between "a" and "b", at the place that Insert has to remember once the
    // focus is gone.
    Hands::Press(KeyCode::Left);
    Hands::Tap(Picker);
    ASSERT_FALSE(field->HasFocus());
    sprites->Insert("smile", 24);
    EXPECT_EQ(field->GetText(), "a" + std::string(Smile) + "b");
    // No caret is set in between, so this tag shows that Insert leaves the remembered place behind
    // the tag it put in.
    sprites->Insert("wink", 30);
    EXPECT_EQ(field->GetText(), "a" + std::string(Smile) + "<quad name=wink size=30 />b");

    field->SetText("");
    // A size with a fraction makes no valid tag, so the cleaning treats its brackets as stray
    // ones.
    sprites->Insert("smile", 24.5f);
    EXPECT_EQ(field->GetText(), "＜quad name=smile size=24.5 /＞");
}

TEST_F(SpriteInputs, KeepATypedBracketFromTakingATagWithIt) {
    sprites->Insert("smile", 24);
    Hands::Press(KeyCode::End);
    TypeEach("x>");
    EXPECT_EQ(field->GetText(), std::string(Smile) + "x＞");
}

TEST_F(SpriteInputs, DropATagWhoseBracketIsDeleted) {
    Hands::Type("a");
    sprites->Insert("smile", 24);
    Hands::Press(KeyCode::End);
    Hands::Type("b");
    // The caret goes between the tag and "b", so Backspace takes the closing bracket. What is left
    // of the tag stands before a "b" and is removed whole.
    Hands::Press(KeyCode::Left);
    Hands::Press(KeyCode::Backspace);
    EXPECT_EQ(field->GetText(), "ab");

    field->SetText("a");
    sprites->Insert("smile", 24);
    // Here nothing follows the tag. Without its last bracket the rest stays as plain text, with
    // the opening bracket turned full width.
    Hands::Press(KeyCode::End);
    Hands::Press(KeyCode::Backspace);
    EXPECT_EQ(field->GetText(), "a＜quad name=smile size=24 /");

    field->SetText("");
    Hands::Type("a");
    sprites->Insert("smile", 24);
    Hands::Press(KeyCode::End);
    Hands::Type("b");
    Hands::Press(KeyCode::Home);
    // Two steps from the start pass "a" and the opening bracket, so this time Backspace breaks the
    // tag at its front.
    for (int i = 0; i < 2; ++i) Hands::Press(KeyCode::Right);
    Hands::Press(KeyCode::Backspace);
    EXPECT_EQ(field->GetText(), "ab");
}

TEST_F(SpriteInputs, CountATagAsOneCharacterAndRefuseWhatGoesBeyondTheLimit) {
    // Two letters, one tag and two letters make exactly five, although the tag alone is 27
    // characters long.
    sprites->characterLimit = 5;
    Hands::Type("ab");
    sprites->Insert("smile", 24);
    Hands::Press(KeyCode::End);
    Hands::Type("cd");
    const std::string five = "ab" + std::string(Smile) + "cd";
    EXPECT_EQ(field->GetText(), five);
    Hands::Type("e");
    EXPECT_EQ(field->GetText(), five);
    sprites->Insert("wink", 24);
    EXPECT_EQ(field->GetText(), five);

    // Zero lifts the limit: a hundred more letters are accepted at once.
    sprites->characterLimit = 0;
    Hands::Type(std::string(100, 'z'));
    EXPECT_EQ(field->GetText(), five + std::string(100, 'z'));
}

TEST_F(SpriteInputs, RestoreTheCleanedTextWhenTheyRefuseInput) {
    sprites->characterLimit = 3;
    TypeEach("x<");
    // Two characters stand in the field, so both letters together would make four. The input is
    // refused whole rather than cut to the one letter that would fit, and the bracket comes back
    // full width, not as typed.
    Hands::Type("yz");
    EXPECT_EQ(field->GetText(), "x＜");
}

TEST_F(SpriteInputs, RefuseATextThatWouldTakeTooLongToClean) {
    Hands::Type("ok<");
    std::string flood = "<b>";
    // Each round adds 13 characters of an unfinished tag, about 39,000 in all. Even text set from
    // code is then refused, and the former text returns.
    for (int i = 0; i < 3000; ++i) flood += "<quad name=x ";
    field->SetText(flood);
    EXPECT_EQ(field->GetText(), "ok＜");
}

TEST_F(SpriteInputs, SubmitOnEnterAtMostOnceInTheInterval) {
    for (const auto& [key, gap, count] : {std::tuple{KeyCode::Enter, 0.3, 1}, {KeyCode::KeypadEnter, 0.6, 2}}) {
        // A second of rest keeps the last press of the round before from blocking the first press
        // of this one. The interval lies between the two gaps: 0.3 seconds is too short for a
        // second submit, 0.6 is enough.
        Frames::RunFor(1);
        submits = 0;
        Hands::Press(key);
        Frames::RunFor(gap);
        Hands::Press(key);
        EXPECT_EQ(submits, count) << gap;
    }

    Frames::RunFor(1);
    Engine::Time::SetScale(0);
    submits = 0;
    // With game time stopped, the first press still submits and the two after it do not.
    for (int i = 0; i < 3; ++i) Hands::Press(KeyCode::Enter);
    EXPECT_EQ(submits, 1);
}

}  // namespace
}  // namespace Tovarin::Qor::UI
