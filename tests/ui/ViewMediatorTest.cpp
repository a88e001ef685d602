/*
 * Follows a single mediator through its life without the manager: opening, hiding, closing,
 * changing layers and giving its view back to the pool. Most tests record the mediator's events as
 * short strings and compare the whole sequence, so a missing, extra or misplaced event shows up.
 * Where a view ends up tells who owns it: one loaded from a template goes to the pool's container,
 * while one handed in stays with its maker. Events and loading take frames, so tests step time
 * before they look.
 */
#include "ui/ViewMediator.h"

#include <gmock/gmock.h>

#include "framework/pools/GameObjectPool.h"
#include "support/Content.h"
#include "support/Frames.h"
#include "support/UiStage.h"

namespace Halvane {
namespace {

using Engine::UiRect;
using testing::ElementsAre, testing::IsEmpty;
using Testing::Frames;

struct Panel : ViewMediator {
    Panel(std::string name, std::string asset) : ViewMediator(std::move(name), std::move(asset), ViewLayer::UIBase) {}
    Panel(std::string name, Ref<SceneObject> view)
        : ViewMediator(std::move(name), std::move(view), ViewLayer::UIBase) {}

    // The base must still run; the count only tells whether a start happened, and how often.
    void Start() override {
        ViewMediator::Start();
        ++starts;
    }

    int starts = 0;
};

struct Views : testing::Test, Testing::UiStage {
    static constexpr char Empty[] = R"({"components": {"UiRect": {}}})";
    using Seen = std::shared_ptr<std::vector<std::string>>;

    /// Opens the panel, and says whether it said so within a second.
    static bool Open(IViewMediator& panel) {
        // The listener stays on the panel after this method returns and fires again at later
        // openings, so it shares the flag instead of pointing at a local.
        const auto isOpen = std::make_shared<bool>();
        panel.AddListener(MediatorEvent::OnInit, [isOpen](const Ref<IEvent>&) { *isOpen = true; });
        panel.Initialize();
        return Frames::RunUntil([&] { return *isOpen; }, 1);
    }

    /// The panel's events from now on, as their names, with ":" and the state they carry and "@" when they name a
    /// target.
    static Seen Record(IViewMediator& panel) {
        // The array is indexed by the value of ViewState, so its order has to follow the enum: a
        // state of 3 reads as "Close".
        static constexpr const char* States[] = {"None", "Show", "Hide", "Close"};
        auto seen = std::make_shared<std::vector<std::string>>();
        for (const char* type :
             {MediatorEvent::OnInit, MediatorEvent::OnStateChangeStart, MediatorEvent::OnStateChangeComplete,
              MediatorEvent::OnDisable, MediatorEvent::OnDestroy})
            panel.AddListener(type, [seen, type](const Ref<IEvent>& evt) {
                // The parameters hold a state only for some events; otherwise If gives null and
                // the name stands alone. A close therefore reads "OnStateChangeStart:Close", while
                // the final "OnDestroy@" names a target but carries no state.
                std::string entry = type;
                if (const ViewState* state = evt->GetParams().If<ViewState>())
                    entry += std::string(":") + States[static_cast<int>(*state)];
                if (!evt->GetTarget().IsNone()) entry += "@";
                seen->push_back(entry);
            });
        return seen;
    }

    static SceneObject& PoolContainer() { return GameObjectPool::Instance()->GetContainer(); }

