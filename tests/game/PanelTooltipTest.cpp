#include <gmock/gmock.h>

#include "engine/assets/BuiltInResources.h"
#include "engine/system/Application.h"
#include "engine/ui/graphics/UiImage.h"
#include "game/lua/LuaManager.h"
#include "popups/TooltipManager.h"
#include "popups/TooltipMediator.h"
#include "support/Frames.h"
#include "support/TempFolder.h"
#include "support/UiStage.h"
#include "ui/UIManager.h"

namespace Tovarin::Qor {
namespace {

using Testing::Frames;

struct PanelsAndTooltip : testing::Test, Testing::UiStage {
    PanelsAndTooltip() : UiStage({1280, 720}) {
        Engine::Application::SetPersistentFolder(folder.GetPath());
        Engine::BuiltInResources::Open(BRASCA_SAMPLE);
    }

    static bool IsTooltipOpenAfter(double seconds) {
        Frames::RunFor(seconds);
        const auto tooltip = UIManager::Instance()->GetMediator(UI::TooltipMediator::Name);
        return tooltip && tooltip->GetViewObject() && tooltip->GetViewObject()->IsActiveInHierarchy();
    }

    Testing::TempFolder folder;
};

TEST_F(PanelsAndTooltip, ClosingAScriptPanelOrGoingBackClosesTheTooltipUnlessToldNotTo) {
    LuaManager& host = *LuaManager::Instance();
    const auto stat = Add<Engine::UiImage>({100, 100, 80, 40});
    const std::pair<std::function<void()>, bool> cases[] = {
        {[&] { host.ClosePanel("UI/Home/HomePanel", true, false); }, true},
        {[&] { host.ClosePanel("UI/Home/HomePanel"); }, false},
        {[&] { host.GetPanels().BackPanel(); }, false},
    };
    for (const auto& [close, isKept] : cases) {
        TooltipManager::OnTooltipTouch({stat, "Pace", Direction::Auto, 400, TouchType::Touch});
        ASSERT_TRUE(IsTooltipOpenAfter(0.5));
        close();
        EXPECT_EQ(IsTooltipOpenAfter(0.5), isKept);
    }
}

}  // namespace
}  // namespace Tovarin::Qor
