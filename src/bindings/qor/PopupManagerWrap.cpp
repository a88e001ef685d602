#include "bindings/Unit.h"
#include "bindings/halvane/GenericBases.h"
#include "popups/PopupManager.h"

namespace Bindings {

using namespace Tovarin::Qor;

BRASCA_UNIT(Tovarin_Qor_PopupManagerWrap) {
    using Text = PopupManager::Text;
    lua.Class<PopupManager, ManagerMono<PopupManager>>("PopupManager")
        .Method("ShowAlert", &PopupManager::ShowAlert, Names("title", "message", "onCloseAction", "closeText"),
                Defaults(nullptr, nullptr))
        .Method("CloseAlert", &PopupManager::CloseAlert)
        .Method("ShowConfirm", &PopupManager::ShowConfirm,
                Names("title", "message", "onConfirmAction", "onCloseAction", "confirmText", "closeText"),
                Defaults(nullptr, nullptr, nullptr, nullptr))
        .Method("CloseConfirm", &PopupManager::CloseConfirm)
        .Method(
            "ShowHelp", [](PopupManager& self, Text module) { self.ShowHelp(module); }, Names("module"))
        .Method(
            "ShowHelp", [](PopupManager& self, Text title, Text content) { self.ShowHelp(title, content); },
            Names("title", "content"))
        .Method("CloseHelp", &PopupManager::CloseHelp)
        .Method("ShowNumberSelector", &PopupManager::ShowNumberSelector,
                Names("onConfirmAction", "value", "minValue", "maxValue", "icon", "title", "costType", "costPrice",
                      "callbackNotEnough"),
                Defaults(0, 0, PopupManager::DefaultSelectorMaximum, nullptr, nullptr, nullptr, 0, nullptr))
        .Method("CloseNumberSelector", &PopupManager::CloseNumberSelector)
        .Method("ShowProgressPanel", &PopupManager::ShowProgressPanel,
                Names("panel", "title", "progressUnit", "autoClose", "showDelay", "id"),
                Defaults(nullptr, nullptr, true, 0, nullptr))
        .Method("CloseProgressPanel", &PopupManager::CloseProgressPanel, Names("panel", "id"), Defaults(nullptr))
        .Method("ShowProgress", &PopupManager::ShowProgress,
                Names("title", "progressUnit", "autoClose", "showDelay", "id"),
                Defaults(nullptr, nullptr, true, 0, nullptr))
        .Method("CloseProgress", &PopupManager::CloseProgress, Names("id"), Defaults(nullptr))
        .Method("ShowLoading", &PopupManager::ShowLoading,
                Names("title", "progressUnit", "autoClose", "showDelay", "id"),
                Defaults(nullptr, nullptr, true, PopupManager::DefaultLoadingDelay, nullptr))
        .Method("CloseLoading", &PopupManager::CloseLoading, Names("id"), Defaults(nullptr))
        .Method("ShowMask", &PopupManager::ShowMask, Names("closeDelay", "visible"),
                Defaults(UI::MaskMediator::DefaultCloseDelay, false))
        .Method("CloseMask", &PopupManager::CloseMask)
        .Method("ShowToast", &PopupManager::ShowToast, Names("message", "onClickAction", "closeDelay"),
                Defaults(nullptr, PopupManager::DefaultToastDelay))
        .Method("CloseToast", &PopupManager::CloseToast)
        .Method("ShowNotice", &PopupManager::ShowNotice, Names("message"))
        .Method("CloseNotice", &PopupManager::CloseNotice)
        .Method("ShowTips", &PopupManager::ShowTips, Names("message", "icon", "width", "duration"),
                Defaults(nullptr, PopupManager::DefaultTipsWidth, PopupManager::DefaultTipsDuration))
        .Method("ShowMenu", &PopupManager::ShowMenu, Names("target", "menuItems", "width", "direction"),
                Defaults(PopupManager::DefaultMenuWidth, Direction::Auto))
        .Method("CloseMenu", &PopupManager::CloseMenu)
        .Method("ShowMicphone", &PopupManager::ShowMicphone, Names("callback"), Defaults(nullptr))
        .Method("CloseMicphone", &PopupManager::CloseMicphone);
}

BRASCA_UNIT(Halvane_ManagerMono_Tovarin_Qor_PopupManagerWrap) {
    BindManagerMono<PopupManager>(lua);
}

BRASCA_UNIT(Halvane_SingletonMono_Tovarin_Qor_PopupManagerWrap) {
    BindSingletonMono<PopupManager>(lua);
}

}  // namespace Bindings
