/*
 * Opens the number selector with various values, limits and prices, then works it by button,
 * slider, keyboard and held touch. Confirmed numbers are collected in a list on the fixture, while
 * the number and the cost are read from what the popup displays. Show lets half a second pass
 * before anything is read, and a later Show in the same test reuses the popup with new settings.
 */
#include <gmock/gmock.h>

#include "PopupStage.h"
#include "engine/ui/controls/InputField.h"
#include "engine/ui/controls/Slider.h"

namespace Tovarin::Qor {
namespace {

using Engine::InputField, Engine::Slider;
using Testing::Frames, Testing::Hands;
using UI::ButtonEx;

struct NumberSelector : Testing::PopupStage {
    /// Shows it, and waits until it has its data.
    void Show(int value, int maxValue, const std::string& costType = {}, int costPrice = 0,
              const Action& callbackNotEnough = {}) {
        // The minimum is fixed at 0 for all these tests. The callback writes to the fixture, so a
        // confirm may arrive at any time during the test.
        popups.ShowNumberSelector([this](int number) { chosen.push_back(number); }, value, 0, maxValue, {}, {},
                                  costType, costPrice, callbackNotEnough);
        Frames::RunFor(0.5);
        ASSERT_TRUE(PartAfter(0, "SliderNumber"));
    }

    template <class T = ButtonEx>
    Ref<T> Part(std::string_view name) const {
        // Null when the object is not on screen or lacks the component, which lets the tests use
        // it to ask whether a button is shown at all.
        const auto part = PartAfter(0, name);
        return part ? part->GetComponent<T>() : nullptr;
    }

    std::string Number() const { return Part<InputField>("InputNumber")->GetText(); }
    std::string Cost() const { return TextAfter(0, "LabelMoney"); }

    /// Types into the field and leaves it.
    void Type(const std::string& text) {
        // Setting the text does not stand for leaving the field, so the end of editing is raised
        // by hand with the same text.
        Part<InputField>("InputNumber")->SetText(text);
        Part<InputField>("InputNumber")->onEndEdit->Raise(text);
    }

