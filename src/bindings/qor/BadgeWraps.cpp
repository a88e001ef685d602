#include "bindings/Unit.h"
#include "bindings/halvane/GenericBases.h"
#include "bindings/system/Collections.h"
#include "widgets/badges/NotifyIcon.h"
#include "widgets/badges/NotifyIconManager.h"
#include "widgets/badges/UIFuncItem.h"
#include "widgets/buttons/ButtonEx.h"

namespace Bindings {

using namespace Tovarin::Qor::UI;

BRASCA_UNIT(Tovarin_Qor_UI_NotifyIconWrap) {
    using ShowOn = void (*)(const Ref<SceneObject>&, const std::string&, bool, const std::string&);
    lua.Class<NotifyIcon, BaseMono>("NotifyIcon")
        .Function("Show", static_cast<ShowOn>(&NotifyIcon::Show), Names("target", "number", "showNumber", "assetPath"),
                  Defaults("1", true, nullptr))
        .Function("Remove", &NotifyIcon::Remove, Names("target"));
}

BRASCA_UNIT(Tovarin_Qor_UI_NotifyIconManagerWrap) {
    lua.Class<NotifyIconManager, SingletonMono<NotifyIconManager>>("NotifyIconManager")
        .Method("AddNotify", &NotifyIconManager::AddNotify, Names("funcItem"))
        .Method("RemoveNotify", &NotifyIconManager::RemoveNotify, Names("funcItem"))
        .Method("ShowNotifyIcon", &NotifyIconManager::ShowNotifyIcon, Names("funcFlag", "number", "showNumber"))
        .Method("CheckAll", &NotifyIconManager::CheckAll)
        .Method("Check", &NotifyIconManager::Check, Names("funcFlag"))
        .Method("StopCheck", &NotifyIconManager::StopCheck)
        .StaticField("checkInterval", &NotifyIconManager::checkInterval)
        .StaticField("checkCount", &NotifyIconManager::checkCount);
}

BRASCA_UNIT(Tovarin_Qor_UI_UIFuncItemWrap) {
    lua.Class<UIFuncItem, BaseMono>("UIFuncItem")
        .Function("AddItem", &UIFuncItem::AddItem, Names("item"))
        .Function("RemoveItem", &UIFuncItem::RemoveItem, Names("item"))
        .Function("GetItem", &UIFuncItem::GetItem, Names("flag"))
        .Function("IsActived", &UIFuncItem::IsActived, Names("flag"))
        .Function("GetAllActivedFlags", &UIFuncItem::GetAllActivedFlags)
        .Function("GetList", &UIFuncItem::GetList, Names("flag"))
        .Method("SetActive", &UIFuncItem::SetActive, Names("show", "force"), Defaults(false))
        .Method("ShowMask", &UIFuncItem::ShowMask)
        .Method("HideMask", &UIFuncItem::HideMask)
        .Field("flag", &UIFuncItem::flag)
        .Field("hideIfNotOpen", &UIFuncItem::hideIfNotOpen)
        .Field("maskGameObject", &UIFuncItem::maskGameObject)
        .Field("callLuaOnEnable", &UIFuncItem::callLuaOnEnable)
        .Field("notifyIconEnabled", &UIFuncItem::notifyIconEnabled)
        .Field("hideIfNotNotified", &UIFuncItem::hideIfNotNotified)
        .Field("notifyIconTarget", &UIFuncItem::notifyIconTarget)
        .Field("callLuaOnNotify", &UIFuncItem::callLuaOnNotify)
        .Field("mask", &UIFuncItem::mask)
        .Property("isActived", &UIFuncItem::GetIsActived)
        .Property("maskButton", &UIFuncItem::GetMaskButton);
    AddListAccess(lua.UnnamedClass<UIFuncItem::Items>());
}

BRASCA_UNIT(Halvane_SingletonMono_Tovarin_Qor_UI_NotifyIconManagerWrap) {
    BindSingletonMono<NotifyIconManager>(lua);
}

}  // namespace Bindings
