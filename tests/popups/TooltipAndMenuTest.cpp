#include <gmock/gmock.h>

#include "PopupStage.h"
#include "framework/data/Data.h"
#include "popups/TooltipManager.h"

namespace Tovarin::Qor {
namespace {

using Engine::Rect;
using Testing::Frames, Testing::Hands;

struct TooltipAndMenu : Testing::PopupStage {
    TooltipManager& tooltips = *TooltipManager::Instance();
};

TEST_F(TooltipAndMenu, AHeldTooltipStaysBesideItsTargetUntilTheFingerLifts) {
    const auto stat = AddButton({100, 300, 120, 40});
    tooltips.Register(stat, "Pace: how fast he runs");
    Frames::Step();
    Hands::Touch({160, 320});
    const auto panel = PartAfter(0.5, "Panel");
    ASSERT_TRUE(panel);
    EXPECT_EQ(TextAfter(0, "Message"), "Pace: how fast he runs");
    EXPECT_FALSE(PartAfter(0, "CloseRect"));

    // Toward the middle of the screen, which is on the right.
    const Rect bounds = BoundsOf(*panel);
    EXPECT_FLOAT_EQ(bounds.x, 220);
    EXPECT_FLOAT_EQ(bounds.width, TooltipManager::DefaultWidth);
    EXPECT_FLOAT_EQ(bounds.Center().y, 320);
    EXPECT_GT(bounds.height, BoundsOf(*PartAfter(0, "Text")).height);

    Hands::Lift({160, 320});
    EXPECT_FALSE(PartAfter(0.5, "Panel"));
}

TEST_F(TooltipAndMenu, ATouchedTooltipWaitsForATapOnItsCloseAreaAndOnlyTheLastRegistrationAnswers) {
    const auto stat = AddButton({600, 100, 80, 40});
    tooltips.Register(stat, "Stamina", TouchType::Hold);
    tooltips.Register(stat, "Stamina: how long he lasts", "", 400, Direction::Top);
    Frames::Step();
    Hands::Tap({640, 120});
    ASSERT_TRUE(PartAfter(0.5, "CloseRect"));
    EXPECT_EQ(TextAfter(0, "Message"), "Stamina: how long he lasts");
    EXPECT_THAT(BoundsOf(*PartAfter(0, "Panel")), testing::Field(&Rect::y, 140));

    Hands::Tap({1200, 600});
    EXPECT_FALSE(PartAfter(0.5, "Panel"));

    tooltips.Remove(stat);
    Hands::Tap({640, 120});
    EXPECT_FALSE(PartAfter(0.5, "Panel"));
}

TEST_F(TooltipAndMenu, AMenuListsItsRecordsInOrderBesideItsTargetAndEachItemClosesIt) {
    const auto player = AddButton({1100, 600, 120, 60});
    std::string story;
    const auto items = Make<DataList>();
    items->push_back(Data::Of({{"text", "Sell"}, {"callback", Action([&] { story += "sold;"; })}}));
    items->push_back(Data::Of({{"TEXT", "Rest"}}));
    items->push_back(Data::Of({{"text", 7}, {"callback", "not a callback"}}));

    for (const char* item : {"Rest", "Sell"}) {
        popups.ShowMenu(Share(&player->GetSceneObject()), items);
        const auto menu = PartAfter(0.5, "Menu");
        ASSERT_TRUE(menu);
        std::vector<std::string> labels;
        std::vector<Ref<SceneObject>> buttons;
        for (const Ref<SceneObject>& child : menu->GetChildren()) {
            if (!child->IsActiveSelf()) continue;
            labels.push_back(child->GetComponentInChildren<Engine::UiText>()->GetText());
            buttons.push_back(child);
        }
        EXPECT_THAT(labels, testing::ElementsAre("Sell", "Rest", ""));

        // On its left, where there is room, and as high as its items.
        const Rect panel = BoundsOf(*PartAfter(0, "Panel"));
        EXPECT_FLOAT_EQ(panel.Max().x, 1100);
        EXPECT_LE(panel.Max().y, 720);
        EXPECT_LE(panel.y, BoundsOf(*buttons.back()).y);

        Hands::Tap(*buttons[item == std::string("Sell") ? 0 : 1]);
        EXPECT_FALSE(PartAfter(0.5, "Menu")) << item;
    }
    EXPECT_EQ(story, "sold;");
}

}  // namespace
}  // namespace Tovarin::Qor