    std::vector<int> chosen;
};

TEST_F(NumberSelector, KeepsTheNumberInItsRangeAndPricesIt) {
    // The starting value lies above the maximum and is brought down to 99, so the cost is 99 times
    // 25, or 2,475. At that end adding is disabled and reducing is not.
    Show(150, 99, "Coin", 25);
    EXPECT_EQ(Number(), "99");
    EXPECT_FALSE(Part("BtnAdd")->IsInteractable());
    EXPECT_TRUE(Part("BtnReduce")->IsInteractable());
    EXPECT_EQ(Cost(), "2,475");
    EXPECT_FALSE(Part("BtnConfirm"));

    Hands::Tap(*PartAfter(0, "BtnReduce"));
    EXPECT_EQ(Number(), "98");
    Part<Slider>("SliderNumber")->SetValue(4);
    EXPECT_EQ(Number(), "4");
    EXPECT_EQ(Cost(), "100");

    Hands::Tap(*PartAfter(0, "BtnConfirmCost"));
    EXPECT_THAT(chosen, testing::ElementsAre(4));
    EXPECT_FALSE(PartAfter(0.5, "SliderNumber"));
}

TEST_F(NumberSelector, ShowsTheButtonThatThePriceCallsFor) {
    struct Case {
        int costPrice;
        bool plain, priced;
    };
    // A price of 0 gives the plain button, a positive one the priced button, and a negative one
    // neither. The popup is not closed between rounds, so each showing must also undo the choice
    // of the last.
    for (const auto& [costPrice, plain, priced] : {Case{0, true, false}, {-5, false, false}, {5, false, true}}) {
        Show(1, 10, "Coin", costPrice);
        EXPECT_EQ(static_cast<bool>(Part("BtnConfirm")), plain) << costPrice;
        EXPECT_EQ(static_cast<bool>(Part("BtnConfirmCost")), priced) << costPrice;
    }
}

TEST_F(NumberSelector, APlayerWhoCannotAffordOneIsSentOnOrHeldBack) {
    int sentOn = 0;
    Show(0, 0, "Coin", 30, [&] {
        // Runs inside the callback, so it proves that the selector has left the screen before the
        // player is sent on.
        EXPECT_FALSE(PartAfter(0, "SliderNumber")) << "closed first";
        ++sentOn;
    });
    // The slider keeps a maximum of 1 although the given maximum is 0.
    EXPECT_EQ(Part<Slider>("SliderNumber")->GetMaxValue(), 1);
    Part("BtnConfirmCost")->onClick->Raise();
    Frames::RunFor(0.5);
    EXPECT_EQ(sentOn, 1);
    EXPECT_TRUE(chosen.empty());

    // With no callback to send the player on, the priced button is disabled instead.
    Show(0, 0, "Coin", 30);
    EXPECT_FALSE(Part("BtnConfirmCost")->IsInteractable());
}

// Text that is no 32-bit integer used to become 0, or whatever the overflow made of it.
TEST_F(NumberSelector, TakesTypedNumbersAndLeavesTheValueForOtherText) {
    Show(7, 500, "Coin", 5'000'000);
    // Goes through a real tap, keystrokes and Enter, whereas the cases below use the shortcut in
    // Type.
    Hands::Tap(*PartAfter(0, "InputNumber"));
    Hands::Type("42");
    Hands::Press(Engine::KeyCode::Enter);
    EXPECT_EQ(Number(), "42");

    // The order matters: the first three texts are rejected and must leave the 42 typed above.
    // Then 9999 is cut to the maximum of 500, and an empty field counts as 0.
    const std::pair<std::string, std::string> cases[] = {
        {"-", "42"}, {"4294967338", "42"}, {"12abc", "42"}, {"9999", "500"}, {"", "0"}};
    for (const auto& [typed, shown] : cases) {
        Type(typed);
        EXPECT_EQ(Number(), shown) << typed;
    }

    // 5,000,000 times 500 is beyond a 32-bit integer.
    Type("500");
    EXPECT_EQ(Cost(), "2,500M");
}

TEST_F(NumberSelector, AHeldButtonSpeedsUpAndStopsAtTheEndsOfTheRange) {
    Show(0, 999);
    const Engine::Vector2 add = Hands::CenterOf(*PartAfter(0, "BtnAdd"));
    Hands::Tap(add);
    EXPECT_EQ(Number(), "1");

    // One a tenth of a second from 0.3 s on; by the third second, up to nine.
    Hands::Touch(add);
    std::vector<int> values;
    for (int second = 0; second < 3; ++second) {
        Frames::RunFor(1);
        values.push_back(std::stoi(Number()));
    }
    // The tap left 1, and steps at 0.3, 0.4 and so on up to 1.0 s make at most eight more.
    EXPECT_LE(values[0], 1 + 8);
    // Ten steps a second of one each would add only 10, so a gain of 40 needs larger steps.
    EXPECT_GE(values[2] - values[1], 40);
    Frames::RunFor(10);
    EXPECT_EQ(Number(), "999");
    Hands::Lift(add);

    // With a minimum of 0, a held reduce stops at 1, and the tap at the end takes it to 0.
    Part<Slider>("SliderNumber")->SetValue(6);
    const Engine::Vector2 reduce = Hands::CenterOf(*PartAfter(0, "BtnReduce"));
    // Single steps from 6 reach 1 in under a second, so after two seconds the 1 is a stop and not
    // a run still under way.
    Hands::Touch(reduce);
    Frames::RunFor(2);
    EXPECT_EQ(Number(), "1");
    Hands::Lift(reduce);
    EXPECT_EQ(Number(), "0");
}

}  // namespace
}  // namespace Tovarin::Qor
