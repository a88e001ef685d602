#include "ui/UIManager.h"

#include <gmock/gmock.h>

#include "support/Content.h"
#include "support/Frames.h"
#include "support/UiStage.h"
#include "ui/ViewMediator.h"

namespace Halvane {
namespace {

using Testing::Frames;

struct Panel : ViewMediator {
    Panel(std::string name, std::string asset) : ViewMediator(std::move(name), std::move(asset), ViewLayer::UIBase) {}
};

struct Panels : testing::Test, Testing::UiStage {
    static constexpr char Empty[] = R"({"components": {"UiRect": {}}})";
    static constexpr bool Exclusive = true;

    static std::string NameOf(const std::string& panel) { return panel.empty() ? "" : "Panel@Built-In/" + panel; }

    /// Says whether it called back.
    bool Open(const std::string& panel, bool isExclusive = false, const std::string& parent = {}) {
        const auto isOpen = std::make_shared<bool>();
        panels.Open<Panel>(
            isExclusive, "Built-In/" + panel, [isOpen] { *isOpen = true; }, NameOf(parent));
        return Frames::RunUntil([&] { return *isOpen; }, 1);
    }

    /// The letters of those on screen, from the lowest.
    static std::string Shown() {
        Frames::RunFor(0.5);
        std::string letters;
        for (const auto& view : ViewMediator::GetContainer(ViewLayer::UIBase)->GetChildren())
            if (view->IsActiveInHierarchy()) letters += view->GetName().back();
        return letters;
    }

    Testing::BuiltInContent templates{{{"Built-In/A.template.json", Empty},
                                       {"Built-In/B.template.json", Empty},
                                       {"Built-In/C.template.json", Empty}}};
    UIManager& panels = *UIManager::Instance();
};

TEST_F(Panels, AnExclusivePanelHidesTheOneBelowWithItsChildrenUntilItGoesBack) {
    ASSERT_TRUE(Open("A", Exclusive) && Open("B", false, "A"));
    EXPECT_EQ(Shown(), "ab");
    ASSERT_TRUE(Open("C", Exclusive));
    EXPECT_EQ(Shown(), "c");

    panels.BackMonopoly();
    EXPECT_EQ(Shown(), "ab");
    EXPECT_EQ(panels.PeekMonopoly(), NameOf("A"));
}

TEST_F(Panels, AnExclusivePanelOpensOverOneThatIsHiddenAlready) {
    ASSERT_TRUE(Open("A", Exclusive));
    panels.Close(NameOf("A"), false);
    EXPECT_TRUE(Open("B", Exclusive));
    EXPECT_EQ(Shown(), "b");
}

TEST_F(Panels, AChildReplacesItsBrotherAndClosesWithItsParent) {
    ASSERT_TRUE(Open("A") && Open("B", false, "A") && Open("C", false, "A"));
    EXPECT_EQ(Shown(), "ac");
    EXPECT_THROW(Open("A", false, "C"), Error);

    panels.Close(NameOf("A"));
    EXPECT_EQ(Shown(), "");
    EXPECT_EQ(panels.CountChilds(NameOf("A")), 0);
}

TEST_F(Panels, AClosedViewIsUsedAgainButOneClosedWhileOpeningNeverShows) {
    ASSERT_TRUE(Open("A"));
    const Ref<SceneObject> view = panels.GetMediator(NameOf("A"))->GetViewObject();
    for (int i = 0; i < 2; ++i) panels.Close(NameOf("A"));
    ASSERT_TRUE(Open("A"));
    EXPECT_EQ(panels.GetMediator(NameOf("A"))->GetViewObject(), view);

    panels.Close(panels.Open<Panel>(false, "Built-In/B"));
    EXPECT_EQ(Shown(), "a");
}

TEST_F(Panels, ClosingAllLeavesAPanelThatOthersMadeAndRegistered) {
    const auto own = Make<Panel>(NameOf("B"), "Built-In/B");
    panels.GetFacade()->RegisterMediator(own);
    ASSERT_TRUE(Open("A") && Open("B"));
    EXPECT_EQ(panels.CreateMediator<Panel>("Built-In/B"), own);
    EXPECT_EQ(Shown(), "ab");

    bool isClosed = false;
    panels.CloseAll(true, [&] { isClosed = true; });
    EXPECT_EQ(Shown(), "b");
    EXPECT_TRUE(isClosed);
}

}  // namespace
}  // namespace Halvane
