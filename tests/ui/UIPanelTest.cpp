/*
 * Checks how a panel passes calls on to the script host, and how the shared UI helpers build and
 * find objects. A recording host takes the place of the real one for the length of a test and
 * turns the calls it gets into lines of text, so a test compares one list in order. A panel takes
 * its module and its panel name from the mediator it was given, and passes calls on only once it
 * has started, which needs a frame.
 */
#include "ui/UIPanel.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/assets/BuiltInResources.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/CanvasScaler.h"
#include "engine/ui/events/RayCaster.h"
#include "engine/ui/text/UiText.h"
#include "services/ScriptHost.h"
#include "support/Content.h"
#include "support/Hands.h"
#include "support/QuietScripts.h"
#include "support/UiStage.h"
#include "ui/UICommon.h"
#include "ui/ViewMediator.h"

namespace Halvane {
namespace {

using testing::ElementsAre, testing::IsEmpty;
using Testing::Frames, Testing::Hands;
using Tovarin::Qor::ScriptHost;

/// Notes each call as a line.
struct Scripts final : Testing::QuietScripts {
    std::optional<Values> CallFunction(const std::string& moduleName, const std::string& funcName, bool,
                                       const Values&) override {
        // The two parts are joined with nothing between them, so the dot in "call
        // HelpPanel.OnPlay" comes from the arguments themselves.
        calls.push_back(fmt::format("call {}{}", moduleName, funcName));
        return {};
    }
    Value RunCode(const std::string& code, const std::string& chunkName) override {
        calls.push_back(fmt::format("run {} as {}", code, chunkName));
        return {};
    }
    // The callback is dropped, so code under test that waits for a panel to close would never hear
    // back from this host.
    void ClosePanel(const std::string& panel, bool destroy, bool, const Action&) override {
        calls.push_back(fmt::format("{} {}", destroy ? "close" : "hide", panel));
    }
    void BackPanel(const Action&, bool closeAll) override { calls.push_back(closeAll ? "back to the first" : "back"); }

    std::vector<std::string> calls;
};

struct Panel : ViewMediator {
    Panel(std::string name, std::string asset) : ViewMediator(std::move(name), std::move(asset), ViewLayer::UIBase) {}
};

struct ScriptPanel : testing::Test, Testing::UiStage {
    // The host can be set in the constructor's body because the members, scripts among them, are
    // built before it runs.
    ScriptPanel() { ScriptHost::Set(scripts); }
    // The host is held globally, so it is cleared here; otherwise a later test would go on talking
    // to this one's recorder.
    ~ScriptPanel() override { ScriptHost::Set(nullptr); }

    Ref<UIPanel> AddPanel() const { return Add<UIPanel>({0, 0, 100, 100}); }

