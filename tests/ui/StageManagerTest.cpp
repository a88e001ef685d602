/*
 * Opens panels through the stage manager, closes them again and checks their parent links, their
 * views and whether they can be seen. Panels come from built-in templates by name, or from a
 * finished view that is bound directly. Opening and closing take effect over later frames, so a
 * test runs frames before it looks. The manager is a single shared instance, which the fixture and
 * its static helper both use.
 */
#include "ui/StageManager.h"

#include <gmock/gmock.h>

#include "support/Content.h"
#include "support/Frames.h"
#include "support/UiStage.h"
#include "ui/ViewMediator.h"

namespace Halvane {
namespace {

using Testing::Frames;

// The first constructor serves panels opened by asset name, the second those bound to an existing
// view.
struct Panel : ViewMediator {
    Panel(std::string name, std::string asset) : ViewMediator(std::move(name), std::move(asset), ViewLayer::Stage) {}
    Panel(std::string name, Ref<SceneObject> view) : ViewMediator(std::move(name), std::move(view), ViewLayer::Stage) {}
};

/// Plays no animation: the test calls `ApplyState` as the end of one would.
struct Animated final : BaseMono, IAnimatorParam {
    Ref<Engine::AnimationController> GetAnimator() const override { return nullptr; }
    void SetState(ViewState) override {}
};

struct Stages : testing::Test, Testing::UiStage {
    static constexpr char Empty[] = R"({"components": {"UiRect": {}}})";

    // Builds the name under which the manager keeps a panel: "A" becomes "Panel@Built-In/A". An
    // empty name stays empty and means no parent.
    static std::string NameOf(const std::string& panel) { return panel.empty() ? "" : "Panel@Built-In/" + panel; }

    /// Says whether it called back.
    bool Open(const std::string& panel, const std::string& parent = {}) {
        bool isOpen = false;
        stages.Open<Panel>(
            "Built-In/" + panel, [&isOpen] { isOpen = true; }, NameOf(parent));
        return Frames::RunUntil([&] { return isOpen; }, 1);
    }

    // A panel without a mediator or without a view counts as hidden, and so does one with an
    // inactive ancestor.
    static bool IsShown(const std::string& panel) {
        const Ref<IViewMediator> mediator = StageManager::Instance()->GetMediator(NameOf(panel));
        const Ref<SceneObject> view = mediator ? mediator->GetViewObject() : nullptr;
        return view && view->IsActiveInHierarchy();
    }

    Testing::BuiltInContent templates{{{"Built-In/A.template.json", Empty},
                                       {"Built-In/B.template.json", Empty},
                                       {"Built-In/C.template.json", Empty}}};
    StageManager& stages = *StageManager::Instance();
};

TEST_F(Stages, HidingAPanelUnlinksItAndClosesItsChildrenForGood) {
    // Opened from the top down, since each names the one before as its parent; && stops at the
    // first that fails.
    ASSERT_TRUE(Open("A") && Open("B", "A") && Open("C", "B"));
    EXPECT_EQ(stages.GetParent(NameOf("C")), NameOf("B"));

    stages.Close(NameOf("B"), false);
    Frames::RunFor(0.5);
    EXPECT_FALSE(IsShown("B") || IsShown("C"));
    EXPECT_TRUE(IsShown("A"));
    EXPECT_EQ(stages.GetParent(NameOf("B")), std::nullopt);
    EXPECT_EQ(stages.CountChilds(NameOf("A")) + stages.CountChilds(NameOf("B")), 0);
    // C still has its mediator but has lost its view, so opening B again cannot bring it back.
    EXPECT_FALSE(stages.GetMediator(NameOf("C"))->GetViewObject());

    // Children open only when they are opened themselves.
    ASSERT_TRUE(Open("B"));
    EXPECT_FALSE(IsShown("C"));
    stages.CloseAll();
    Frames::RunFor(0.5);
    EXPECT_FALSE(IsShown("A") || IsShown("B"));
}

TEST_F(Stages, AnAnimatedViewGoesOnlyWhenItsAnimationSaysSo) {
    Engine::UiRect& rect = Engine::UiRect::Create("Animated", root.get());
    rect.GetSceneObject().AddComponent<Animated>();
    const Ref<SceneObject> view = Share(&rect.GetSceneObject());
    bool isOpen = false;
    const std::string name = stages.BindMediator<Panel>(view, {}, [&] { isOpen = true; });
    ASSERT_TRUE(Frames::RunUntil([&] { return isOpen; }, 1));

    stages.Close(name, false);
    Frames::RunFor(0.5);
    // Half a second is enough for the panels above to go, yet this view stays, because its
    // component takes part in the closing. ApplyState then hides it at once, without another
    // frame.
    EXPECT_TRUE(view->IsActiveSelf());
    stages.GetMediator(name)->ApplyState();
    EXPECT_FALSE(view->IsActiveSelf());
}

}  // namespace
}  // namespace Halvane
