#include "bindings/Unit.h"
#include "highlights/MatchStage.h"
#include "highlights/utils/CameraController.h"
#include "highlights/waypoint/WaypointTracker.h"

namespace Bindings {

using Tovarin::Qor::MatchStage;

BRASCA_UNIT(Tovarin_Qor_MatchStageWrap) {
    lua.Class<MatchStage, Singleton<MatchStage>>("MatchStage")
        .Method("Initialize", &MatchStage::Initialize)
        .Method("Clear", &MatchStage::Clear)
        .Method("Enable", &MatchStage::Enable)
        .Method("Disable", &MatchStage::Disable)
        .Method("Destroy", &MatchStage::Destroy)
        .Method("StopAllEvents", &MatchStage::StopAllEvents)
        .Method("PlayEvent", &MatchStage::PlayEvent, Names("shootEvent"))
        .Method("InitMatchData", &MatchStage::InitMatchData,
                Names("uiPanel", "initData", "atkPlayers", "defPlayers", "callback"))
        .Method("GetMatchProcess", &MatchStage::GetMatchProcess, Names("time"))
        .Constructor(New<>())
        .Field("matchClock", &MatchStage::matchClock)
        .Property("gameObject", &MatchStage::gameObject)
        .Property("cameraController", &MatchStage::cameraController)
        .Property("mainTracker", &MatchStage::mainTracker);
}

}  // namespace Bindings
