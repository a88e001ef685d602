/*
 * Drives the panel manager through whole openings and closings and reads the outcome from the
 * scene rather than from the manager alone. The fixture serves small templates from built-in
 * content, opens panels by asset path and lets frames run, because loading and closing finish over
 * later frames. What is on screen is then spelled as letters from the active children of the
 * UIBase layer. Panels are addressed by names such as "Panel@Built-In/A", so the class name and
 * the asset path together decide which panel a call reaches.
 */
#include "ui/UIManager.h"

#include <gmock/gmock.h>

#include "engine/graphics/Bitmap.h"
#include "engine/ui/graphics/UiImage.h"
#include "resources/ResourceManager.h"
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

    // An empty letter gives an empty name rather than a bare prefix, which is how Open says that a
    // panel has no parent.
    static std::string NameOf(const std::string& panel) { return panel.empty() ? "" : "Panel@Built-In/" + panel; }

    /// Says whether it called back.
    bool Open(const std::string& panel, bool isExclusive = false, const std::string& parent = {}) {
        // The flag is shared with the callback because Open may give up after its wait while the
        // callback is still pending; a local captured by reference would be gone by then.
        const auto isOpen = std::make_shared<bool>();
        panels.Open<Panel>(
            isExclusive, "Built-In/" + panel, [isOpen] { *isOpen = true; }, NameOf(parent));
        return Frames::RunUntil([&] { return *isOpen; }, 1);
    }

    /// The letters of those on screen, from the lowest.
    static std::string Shown() {
        // Openings and closings still under way get half a second to settle, so an expectation on
        // Shown also covers anything that would have happened late.
        Frames::RunFor(0.5);
        std::string letters;
        const Ref<SceneObject> layer = ViewMediator::GetContainer(ViewLayer::UIBase);
        // A view's name ends in the lower-case letter of its template, so panel A reads as "a".
        // Inactive views stay children of the layer and are skipped, and child order gives the
        // order of the letters.
        for (const auto& view : layer->GetChildren())
            if (view->IsActiveInHierarchy()) letters += view->GetName().back();
        return letters;
    }

    /// Whether a callback has run, and how often.
    struct Calls {
        // The action keeps a plain pointer to this object, so a Calls must outlive every callback
        // that may still run.
        Action Counting() {
            return [this] { ++count; };
        }

        int count = 0;
    };

    Ref<IViewMediator> MediatorOf(const std::string& panel) const { return panels.GetMediator(NameOf(panel)); }

    // "Built-In/Missing" is deliberately absent, since the sprite test relies on that load finding
    // nothing.
    Testing::BuiltInContent templates{{{"Built-In/A.template.json", Empty},
                                       {"Built-In/B.template.json", Empty},
                                       {"Built-In/C.template.json", Empty},
                                       {"Built-In/D.template.json", Empty},
                                       {"Built-In/Dot.png", std::string(AsText(Engine::Bitmap({2, 2}).ToPng()))}}};
    UIManager& panels = *UIManager::Instance();
};

TEST_F(Panels, AnExclusivePanelHidesTheOneBelowWithItsChildrenUntilItGoesBack) {
    // The && keeps the order: B is opened only once A is there to be its parent.
    ASSERT_TRUE(Open("A", Exclusive) && Open("B", false, "A"));
    EXPECT_EQ(Shown(), "ab");
    ASSERT_TRUE(Open("C", Exclusive));
    EXPECT_EQ(Shown(), "c");

    // Going back drops C and brings back A together with its child B, which was hidden along with
    // it.
    panels.BackMonopoly();
    EXPECT_EQ(Shown(), "ab");
    EXPECT_EQ(panels.PeekMonopoly(), NameOf("A"));
}

TEST_F(Panels, AnExclusivePanelOpensOverOneThatIsHiddenAlready) {
    ASSERT_TRUE(Open("A", Exclusive));
    // Passing false only hides A, so the next exclusive panel finds one below it that has nothing
    // left to hide.
    panels.Close(NameOf("A"), false);
    EXPECT_TRUE(Open("B", Exclusive));
    EXPECT_EQ(Shown(), "b");
}

