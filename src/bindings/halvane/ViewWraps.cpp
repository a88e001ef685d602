#include "bindings/Unit.h"
#include "bindings/halvane/GenericBases.h"
#include "engine/ui/graphics/UiImage.h"
#include "ui/UIManager.h"
#include "ui/ViewComponent.h"
#include "ui/ViewMediator.h"

namespace Bindings {

BRASCA_UNIT(Halvane_UIManagerWrap) {
    using Text = const std::string&;
    lua.Class<UIManager, Manager<UIManager>>("UIManager")
        .Method(
            "Close",
            [](UIManager& self, Text mediatorName, bool destroy, Text assetPath, const Action& callback) {
                self.Close(mediatorName, destroy, assetPath, callback);
            },
            Defaults(true, nullptr, nullptr))
        .Method("CloseAll", &UIManager::CloseAll, Defaults(true, nullptr, nullptr))
        .Method("DestroyMediator", &UIManager::DestroyMediator, Defaults(nullptr))
        .Method("GetParent", &UIManager::GetParent)
        .Method("CountChilds", &UIManager::CountChilds)
        .Method("GetChilds", &UIManager::GetChilds)
        .Method("CloseChilds", &UIManager::CloseChilds, Defaults(true, nullptr))
        .Method("GetMediator", &UIManager::GetMediator, Defaults(nullptr))
        .Method("BackMonopoly", &UIManager::BackMonopoly, Defaults(nullptr, false))
        .Method("AddEffect", &UIManager::AddEffect)
        .Method("RemoveEffect", &UIManager::RemoveEffect)
        .Method("ShowSprite", &UIManager::ShowSprite, Defaults(true))
        .Method("PeekMonopoly", &UIManager::PeekMonopoly, Defaults(0))
        .Function("MakeMediatorName", &UIManager::MakeMediatorName, Defaults(nullptr))
        .Constructor(New<>());
}

BRASCA_UNIT(Halvane_Manager_Halvane_UIManagerWrap) {
    BindManager<UIManager>(lua);
}

BRASCA_UNIT(Halvane_Singleton_Halvane_UIManagerWrap) {
    BindSingleton<UIManager>(lua);
}

BRASCA_UNIT(Halvane_ViewMediatorWrap) {
    lua.Class<ViewMediator, Mediator>("ViewMediator")
        .Method("RequireList", &ViewMediator::RequireList)
        .Function("GetContainer", &ViewMediator::GetContainer)
        .Method("AddGameObjectPoolItem", &ViewMediator::AddGameObjectPoolItem)
        .Method("StoreGameObjectPoolItems", &ViewMediator::StoreGameObjectPoolItems)
        .Method("SetParent", &ViewMediator::SetParent)
        .Method("Initialize", &ViewMediator::Initialize)
        .Method("SetLayer", &ViewMediator::SetLayer)
        .Method("SetViewObjectParent", &ViewMediator::SetViewObjectParent)
        .Method("SetState", &ViewMediator::SetState)
        .Method("ApplyState", &ViewMediator::ApplyState)
        .Method("Start", &ViewMediator::Start)
        .Method("OnEnable", &ViewMediator::OnEnable)
        .Method("OnDisable", &ViewMediator::OnDisable)
        .Method("OnDestroy", &ViewMediator::OnDestroy)
        .Method("OnDrag", &ViewMediator::OnDrag)
        .Method("OnPointerDown", &ViewMediator::OnPointerDown)
        .Method("OnPointerUp", &ViewMediator::OnPointerUp)
        .Method("DestroyViewComponent", &ViewMediator::DestroyViewComponent)
        .Constructors<New<std::string, Ref<SceneObject>, int>, New<std::string, std::string, int>>()
        .StaticField("canvasOffsetMin", &ViewMediator::canvasOffsetMin)
        .StaticField("canvasOffsetMax", &ViewMediator::canvasOffsetMax)
        .Property("ViewObject", &ViewMediator::GetViewObject, &ViewMediator::SetViewObject)
        .Property("state", &ViewMediator::GetState)
        .Property("lastState", &ViewMediator::GetLastState)
        .Property("ViewObjectAsset", &ViewMediator::GetViewObjectAsset)
        .Property("isStarted", &ViewMediator::IsStarted);
}

BRASCA_UNIT(Halvane_ViewComponentWrap) {
    lua.Class<ViewComponent, BaseMono>("ViewComponent")
        .Method("SetMediator", &ViewComponent::SetMediator)
        .Method("GetMediator", &ViewComponent::GetMediator);
}

BRASCA_UNIT(Halvane_ViewStateWrap) {
    lua.Enumeration<ViewState>("ViewState", LuaState::EnumForm::ValuesOnly);
}

}  // namespace Bindings
