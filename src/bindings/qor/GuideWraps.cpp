#include "bindings/Unit.h"
#include "bindings/halvane/GenericBases.h"
#include "engine/ui/UiRect.h"
#include "popups/guide/GuideMediator.h"
#include "popups/guide/UIGuideManager.h"

namespace Bindings {

using namespace Tovarin::Qor::UI;

BRASCA_UNIT(Tovarin_Qor_UI_UIGuideManagerWrap) {
    lua.Class<UIGuideManager, SingletonMono<UIGuideManager>>("UIGuideManager")
        .Method("Enable", &UIGuideManager::Enable)
        .Method("Disable", &UIGuideManager::Disable)
        .Method("GetMissionList", &UIGuideManager::GetMissionList)
        .Method("ClearMissionList", &UIGuideManager::ClearMissionList)
        .Method("AddGuideItem", &UIGuideManager::AddGuideItem, Names("guideItem"))
        .Method("RemoveGuideItem", &UIGuideManager::RemoveGuideItem, Names("guideItem"))
        .Method("SkipGuide", &UIGuideManager::SkipGuide, Names("missionId", "seq"))
        .Method("Clear", &UIGuideManager::Clear)
        .Method("Close", &UIGuideManager::Close)
        .Method("StartGuide", &UIGuideManager::StartGuide)
        .Method("ReadStory", &UIGuideManager::ReadStory, Names("storyId"))
        .Method("ShowGuide", &UIGuideManager::ShowGuide, Names("target", "key", "guideInfo", "delay"),
                Defaults(nullptr, 0.5f))
        .Method("SetGuideItemComponent", &UIGuideManager::SetGuideItemComponent,
                Names("go", "key", "appendObjectNameToKey", "binSubKeys", "priority"), Defaults(false, nullptr, 0))
        .StaticField("checkInterval", &UIGuideManager::checkInterval)
        .StaticField("maxCheckTimes", &UIGuideManager::maxCheckTimes)
        .StaticField("minPriority", &UIGuideManager::minPriority)
        .StaticField("findRetry", &UIGuideManager::findRetry)
        .StaticField("missionListSortFields", &UIGuideManager::missionListSortFields)
        .Property("currentGuideInfo", &UIGuideManager::currentGuideInfo)
        .Property("currentTarget", &UIGuideManager::currentTarget);
}

BRASCA_UNIT(Tovarin_Qor_UI_UIGuideItemWrap) {
    lua.Class<UIGuideItem, BaseMono>("UIGuideItem")
        .Field("key", &UIGuideItem::key)
        .Field("priority", &UIGuideItem::priority)
        .Field("appendObjectNameToKey", &UIGuideItem::appendObjectNameToKey)
        .Field("bindSubKeys", &UIGuideItem::bindSubKeys);
}

BRASCA_UNIT(Tovarin_Qor_UI_GuideMediatorWrap) {
    lua.Class<GuideMediator, ViewMediator>("GuideMediator")
        .Method("ListNotifications", &GuideMediator::ListNotifications)
        .Method("Start", &GuideMediator::Start)
        .Method("HandleNotification", &GuideMediator::HandleNotification, Names("notification"))
        .Method("SetVisible", &GuideMediator::SetVisible, Names("v"))
        .Method("ClosePrepare", &GuideMediator::ClosePrepare)
        .Method("OnDestroy", &GuideMediator::OnDestroy)
        .Constructor(New<std::string, std::string>(), Names("mediatorName", "assetPath"))
        .StaticProperty("Name", [] { return std::string(GuideMediator::Name); })
        .StaticProperty("ViewComponentAsset", [] { return std::string(GuideMediator::ViewComponentAsset); })
        .Constant("Layer", GuideMediator::Layer)
        .StaticField("spotStartSize", &GuideMediator::spotStartSize)
        .Field("currentData", &GuideMediator::currentData)
        .Property("targetRt", &GuideMediator::GetTargetRt);
}

BRASCA_UNIT(Halvane_SingletonMono_Tovarin_Qor_UI_UIGuideManagerWrap) {
    BindSingletonMono<UIGuideManager>(lua);
}

}  // namespace Bindings
