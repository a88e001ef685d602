#pragma once

#include "popups/TooltipItem.h"
#include "ui/ViewMediator.h"

namespace Engine {
class LayoutGroup;
class UiRect;
class UiText;
}  // namespace Engine

namespace Tovarin::Qor::UI {

class ButtonEx;

/// The tooltip: a panel as wide as asked and as high as its text, beside the target. Its view is made at once.
class TooltipMediator : public ViewMediator {
public:
    static constexpr char Name[] = "TooltipMediator";
    static constexpr char ViewComponentAsset[] = "UI/Popup/TooltipPanel";
    static constexpr int Layer = ViewLayer::Top;

    explicit TooltipMediator(const std::string& mediatorName = {}, const std::string& assetPath = {});

    std::vector<std::string> ListNotifications() override { return {TooltipNoti::SetTooltipData}; }
    void Start() override;
    void OnDestroy() override;

    /// Takes a boxed `TooltipItem`, and places the panel once the layout has measured the text.
    void HandleNotification(const Ref<INotification>& notification) override;

    /// Hides the close area, and stops a placement that is still to come.
    static void ClosePrepare();
    static void ClosePanel();

    void SetPosition();

private:
    TooltipItem _data;
    Ref<Engine::UiText> _txtMessage;
    Ref<Engine::UiRect> _panelRectTransform;
    Ref<Engine::LayoutGroup> _layoutGroup;
};

}  // namespace Tovarin::Qor::UI