    Testing::BuiltInContent templates{{{"Built-In/A.template.json", Empty}, {"Built-In/B.template.json", Empty}}};
};

TEST_F(Views, AChildOfAHiddenParentSaysItIsOpenAndClosesAtOnce) {
    const auto parent = Make<Panel>("Parent", "Built-In/A");
    ASSERT_TRUE(Open(*parent));
    // The parent is hidden before the child opens, which is what makes the child close as soon as
    // it has said that it is open.
    parent->SetState(ViewState::Hide);

    const auto child = Make<Panel>("Child", "Built-In/B");
    child->SetParent(parent);
    const Seen seen = Record(*child);
    ASSERT_TRUE(Open(*child));
    Frames::RunFor(0.5);
    // The opening is still reported first, so whoever waits for OnInit is not left hanging under a
    // hidden parent.
    EXPECT_THAT(*seen, ElementsAre("OnInit", "OnStateChangeStart:Close", "OnStateChangeComplete:Close", "OnDestroy@"));
    EXPECT_FALSE(child->GetViewObject());
    EXPECT_EQ(child->starts, 1) << "it starts all the same";

    // Its view went back to the pool, and comes out again for the next opening.
    ASSERT_TRUE(Open(*child));
    Frames::RunFor(0.5);
    EXPECT_FALSE(child->GetViewObject());
    // With the parent shown again the same child opens and stays, so the earlier closings left
    // nothing behind that would shut it.
    parent->SetState(ViewState::Show);
    ASSERT_TRUE(Open(*child));
    Frames::RunFor(0.5);
    EXPECT_EQ(child->GetState(), ViewState::Show);
    ASSERT_TRUE(child->GetViewObject());
    EXPECT_TRUE(child->GetViewObject()->IsActiveInHierarchy());
}

TEST_F(Views, ShowingAShownViewSaysNothingAndClosingItGivesTheViewBack) {
    const auto panel = Make<Panel>("Panel", "Built-In/A");
    ASSERT_TRUE(Open(*panel));
    const Seen seen = Record(*panel);
    // The state does not change, so no event may follow, not even a start without its completion.
    panel->SetState(ViewState::Show);
    Frames::RunFor(0.1);
    EXPECT_THAT(*seen, IsEmpty());

    const Ref<SceneObject> view = panel->GetViewObject();
    panel->SetState(ViewState::Close);
    Frames::RunFor(0.1);
    EXPECT_THAT(*seen, ElementsAre("OnStateChangeStart:Close", "OnStateChangeComplete:Close", "OnDestroy@"));
    EXPECT_EQ(view->GetParent(), &PoolContainer());
    // The pool's container is inactive, which the view passes on.
    EXPECT_EQ(panel->GetState(), ViewState::Hide);
    EXPECT_EQ(panel->GetLastState(), ViewState::Hide);
}

TEST_F(Views, AViewClosedBeforeItIsPlacedGoesBackToThePool) {
    const auto panel = Make<Panel>("Panel", "Built-In/A");
    const Seen seen = Record(*panel);
    panel->Initialize();
    // Waiting stops as soon as the view exists but before the panel has reported OnInit, and the
    // close below falls into that gap. The recording accordingly holds no OnInit.
    ASSERT_TRUE(Frames::RunUntil([&] { return panel->GetViewObject() != nullptr; }, 1));
    const Ref<SceneObject> view = panel->GetViewObject();
    panel->SetState(ViewState::Close);
    Frames::RunFor(0.5);
    EXPECT_THAT(*seen, ElementsAre("OnStateChangeStart:Close", "OnStateChangeComplete:Close", "OnDestroy@"));
    EXPECT_EQ(view->GetParent(), &PoolContainer());
    // The view must never have been left on the layer, not even as an inactive child.
    EXPECT_EQ(ViewMediator::GetContainer(ViewLayer::UIBase)->GetChildren().size(), 0u);
}

TEST_F(Views, AViewThatWasGivenStaysWithWhoeverMadeItAndSaysAgainThatItIsClosed) {
    // The view is made under the root by the test itself and handed over, so the mediator only
    // borrows it.
    const Ref<SceneObject> view = Share(&UiRect::Create("Given", root.get()).GetSceneObject());
    const auto panel = Make<Panel>("Panel", view);
    ASSERT_TRUE(Open(*panel));
    // Opening does not move a given view to the layer's container, unlike one made from a
    // template.
    EXPECT_EQ(view->GetParent(), root.get());

    Seen seen = Record(*panel);
    panel->SetState(ViewState::Close);
    Frames::Step();
    // OnDestroy is raised although the view lives on, so listeners must not read it as the end of
    // the object.
    EXPECT_THAT(*seen, ElementsAre("OnStateChangeStart:Close", "OnStateChangeComplete:Close", "OnDestroy@"));
    EXPECT_TRUE(Alive(view));
    EXPECT_EQ(view->GetParent(), root.get());
    EXPECT_EQ(panel->GetViewObject(), view);

    // Recording again adds a second set of listeners with a fresh list. The old ones keep filling
    // the old list, which nobody reads any more.
    seen = Record(*panel);
    panel->SetState(ViewState::Close);
    Frames::Step();
    // A second close reports its change of state again but no OnDestroy.
    EXPECT_THAT(*seen, ElementsAre("OnStateChangeStart:Close", "OnStateChangeComplete:Close"));
}

TEST_F(Views, AnotherLayerHoldsOnlyThePresentView) {
    const auto panel = Make<Panel>("Panel", "Built-In/A");
    ASSERT_TRUE(Open(*panel));
    // This moves the view that is there now. The mediator's own layer stays UIBase, so the next
    // opening puts its view back there.
    panel->SetLayer(ViewLayer::Drag);
    EXPECT_EQ(panel->GetViewObject()->GetParent(), ViewMediator::GetContainer(ViewLayer::Drag).get());

    panel->SetState(ViewState::Close);
    ASSERT_TRUE(Open(*panel));
    EXPECT_EQ(panel->GetViewObject()->GetParent(), ViewMediator::GetContainer(ViewLayer::UIBase).get());
}

TEST_F(Views, ALayerThatHasGoneIsMadeAgainAndTakesTheOffsetsWhenAskedFor) {
    // Containers are also made for plain numbers, and the number gives both the name "Layer4" and
    // the sorting order 4.
    const Ref<SceneObject> first = ViewMediator::GetContainer(4);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->GetName(), "Layer4");
    EXPECT_EQ(first->GetParent(), root.get());
    EXPECT_EQ(first->RequireComponent<Engine::Canvas>()->GetSortingOrder(), 4);
    first->Destroy();
    // Destruction takes hold with the next frame. Until then the old container could still be
    // found.
    Frames::Step();