TEST_F(Panels, AChildReplacesItsBrotherAndClosesWithItsParent) {
    // B and C share the parent A, and opening C puts B away, so "ac" remains.
    ASSERT_TRUE(Open("A") && Open("B", false, "A") && Open("C", false, "A"));
    EXPECT_EQ(Shown(), "ac");
    // C already sits under A, so opening A under C would make a ring of parents; the manager
    // throws instead.
    EXPECT_THROW(Open("A", false, "C"), Error);

    panels.Close(NameOf("A"));
    EXPECT_EQ(Shown(), "");
    EXPECT_EQ(panels.CountChilds(NameOf("A")), 0);
}

TEST_F(Panels, AClosedViewIsUsedAgainButOneClosedWhileOpeningNeverShows) {
    ASSERT_TRUE(Open("A"));
    const Ref<SceneObject> view = panels.GetMediator(NameOf("A"))->GetViewObject();
    // The second pass closes a panel that is closed already, which must not spoil the view for the
    // next opening.
    for (int i = 0; i < 2; ++i) panels.Close(NameOf("A"));
    ASSERT_TRUE(Open("A"));
    EXPECT_EQ(panels.GetMediator(NameOf("A"))->GetViewObject(), view);

    // Open returns the name at once, so this closes B before a single frame has run and its view
    // must never turn up.
    panels.Close(panels.Open<Panel>(false, "Built-In/B"));
    EXPECT_EQ(Shown(), "a");
}