    const Ref<Scripts> scripts = Make<Scripts>();
};

TEST_F(ScriptPanel, ReachesItsModuleAndItsPanelThroughTheHostOnceAPanelHasStarted) {
    const Ref<UIPanel> help = AddPanel(), plain = AddPanel();
    // Only the last part of the asset path names the module: "UI/Popup/HelpPanel" leads to
    // "HelpPanel".
    help->SetMediator(Make<Panel>("LuaMediator@UI/Popup/HelpPanel", "UI/Popup/HelpPanel"));
    // No frame has run yet, so the panel has not started and this call leaves no line. It is not
    // kept for later either, as the full list below shows.
    help->CallLuaFunction("OnPlay");
    EXPECT_THAT(scripts->calls, IsEmpty());

    Frames::Step();
    help->CallLuaFunction("OnPlay");
    // A function that already names a module is passed as it is, without "HelpPanel" in front.
    help->CallLuaFunction("Club.Pair");
    help->RunLuaCode("x = 1");
    help->ClosePanel();
    help->HidePanel();
    help->BackPanel();
    // A panel without a mediator still reaches the host, only with an empty module and an empty
    // panel name, hence "call OnPlay" and the "close " that ends in a space.
    plain->CallLuaFunction("OnPlay");
    plain->ClosePanel();
    plain->HidePanel();
    EXPECT_THAT(scripts->calls, ElementsAre("call HelpPanel.OnPlay", "call Club.Pair",
                                            "run x = 1 as UI/Popup/HelpPanel", "close UI/Popup/HelpPanel",
                                            "hide UI/Popup/HelpPanel", "back", "call OnPlay", "close ", "hide "));
}

TEST_F(ScriptPanel, ATemplatesControlsCallItByName) {
    // The listener's target "/" leads to the root of the template, where the UIPanel sits, and its
    // method is found by name with "OnPlay" as the text argument.
    const Testing::BuiltInContent content{{{"Built-In/Help.template.json", R"({
        "components": { "UIPanel": {} },
        "children": [{
            "name": "BtnPlay",
            "components": {
                "UiRect": { "sizeDelta": [200, 100] },
                "UiImage": {},
                "Button": { "onClick": { "listeners": [{ "target": "/", "method": "CallLuaFunction", "text": "OnPlay" }] } }
            }
        }]
    })"}}};
    // The ray caster lets the tap find the button under the root.
    root->AddComponent<Engine::RayCaster>();
    const Ref<SceneObject> view = Engine::BuiltInResources::Load<SceneObject>("Built-In/Help")->Copy(root.get());
    view->RequireComponent<UIPanel>()->SetMediator(Make<Panel>("LuaMediator@UI/Help", "UI/Help"));
    // The copy needs a frame to start its panel before the tap; a call made earlier would be
    // dropped.
    Frames::Step();
    Hands::Tap(view->RequireChild("BtnPlay"));
    EXPECT_THAT(scripts->calls, ElementsAre("call Help.OnPlay"));
}

TEST_F(ScriptPanel, DefaultObjectsAreBuiltOnTheirParentsLayer) {
    const Ref<SceneObject> canvas = UICommon::CreateNewUI();
    EXPECT_EQ(canvas->GetName(), "Canvas");
    EXPECT_EQ(canvas->GetLayer(), UICommon::kUILayer);
    EXPECT_TRUE(canvas->GetComponent<Engine::Canvas>() && canvas->GetComponent<Engine::CanvasScaler>() &&
                canvas->GetComponent<Engine::RayCaster>());

    // The label takes the canvas as its parent and the layer that goes with it.
    const Ref<SceneObject> label = UICommon::CreateUIText("Title", "Kick-off", canvas.get());
    const auto text = label->RequireComponent<Engine::UiText>();
    const Engine::UiRect& rect = *Engine::UiRect::Of(label.get());
    EXPECT_EQ(label->GetParent(), canvas.get());
    EXPECT_EQ(label->GetLayer(), UICommon::kUILayer);
    EXPECT_EQ(text->GetText(), "Kick-off");
    EXPECT_EQ(text->GetSettings().alignment, Engine::TextAnchor::MiddleCenter);
    EXPECT_EQ(text->GetColor(), UICommon::s_TextColor);
    // Anchors from (0, 0) to (1, 1) with no size of its own make the label fill its parent,
    // whatever size that has.
    EXPECT_EQ(rect.GetAnchorMin(), Engine::Vector2(0, 0));
    EXPECT_EQ(rect.GetAnchorMax(), Engine::Vector2(1, 1));
    EXPECT_EQ(rect.GetSizeDelta(), Engine::Vector2(0, 0));

    const Ref<SceneObject> loose = UICommon::CreateUIElementRoot("Card", 300, 120);
    EXPECT_EQ(Engine::UiRect::Of(loose.get())->GetSize(), Engine::Vector2(300, 120));
    // A null parent is allowed and leaves the object without one.
    UICommon::SetParentAndAlign(*loose, nullptr);
    EXPECT_EQ(loose->GetParent(), nullptr);
}

TEST_F(ScriptPanel, AResourceIsFoundByItsClassAndNameOnceLoaded) {
    const Testing::BuiltInContent content{{{"Built-In/Help.template.json", R"({"components": {"UiRect": {}}})"}}};
    // The lookup does not load anything: the template exists in the content, yet it is found only
    // after the Load below.
    EXPECT_FALSE(UICommon::FindRes<SceneObject>("Help"));
    const auto loaded = Engine::BuiltInResources::Load<SceneObject>("Built-In/Help");
    EXPECT_EQ(UICommon::FindRes<SceneObject>("Help"), loaded);
    // The name alone is not enough; the class asked for must match as well.
    EXPECT_FALSE(UICommon::FindRes<Engine::UiText>("Help"));
    EXPECT_FALSE(UICommon::FindRes<SceneObject>("Missing"));
}

}  // namespace
}  // namespace Halvane
