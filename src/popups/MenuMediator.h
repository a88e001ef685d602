#pragma once

#include "framework/data/IData.h"
#include "popups/PopupNoti.h"
#include "ui/ViewMediator.h"

namespace Engine {
class LayoutGroup;
class UiRect;
}  // namespace Engine

namespace Tovarin::Qor::UI {

class ButtonEx;

/// A column of text buttons beside a target, each of which does its part and closes the menu. It is given a boxed
/// `PopupManager::Menu`.
class MenuMediator : public ViewMediator {
public:
    static constexpr char Name[] = "MenuMediator";
    static constexpr char ViewComponentAsset[] = "UI/Popup/MenuPanel";
    static constexpr int Layer = ViewLayer::Popup;

    explicit MenuMediator(const std::string& mediatorName = {}, const std::string& assetPath = {})
        : ViewMediator(Settings<MenuMediator>{mediatorName, assetPath}) {}

    std::vector<std::string> ListNotifications() override { return {PopupNoti::SetMenuData}; }
    void Start() override;
    void OnDestroy() override;
    void HandleNotification(const Ref<INotification>& notification) override;

    /// The template item shows the first record, and pooled copies of it the others. Copies stay until the menu closes,
    /// and no record leaves the items as they are.
    void CreateMenuItems(const Ref<DataList>& menuItems);

    static void ClosePanel();

private:
    Ref<SceneObject> _goMenuItem;
    Ref<ButtonEx> _btnClose;
    Ref<ButtonEx> _btnCloseRect;
    Ref<Engine::UiRect> _panelRectTransform;
    Ref<Engine::LayoutGroup> _layoutGroup;
};

}  // namespace Tovarin::Qor::UI