    const Ref<SceneObject> second = ViewMediator::GetContainer(4);
    ASSERT_TRUE(Alive(second));
    // The test still holds the first container, so the second cannot share its address by chance
    // and the comparison means something.
    EXPECT_NE(second, first);
    // Setting the offsets moves nothing by itself. A container takes them when it is next asked
    // for, so the offset still reads 0 until GetContainer runs again.
    ViewMediator::canvasOffsetMin = {10, 20};
    ViewMediator::canvasOffsetMax = {-30, -40};
    EXPECT_EQ(UiRect::Of(second.get())->GetOffsetMin(), Vector2(0));
    ASSERT_EQ(ViewMediator::GetContainer(4), second);
    EXPECT_EQ(UiRect::Of(second.get())->GetOffsetMin(), Vector2(10, 20));
    EXPECT_EQ(UiRect::Of(second.get())->GetOffsetMax(), Vector2(-30, -40));
    // The offsets are static and would carry over into later tests.
    ViewMediator::canvasOffsetMin = ViewMediator::canvasOffsetMax = {};
}

TEST_F(Views, ThePanelsPooledObjectsGoBackOnEveryCloseWithOrWithoutAView) {
    const auto panel = Make<Panel>("Panel", "Built-In/A");
    for (int round = 0; round < 2; ++round) {
        // The third argument ties the item to the panel, and that tie is what the close follows to
        // bring it back, even from under another parent such as the root.
        const Ref<SceneObject> item = GameObjectPool::Instance()->Create("Item", nullptr, panel)->GetGameObject();
        item->SetParent(root.get());
        // The panel was never initialized, and in the second round it has been closed before;
        // neither may keep the close from returning the new item.
        panel->SetState(ViewState::Close);
        EXPECT_EQ(item->GetParent(), &PoolContainer()) << round;
    }
}

}  // namespace
}  // namespace Halvane
