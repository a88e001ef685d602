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
            Names("mediatorName", "destroy", "assetPath", "callback"), Defaults(true, nullptr, nullptr))
        .Method("CloseAll", &UIManager::CloseAll, Names("destroy", "callback", "excludes"),
                Defaults(true, nullptr, nullptr))
        .Method("DestroyMediator", &UIManager::DestroyMediator, Names("mediatorName", "assetPath"), Defaults(nullptr))
        .Method("GetParent", &UIManager::GetParent, Names("panel"))
        .Method("CountChilds", &UIManager::CountChilds, Names("parent"))
        .Method("GetChilds", &UIManager::GetChilds, Names("parent"))
        .Method("CloseChilds", &UIManager::CloseChilds, Names("parent", "destroy", "exclude"), Defaults(true, nullptr))
        .Method("GetMediator", &UIManager::GetMediator, Names("mediatorName", "assetPath"), Defaults(nullptr))
        .Method("BackMonopoly", &UIManager::BackMonopoly, Names("callback", "closeAll"), Defaults(nullptr, false))
        .Method("AddEffect", &UIManager::AddEffect, Names("go", "effectAsset"))
        .Method("RemoveEffect", &UIManager::RemoveEffect, Names("go"))
        .Method("ShowSprite", &UIManager::ShowSprite, Names("image", "spriteAsset", "activateObject"), Defaults(true))
        .Method("PeekMonopoly", &UIManager::PeekMonopoly, Names("index"), Defaults(0))
        .Function("MakeMediatorName", &UIManager::MakeMediatorName, Names("typeName", "assetPath"), Defaults(nullptr))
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
        .Function("GetContainer", &ViewMediator::GetContainer, Names("layer"))
        .Method("AddGameObjectPoolItem", &ViewMediator::AddGameObjectPoolItem, Names("poolItem"))
        .Method("StoreGameObjectPoolItems", &ViewMediator::StoreGameObjectPoolItems)
        .Method("SetParent", &ViewMediator::SetParent, Names("viewMediator"))
        .Method("Initialize", &ViewMediator::Initialize)
        .Method("SetLayer", &ViewMediator::SetLayer, Names("layer"))
        .Method("SetViewObjectParent", &ViewMediator::SetViewObjectParent, Names("container"))
        .Method("SetState", &ViewMediator::SetState, Names("newState"))
        .Method("ApplyState", &ViewMediator::ApplyState)
        .Method("Start", &ViewMediator::Start)
        .Method("OnEnable", &ViewMediator::OnEnable)
        .Method("OnDisable", &ViewMediator::OnDisable)
        .Method("OnDestroy", &ViewMediator::OnDestroy)
        .Method("OnDrag", &ViewMediator::OnDrag, Names("eventData"))
        .Method("OnPointerDown", &ViewMediator::OnPointerDown, Names("eventData"))
        .Method("OnPointerUp", &ViewMediator::OnPointerUp, Names("eventData"))
        .Method("DestroyViewComponent", &ViewMediator::DestroyViewComponent)
        .Constructor(New<std::string, Ref<SceneObject>, int>(), Names("mediatorName", "viewObject", "layer"))
        .Constructor(New<std::string, std::string, int>(), Names("mediatorName", "viewObjectAsset", "layer"))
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
        .Method("SetMediator", &ViewComponent::SetMediator, Names("viewMediator"))
        .Method("GetMediator", &ViewComponent::GetMediator);
}

BRASCA_UNIT(Halvane_ViewStateWrap) {
    lua.Enumeration<ViewState>("ViewState", LuaState::EnumForm::ValuesOnly);
}

}  // namespace Bindings