TEST_F(Panels, ClosingAllLeavesAPanelThatOthersMadeAndRegistered) {
    // The panel is registered under the very name the manager would use, so Open and
    // CreateMediator find it instead of making another. CloseAll then leaves it open, as the
    // manager did not make it.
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

TEST_F(Panels, AClosedPanelCallsBackOnceItsViewIsReleasedOrHidden) {
    // The first round only hides A, so the second opens a panel whose view is still held and then
    // releases it.
    for (const bool destroy : {false, true}) {
        ASSERT_TRUE(Open("A")) << destroy;
        const Ref<IViewMediator> panel = MediatorOf("A");
        const Ref<SceneObject> view = panel->GetViewObject();
        std::vector<std::string> seen;
        // The state is noted inside the callback, which shows that the view is already released or
        // hidden by the time the caller hears of it.
        panels.Close(NameOf("A"), destroy, {}, [&] {
            seen.push_back(!panel->GetViewObject() ? "released" : view->IsActiveInHierarchy() ? "shown" : "hidden");
        });
        Frames::RunFor(0.5);
        EXPECT_THAT(seen, testing::ElementsAre(destroy ? "released" : "hidden")) << destroy;
    }
}

TEST_F(Panels, HidingAHiddenPanelSaysNothingAndItCanStillBeReleased) {
    ASSERT_TRUE(Open("A"));
    panels.Close(NameOf("A"), false);
    Calls hidden, released;
    panels.Close(NameOf("A"), false, {}, hidden.Counting());
    EXPECT_EQ(Shown(), "");
    EXPECT_EQ(hidden.count, 0) << "hiding it again raises no event to call back on";

    panels.Close(NameOf("A"), true, {}, released.Counting());
    Frames::RunFor(0.5);
    EXPECT_EQ(released.count, 1);
    EXPECT_FALSE(MediatorOf("A")->GetViewObject());
}

TEST_F(Panels, ClosingAllSparesTheExcludedAndCallsBackOnceAfterTheLastClose) {
    ASSERT_TRUE(Open("A") && Open("B") && Open("C"));
    Calls spared;
    // The count is read before any frame runs, so the callback has to come from within the call
    // itself.
    panels.CloseAll(true, spared.Counting(), {NameOf("A"), NameOf("B"), NameOf("C")});
    EXPECT_EQ(spared.count, 1) << "with every panel excluded it calls back at once";
    EXPECT_EQ(Shown(), "abc");

    std::vector<std::string> gone;
    panels.CloseAll(true,
                    [&] {
                        // The loop notes which views are gone at the moment of the callback.
                        // Finding both A and C means it came after the last close; their order is
                        // that of the loop, not of the closing.
                        for (const char* panel : {"A", "C"})
                            if (!MediatorOf(panel)->GetViewObject()) gone.emplace_back(panel);
                    },
                    {NameOf("B")});
    EXPECT_EQ(Shown(), "b");
    EXPECT_THAT(gone, testing::ElementsAre("A", "C"));
}

TEST_F(Panels, ADestroyedMediatorLeavesItsViewAndIsNoLongerClosedByName) {
    ASSERT_TRUE(Open("A"));
    // The class and the asset are given apart here and together make the name that NameOf("A")
    // gives.
    panels.DestroyMediator("Panel", "Built-In/A");
    EXPECT_FALSE(MediatorOf("A"));

    Calls closed;
    // The name no longer leads to a mediator, so there is nothing to wait for and the callback
    // runs during the call.
    panels.Close(NameOf("A"), true, {}, closed.Counting());
    EXPECT_EQ(closed.count, 1);
    panels.CloseAll();
    EXPECT_EQ(Shown(), "a");
}

TEST_F(Panels, ReleasingTheTopExclusivePanelReleasesEveryOneBelowIt) {
    ASSERT_TRUE(Open("A", Exclusive) && Open("B", Exclusive) && Open("C", Exclusive));
    EXPECT_EQ(Shown(), "c");

    // Closing the top one for good empties the whole stack: A and B, hidden until now, lose their
    // views too instead of coming back.
    panels.Close(NameOf("C"));
    EXPECT_EQ(Shown(), "");
    EXPECT_EQ(panels.PeekMonopoly(), std::nullopt);
    for (const char* panel : {"A", "B"}) EXPECT_FALSE(MediatorOf(panel)->GetViewObject()) << panel;
    EXPECT_TRUE(Open("D", Exclusive));
    EXPECT_EQ(Shown(), "d");
}

TEST_F(Panels, GoingBackToTheFirstExclusivePanelReleasesTheOthersAndReopensItWithItsChildren) {
    ASSERT_TRUE(Open("A", Exclusive) && Open("B", false, "A") && Open("C", Exclusive) && Open("D", Exclusive));
    EXPECT_EQ(Shown(), "d");

    Calls back;
    // With true it goes down to the first exclusive panel in one step. From A, C, D it releases C
    // and D and shows A again with its child B.
    panels.BackMonopoly(back.Counting(), true);
    EXPECT_EQ(back.count, 1);
    EXPECT_EQ(Shown(), "ab");
    EXPECT_EQ(panels.PeekMonopoly(), NameOf("A"));
    // The argument counts down from the top, so 1 asks for the panel below A, and there is none.
    EXPECT_EQ(panels.PeekMonopoly(1), std::nullopt);
    for (const char* panel : {"C", "D"}) EXPECT_FALSE(MediatorOf(panel)->GetViewObject()) << panel;

    panels.BackMonopoly(back.Counting(), true);
    EXPECT_EQ(back.count, 2) << "with one exclusive panel left it only calls back";
    EXPECT_EQ(Shown(), "ab");
}

TEST_F(Panels, AnImageShowsItsNewSpriteOnceLoadedAndStaysHiddenWithoutOne) {
    // An own sprite to start with tells an image that was left alone from one that received the
    // loaded sprite.
    const auto old = Make<Engine::Sprite>();
    const auto image = [&] {
        const auto made = Add<Engine::UiImage>({0, 0, 10, 10});
        made->SetSprite(old);
        return made;
    };
    const auto shown = image(), missing = image(), kept = image(), gone = image();
    panels.ShowSprite(shown, "Built-In/Dot");
    panels.ShowSprite(missing, "Built-In/Missing");
    // With false the image stays active while its sprite loads, which the next line checks before
    // any frame has run.
    panels.ShowSprite(kept, "Built-In/Dot", false);
    EXPECT_TRUE(kept->GetSceneObject().IsActiveSelf());
    panels.ShowSprite(gone, "Built-In/Dot");
    // The image goes while its sprite is still loading, so the load has to finish without its
    // target.
    gone->GetSceneObject().Destroy();
    Frames::RunFor(0.5);

    const auto dot = ResourceManager::Instance()->Get<Engine::Sprite>("Built-In/Dot");
    ASSERT_TRUE(dot);
    for (const auto& loaded : {shown, kept}) {
        EXPECT_EQ(loaded->GetSprite(), dot);
        EXPECT_TRUE(loaded->GetSceneObject().IsActiveSelf());
    }
    // A failed load leaves the former sprite in place and the image hidden, rather than showing
    // the old picture again.
    EXPECT_EQ(missing->GetSprite(), old);
    EXPECT_FALSE(missing->GetSceneObject().IsActiveSelf());
}

}  // namespace
}  // namespace Halvane
