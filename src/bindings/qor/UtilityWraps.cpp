/*
 * Publishes three groups of helper functions to Lua as the libraries GameUtils, SceneUtils and
 * EventUtils. Each unit opens its library and chains one entry per function, giving the name that
 * scripts use, the C++ function behind it and, where listed, the parameter names. Values in
 * Defaults fill the trailing parameters, so those may be left out of a call. No state is kept
 * here: a script's call goes straight to the C++ function, and lambdas stand in only where one
 * name serves two signatures.
 */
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
    // GetHitGameObject is entered twice, through lambdas, since a function pointer could neither
    // choose between overloads by itself nor carry a default argument. Defaults count from the end
    // of Names: AvoidRepetition(target) runs with a lockTime of 2, and
    // FormatTimeCounter(millSeconds) with detail levels 1 to 4, the default key and a padding of
    // 2. FormatDateAs needs only its format; timeStamp is then 0 and utc false. AsAction is a
    // template, and the empty brackets pick the instance that its default arguments give.
    lua.Library("GameUtils")
        .Function("SetPositionTo", &GameUtils::SetPositionTo, Names("from", "to"))
        .Function("GetHitGameObject2D", &GameUtils::GetHitGameObject2D)
        .Function("GetHitGameObject", [] { return GameUtils::GetHitGameObject(); })
        .Function(
            "GetHitGameObject", [](const Engine::Camera& camera) { return GameUtils::GetHitGameObject(camera); },
            Names("camera"))
        .Function("AvoidRepetition", &GameUtils::AvoidRepetition, Names("target", "lockTime"), Defaults(2))
        .Function("FormatDateAs", &GameUtils::FormatDateAs, Names("format", "timeStamp", "utc"), Defaults(0, false))
        .Function("FormatDate", &GameUtils::FormatDate, Names("timeStamp"))
        .Function("FormatTime", &GameUtils::FormatTime, Names("timeStamp"))
        .Function("FormatTimeCounter", &GameUtils::FormatTimeCounter,
                  Names("millSeconds", "minDetailLevel", "maxDetailLevel", "langKey", "padding"),
                  Defaults(1, 4, GameUtils::DefaultCounterKey, 2))
        .Function("FormatDateTime", &GameUtils::FormatDateTime, Names("timeStamp"))
        .Function("FormatFilesize", &GameUtils::FormatFilesize, Names("size"))
        .Function("FormatNumber", &GameUtils::FormatNumber, Names("number"))
        .Function("ScientificNotation", &GameUtils::ScientificNotation, Names("number"))
        .Function("RewardsToDataList", &GameUtils::RewardsToDataList, Names("rewards", "listData", "param"),
                  Defaults(nullptr))
        .Function("AsAction", &GameUtils::AsAction<>, Names("action"))
        .Function("Base64Encode", &GameUtils::Base64Encode, Names("str"))
        .Function("Md5Encode", &GameUtils::Md5Encode, Names("str"))
        .Function("MakeSign", &GameUtils::MakeSign, Names("str"));
}

BRASCA_UNIT(Tovarin_Qor_SceneUtilsWrap) {
    // LoadSceneAsync has no default for loadSceneMode, so a script must pass it, while LoadScene
    // takes the path alone.
    lua.Library("SceneUtils")
        .Function("GetScene", &SceneUtils::GetScene, Names("scenePath"))
        .Function("SetSceneState", &SceneUtils::SetSceneState, Names("scene", "state"))
        .Function("LoadSceneAsync", &SceneUtils::LoadSceneAsync, Names("scenePath", "loadSceneMode"))
        .Function("LoadScene", &SceneUtils::LoadScene, Names("scenePath"))
        .Function("GetStageGameObject", &SceneUtils::GetStageGameObject)
        .Function("UnloadAllScenes", &SceneUtils::UnloadAllScenes);
}

BRASCA_UNIT(Tovarin_Qor_EventUtilsWrap) {
    // The listener families follow one pattern: adding or removing one listener takes target, type
    // and action, while the forms that remove all need only target and type. A script that means
    // to remove a single listener must therefore keep its action. The toggle, click and long-click
    // entries carry no type, and their removal takes the target alone.
    lua.Library("EventUtils")
        .Function("AddListener", &EventUtils::AddListener, Names("target", "type", "action"))
        .Function("RemoveListener", &EventUtils::RemoveListener, Names("target", "type", "action"))
        .Function("RemoveAllListeners", &EventUtils::RemoveAllListeners, Names("target", "type"))
        .Function("AddEventTriggerListener", &EventUtils::AddEventTriggerListener, Names("target", "type", "action"))
        .Function("RemoveEventTriggerListener", &EventUtils::RemoveEventTriggerListener,
                  Names("target", "type", "action"))
        .Function("RemoveEventTriggerAllListeners", &EventUtils::RemoveEventTriggerAllListeners,
                  Names("target", "type"))
        .Function("AddButtonListener", &EventUtils::AddButtonListener, Names("target", "type", "action"))
        .Function("RemoveButtonListener", &EventUtils::RemoveButtonListener, Names("target", "type", "action"))
        .Function("RemoveButtonAllListeners", &EventUtils::RemoveButtonAllListeners, Names("target", "type"))
        .Function("AddDraggableItemListener", &EventUtils::AddDraggableItemListener, Names("target", "type", "action"))
        .Function("RemoveDraggableItemListener", &EventUtils::RemoveDraggableItemListener,
                  Names("target", "type", "action"))
        .Function("RemoveDraggableItemAllListeners", &EventUtils::RemoveDraggableItemAllListeners,
                  Names("target", "type"))
        .Function("AddDroppableItemListener", &EventUtils::AddDroppableItemListener, Names("target", "type", "action"))
        .Function("RemoveDroppableItemListener", &EventUtils::RemoveDroppableItemListener,
                  Names("target", "type", "action"))
        .Function("RemoveDroppableItemAllListeners", &EventUtils::RemoveDroppableItemAllListeners,
                  Names("target", "type"))
        .Function("AddToggleChanged", &EventUtils::AddToggleChanged, Names("target", "action"))
        .Function("RemoveToggleChanged", &EventUtils::RemoveToggleChanged, Names("target"))
        .Function("AddClick", &EventUtils::AddClick, Names("target", "action"))
        .Function("RemoveClick", &EventUtils::RemoveClick, Names("target"))
        .Function("AddLongClick", &EventUtils::AddLongClick, Names("target", "action"))
        .Function("RemoveLongClick", &EventUtils::RemoveLongClick, Names("target"));
}

}  // namespace Bindings
