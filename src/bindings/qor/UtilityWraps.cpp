#include "bindings/Unit.h"
#include "engine/graphics/scene/Camera.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/controls/Toggle.h"
#include "services/GameUtils.h"
#include "services/SceneUtils.h"
#include "widgets/EventUtils.h"

namespace Bindings {

using namespace Tovarin::Qor;

BRASCA_UNIT(Tovarin_Qor_GameUtilsWrap) {
    lua.Library("GameUtils")
        .Function("SetPositionTo", &GameUtils::SetPositionTo)
        .Function("GetHitGameObject2D", &GameUtils::GetHitGameObject2D)
        .Function("GetHitGameObject", [] { return GameUtils::GetHitGameObject(); })
        .Function("GetHitGameObject", [](const Engine::Camera& camera) { return GameUtils::GetHitGameObject(camera); })
        .Function("AvoidRepetition", &GameUtils::AvoidRepetition, Defaults(2))
        .Function("FormatDateAs", &GameUtils::FormatDateAs, Defaults(0, false))
        .Function("FormatDate", &GameUtils::FormatDate)
        .Function("FormatTime", &GameUtils::FormatTime)
        .Function("FormatTimeCounter", &GameUtils::FormatTimeCounter, Defaults(1, 4, GameUtils::DefaultCounterKey, 2))
        .Function("FormatDateTime", &GameUtils::FormatDateTime)
        .Function("FormatFilesize", &GameUtils::FormatFilesize)
        .Function("FormatNumber", &GameUtils::FormatNumber)
        .Function("ScientificNotation", &GameUtils::ScientificNotation)
        .Function("RewardsToDataList", &GameUtils::RewardsToDataList, Defaults(nullptr))
        .Function("AsAction", &GameUtils::AsAction<>)
        .Function("Base64Encode", &GameUtils::Base64Encode)
        .Function("Md5Encode", &GameUtils::Md5Encode)
        .Function("MakeSign", &GameUtils::MakeSign);
}

BRASCA_UNIT(Tovarin_Qor_SceneUtilsWrap) {
    lua.Library("SceneUtils")
        .Function("GetScene", &SceneUtils::GetScene)
        .Function("SetSceneState", &SceneUtils::SetSceneState)
        .Function("LoadSceneAsync", &SceneUtils::LoadSceneAsync)
        .Function("LoadScene", &SceneUtils::LoadScene)
        .Function("GetStageGameObject", &SceneUtils::GetStageGameObject)
        .Function("UnloadAllScenes", &SceneUtils::UnloadAllScenes);
}

BRASCA_UNIT(Tovarin_Qor_EventUtilsWrap) {
    lua.Library("EventUtils")
        .Function("AddListener", &EventUtils::AddListener)
        .Function("RemoveListener", &EventUtils::RemoveListener)
        .Function("RemoveAllListeners", &EventUtils::RemoveAllListeners)
        .Function("AddEventTriggerListener", &EventUtils::AddEventTriggerListener)
        .Function("RemoveEventTriggerListener", &EventUtils::RemoveEventTriggerListener)
        .Function("RemoveEventTriggerAllListeners", &EventUtils::RemoveEventTriggerAllListeners)
        .Function("AddButtonListener", &EventUtils::AddButtonListener)
        .Function("RemoveButtonListener", &EventUtils::RemoveButtonListener)
        .Function("RemoveButtonAllListeners", &EventUtils::RemoveButtonAllListeners)
        .Function("AddDraggableItemListener", &EventUtils::AddDraggableItemListener)
        .Function("RemoveDraggableItemListener", &EventUtils::RemoveDraggableItemListener)
        .Function("RemoveDraggableItemAllListeners", &EventUtils::RemoveDraggableItemAllListeners)
        .Function("AddDroppableItemListener", &EventUtils::AddDroppableItemListener)
        .Function("RemoveDroppableItemListener", &EventUtils::RemoveDroppableItemListener)
        .Function("RemoveDroppableItemAllListeners", &EventUtils::RemoveDroppableItemAllListeners)
        .Function("AddToggleChanged", &EventUtils::AddToggleChanged)
        .Function("RemoveToggleChanged", &EventUtils::RemoveToggleChanged)
        .Function("AddClick", &EventUtils::AddClick)
        .Function("RemoveClick", &EventUtils::RemoveClick)
        .Function("AddLongClick", &EventUtils::AddLongClick)
        .Function("RemoveLongClick", &EventUtils::RemoveLongClick);
}

}  // namespace Bindings
