#include "bindings/Unit.h"
#include "engine/graphics/scene/Camera.h"
#include "engine/ui/UiRect.h"
#include "highlights/UIFollow.h"
#include "highlights/utils/CameraController.h"
#include "highlights/utils/FollowTarget.h"

namespace Bindings {

using Tovarin::Qor::Highlights::UIFollow;
using Tovarin::Qor::Highlights::Utils::CameraController;
using Tovarin::Qor::Highlights::Utils::FollowTarget;

BRASCA_UNIT(Tovarin_Qor_Highlights_UIFollowWrap) {
    lua.Class<UIFollow, BaseMono>("UIFollow")
        .Field("mainCamera", &UIFollow::mainCamera)
        .Field("rectTransform", &UIFollow::rectTransform)
        .Field("offsetX", &UIFollow::offsetX)
        .Field("offsetY", &UIFollow::offsetY)
        .Field("showRangeX", &UIFollow::showRangeX)
        .Field("showRangeY", &UIFollow::showRangeY);
}

BRASCA_UNIT(Tovarin_Qor_Highlights_Utils_CameraControllerWrap) {
    lua.Class<CameraController, BaseMono>("CameraController")
        .Method("IgnorePointerOverGameObject", &CameraController::IgnorePointerOverGameObject)
        .Method("SetDirty", &CameraController::SetDirty, Names("dirty"), Defaults(true))
        .Field("target", &CameraController::target)
        .Field("allowMove", &CameraController::allowMove)
        .Field("allowZoom", &CameraController::allowZoom)
        .Field("distance", &CameraController::distance)
        .Field("distanceMin", &CameraController::distanceMin)
        .Field("distanceMax", &CameraController::distanceMax)
        .Field("zoomSpeed", &CameraController::zoomSpeed)
        .Field("scrollZoomSpeed", &CameraController::scrollZoomSpeed)
        .Field("followSpeed", &CameraController::followSpeed)
        .Field("rotateSpeed", &CameraController::rotateSpeed)
        .Field("ignoreFollowSpeedOnRotate", &CameraController::ignoreFollowSpeedOnRotate)
        .Field("timeScaleSpeed", &CameraController::timeScaleSpeed)
        .Field("xSpeed", &CameraController::xSpeed)
        .Field("ySpeed", &CameraController::ySpeed)
        .Field("xMinLimit", &CameraController::xMinLimit)
        .Field("xMaxLimit", &CameraController::xMaxLimit)
        .Field("yMinLimit", &CameraController::yMinLimit)
        .Field("yMaxLimit", &CameraController::yMaxLimit)
        .Field("lockX", &CameraController::lockX)
        .Field("lockXValue", &CameraController::lockXValue)
        .Field("lockY", &CameraController::lockY)
        .Field("lockYValue", &CameraController::lockYValue)
        .Field("lockZ", &CameraController::lockZ)
        .Field("lockZValue", &CameraController::lockZValue)
        .Field("x", &CameraController::x)
        .Field("y", &CameraController::y)
        .Property("zoom", &CameraController::GetZoom, &CameraController::SetZoom)
        .Property("timeScale", &CameraController::GetTimeScale, &CameraController::SetTimeScale);
}

BRASCA_UNIT(Tovarin_Qor_Highlights_Utils_FollowTargetWrap) {
    lua.Class<FollowTarget, BaseMono>("FollowTarget")
        .Method("IgnorePointerOverGameObject", &FollowTarget::IgnorePointerOverGameObject)
        .Method("ResetPosition", &FollowTarget::ResetPosition)
        .Field("cameraController", &FollowTarget::cameraController)
        .Field("xControl", &FollowTarget::xControl)
        .Field("yControl", &FollowTarget::yControl)
        .Field("flipX", &FollowTarget::flipX)
        .Field("flipY", &FollowTarget::flipY)
        .Field("xSpeed", &FollowTarget::xSpeed)
        .Field("ySpeed", &FollowTarget::ySpeed)
        .Field("xMinLimit", &FollowTarget::xMinLimit)
        .Field("xMaxLimit", &FollowTarget::xMaxLimit)
        .Field("yMinLimit", &FollowTarget::yMinLimit)
        .Field("yMaxLimit", &FollowTarget::yMaxLimit);
}

}  // namespace Bindings
