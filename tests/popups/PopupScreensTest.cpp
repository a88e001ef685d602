/*
 * Walks through tooltip, menu, number selector and notice in one language, keeping pictures and
 * checking positions on the way. Tooltip and menu are repeated for a target at each edge, while
 * the other two are shown once and only have to fit on the screen. Parts are found by name and
 * several popups call theirs "Panel", so each popup must be gone before the next is looked up.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "PopupStage.h"
#include "framework/data/Data.h"
#include "popups/TooltipManager.h"
#include "support/Near.h"
#include "support/OffscreenDisplay.h"

namespace Tovarin::Qor {
namespace {

using Engine::Rect;
using Testing::Frames, Testing::Hands, Testing::Near, Testing::OffscreenDisplay;

/// The words of one language.
struct Words {
    // The language selects the table and ends up in the picture names. The stat serves as tooltip
    // and notice text, and the other three are the menu's entries.
    std::string language, stat, move, rest, sell;
};

/// Draws each popup beside targets near the four edges of the screen, keeps a picture of each, and checks that each
/// sits beside its target and inside the screen.
struct PopupScreens : Testing::PopupStage {
    struct Edge {
        std::string name;
        Rect target;
    };

    static inline const Edge Edges[] = {{"left", {16, 330, 120, 60}},
                                        {"right", {1144, 330, 120, 60}},
                                        {"top", {580, 650, 120, 60}},
                                        {"bottom", {580, 10, 120, 60}}};

    // Touching the border of the screen still counts as inside.
    static bool IsInside(const Rect& part) {
        return part.x >= 0 && part.y >= 0 && part.Max().x <= 1280 && part.Max().y <= 720;
    }

    /// Whether they share an edge without overlapping.
    static bool AreSideBySide(const Rect& a, const Rect& b) {
        const auto near = [](float x, float y) { return std::abs(x - y) < 0.5f; };
        // The other axis must truly overlap, so rectangles that meet only at a corner do not pass.
        // Beside the left target, which ends at x = 136, a panel starting at 136 passes if their
        // heights overlap.
        const bool overlapX = a.x < b.Max().x && b.x < a.Max().x, overlapY = a.y < b.Max().y && b.y < a.Max().y;
        return (overlapY && (near(a.Max().x, b.x) || near(b.Max().x, a.x))) ||
               (overlapX && (near(a.Max().y, b.y) || near(b.Max().y, a.y)));
    }

    void ExpectBeside(const std::string& picture, const Rect& target, const Engine::Color& panelColor,
                      Vector2 padding) const {
        const auto panel = PartAfter(0.5, "Panel");
        ASSERT_TRUE(panel) << picture;
        const Rect bounds = BoundsOf(*panel);
        EXPECT_TRUE(IsInside(bounds)) << picture << " " << bounds.ToString();
        EXPECT_TRUE(AreSideBySide(bounds, target)) << picture << " " << bounds.ToString();
        // The position checks above do not stop the test, so a misplaced panel still leaves its
        // picture to look at.
        OffscreenDisplay::Keep(picture);
        // Counted from the panel's lower left corner. The padding must lead to bare background, as
        // text or an entry at that pixel would give another colour.
        const Vector2 inPadding = bounds.Min() + padding;
        EXPECT_THAT(OffscreenDisplay::ColorAt(static_cast<int>(inPadding.x), static_cast<int>(inPadding.y)),
                    Near(panelColor, 0.03f))
            << picture;
    }

    void ShowEach(const Words& words) {
        const OffscreenDisplay display(Engine::Screen::GetSize());
        // Done before any popup is opened, and it waits for the table, so the texts below come
        // from the chosen language.
        Speak(words.language);
        TooltipManager& tooltips = *TooltipManager::Instance();
        for (const auto& [edge, place] : Edges) {
            const auto target = AddButton(place);
            tooltips.Register(target, words.stat, TouchType::Touch, 420);
            Frames::Step();
            Hands::Tap(place.Center());
            ExpectBeside(fmt::format("tooltip-{}-{}", words.language, edge), place, *Engine::Color::Parse("#2b3f6b"),
                         {60, 6});
            // The middle of the screen lies outside all four targets. If the tooltip stayed open,
            // the menu check below could find its panel instead.
            Hands::Tap({640, 360});
            EXPECT_FALSE(PartAfter(0.5, "Panel"));

            const auto items = Make<DataList>();
            for (const std::string& text : {words.move, words.rest, words.sell})
                items->push_back(Data::Of({{"text", text}}));
            popups.ShowMenu(Share(&target->GetSceneObject()), items, 300);
            ExpectBeside(fmt::format("menu-{}-{}", words.language, edge), place, *Engine::Color::Parse("#17233f"),
                         {9, 60});
            popups.CloseMenu();
            // Removes this round's target so that the next one stands alone, and the wait lets the
            // menu leave the screen too.
            target->GetSceneObject().Destroy();
            Frames::RunFor(0.5);
        }

        popups.ShowNumberSelector({}, 12, 0, 40, "UI/Art/Shirt", {}, "Coin", 250);
        const auto selector = PartAfter(0.5, "Panel");
        ASSERT_TRUE(selector);
        EXPECT_TRUE(IsInside(BoundsOf(*selector)));
        const auto& language = *LanguageManager::Instance();
        // The label holds the title after DealArabic, so the expected text has to pass through it
        // as well.
        EXPECT_EQ(TextAfter(0, "Title"), language.DealArabic(language.Get("Popup.SetNumberTitle")));
        // Twelve at 250 each.
        EXPECT_EQ(TextAfter(0, "LabelMoney"), "3,000");
        OffscreenDisplay::Keep("number-selector-" + words.language);
        popups.CloseNumberSelector();

        popups.ShowNotice(words.stat);
        // Long enough for the notice to get past its opening delay and for the selector closed
        // just before to disappear.
        const auto notice = PartAfter(0.7, "Panel");
        ASSERT_TRUE(notice);
        EXPECT_TRUE(IsInside(BoundsOf(*notice)));
        // The line starts beyond the edge of its strip, so the picture waits until it has scrolled
        // in.
        Frames::RunFor(2);
        OffscreenDisplay::Keep("notice-" + words.language);
    }
};

TEST_F(PopupScreens, InEnglish) {
    ShowEach({"en", "Pace: how fast he runs with the ball", "Move to midfield", "Rest him", "Sell"});
}

// The same positions, limits and colours hold as in English; only the table and the words differ.
TEST_F(PopupScreens, InArabic) {
    ShowEach({"ar", "السرعة: مدى سرعة ركضه بالكرة", "انقله إلى الوسط", "أرحه", "بيع"});
}

}  // namespace
}  // namespace Tovarin::Qor
