#include "bindings/Unit.h"
#include "bindings/halvane/GenericBases.h"
#include "popups/PopupManager.h"

namespace Bindings {

using namespace Tovarin::Qor;

BRASCA_UNIT(Tovarin_Qor_PopupManagerWrap) {
    using Text = PopupManager::Text;
    lua.Class<PopupManager, ManagerMono<PopupManager>>("PopupManager")
        .Method("ShowAlert", &PopupManager::ShowAlert, Defaults(nullptr, nullptr))
        .Method("CloseAlert", &PopupManager::CloseAlert)
        .Method("ShowConfirm", &PopupManager::ShowConfirm, Defaults(nullptr, nullptr, nullptr, nullptr))
        .Method("CloseConfirm", &PopupManager::CloseConfirm)
        .Method("ShowHelp", [](PopupManager& self, Text module) { self.ShowHelp(module); })
        .Method("ShowHelp", [](PopupManager& self, Text title, Text content) { self.ShowHelp(title, content); })
        .Method("CloseHelp", &PopupManager::CloseHelp)
        .Method("ShowNumberSelector", &PopupManager::ShowNumberSelector,
                Defaults(0, 0, PopupManager::DefaultSelectorMaximum, nullptr, nullptr, nullptr, 0, nullptr))
        .Method("CloseNumberSelector", &PopupManager::CloseNumberSelector)
        .Method("ShowProgressPanel", &PopupManager::ShowProgressPanel, Defaults(nullptr, nullptr, true, 0, nullptr))
        .Method("CloseProgressPanel", &PopupManager::CloseProgressPanel, Defaults(nullptr))
        .Method("ShowProgress", &PopupManager::ShowProgress, Defaults(nullptr, nullptr, true, 0, nullptr))
        .Method("CloseProgress", &PopupManager::CloseProgress, Defaults(nullptr))
        .Method("ShowLoading", &PopupManager::ShowLoading,
                Defaults(nullptr, nullptr, true, PopupManager::DefaultLoadingDelay, nullptr))
        .Method("CloseLoading", &PopupManager::CloseLoading, Defaults(nullptr))
        .Method("ShowMask", &PopupManager::ShowMask, Defaults(UI::MaskMediator::DefaultCloseDelay, false))
        .Method("CloseMask", &PopupManager::CloseMask)
        .Method("ShowToast", &PopupManager::ShowToast, Defaults(nullptr, PopupManager::DefaultToastDelay))
        .Method("CloseToast", &PopupManager::CloseToast)
        .Method("ShowNotice", &PopupManager::ShowNotice)
        .Method("CloseNotice", &PopupManager::CloseNotice)
        .Method("ShowTips", &PopupManager::ShowTips,
                Defaults(nullptr, PopupManager::DefaultTipsWidth, PopupManager::DefaultTipsDuration))
        .Method("ShowMenu", &PopupManager::ShowMenu, Defaults(PopupManager::DefaultMenuWidth, Direction::Auto))
        .Method("CloseMenu", &PopupManager::CloseMenu)
        .Method("ShowMicphone", &PopupManager::ShowMicphone, Defaults(nullptr))
        .Method("CloseMicphone", &PopupManager::CloseMicphone);
}

BRASCA_UNIT(Halvane_ManagerMono_Tovarin_Qor_PopupManagerWrap) {
    BindManagerMono<PopupManager>(lua);
}

BRASCA_UNIT(Halvane_SingletonMono_Tovarin_Qor_PopupManagerWrap) {
    BindSingletonMono<PopupManager>(lua);
}

}  // namespace Bindings
