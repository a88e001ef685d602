#include "bindings/Unit.h"
#include "popups/NoticeMediator.h"

namespace Bindings {

using Tovarin::Qor::UI::NoticeMediator;

BRASCA_UNIT(Tovarin_Qor_UI_NoticeMediatorWrap) {
    lua.Class<NoticeMediator, ViewMediator>("NoticeMediator")
        .Function("Show", &NoticeMediator::Show, Names("message"))
        .Function("CloseByUser", &NoticeMediator::CloseByUser)
        .Method("ListNotifications", &NoticeMediator::ListNotifications)
        .Method("Start", &NoticeMediator::Start)
        .Method("OnDestroy", &NoticeMediator::OnDestroy)
        .Method("HandleNotification", &NoticeMediator::HandleNotification, Names("notification"))
        .Constructor(New<std::string, std::string>(), Names("mediatorName", "assetPath"))
        .Constant("Name", NoticeMediator::Name)
        .Constant("ViewComponentAsset", NoticeMediator::ViewComponentAsset)
        .Constant("Layer", NoticeMediator::Layer)
        .StaticField("maxMessageCount", &NoticeMediator::maxMessageCount)
        .StaticField("showDelay", &NoticeMediator::showDelay)
        .StaticField("scrollSpeed", &NoticeMediator::scrollSpeed)
        .StaticField("messageSpacing", &NoticeMediator::messageSpacing)
        .StaticField("closeCd", &NoticeMediator::closeCd);
}

}  // namespace Bindings
