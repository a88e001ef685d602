#include "bindings/Unit.h"
#include "bindings/engine/SceneMembers.h"
#include "engine/graphics/scene/Camera.h"

namespace Bindings {

BRASCA_UNIT(Engine_CameraWrap) {
    lua.Class<Camera, Behaviour>("Camera")
        .Constructor(AddTo<Camera>)
        .Method("WorldToScreenPoint", &Camera::WorldToScreenPoint)
        .Method("WorldToViewportPoint", &Camera::WorldToViewportPoint)
        .Method("ScreenToWorldPoint", &Camera::ScreenToWorldPoint)
        .Method("ViewportToWorldPoint", &Camera::ViewportToWorldPoint)
        .Method("ScreenToViewportPoint", &Camera::ScreenToViewportPoint)
        .Method("ViewportToScreenPoint", &Camera::ViewportToScreenPoint)
        .Method("ScreenPointToRay", &Camera::ScreenPointToRay)
        .Method("ViewportPointToRay", &Camera::ViewportPointToRay)
        .Method("CopyFrom", &Camera::CopyFrom)
        .Method("Sees", &Camera::Sees)
        .Method("Render", &Camera::Render)
        .Method("ResetAspect", &Camera::ResetAspect)
        .StaticProperty("main", &Camera::GetMain)
        .StaticProperty("allCameras",
                        [] {
                            const auto cameras = Camera::GetAll();
                            return std::vector<Camera*>(cameras.begin(), cameras.end());
                        })
        .StaticProperty("allCamerasCount", [] { return static_cast<int>(Camera::GetAll().size()); })
        .Property("orthographic", &Camera::IsOrthographic, &Camera::SetOrthographic)
        .Property("fieldOfView", &Camera::GetFieldOfView, &Camera::SetFieldOfView)
        .Property("orthographicSize", &Camera::GetOrthographicSize, &Camera::SetOrthographicSize)
        .Property("nearClipPlane", &Camera::GetNearClip, &Camera::SetNearClip)
        .Property("farClipPlane", &Camera::GetFarClip, &Camera::SetFarClip)
        .Property("depth", &Camera::GetDepth, &Camera::SetDepth)
        .Property("cullingMask", &Camera::GetCullingMask, &Camera::SetCullingMask)
        .Property("clearFlags", &Camera::GetClear, &Camera::SetClear)
        .Property("backgroundColor", &Camera::GetBackground, &Camera::SetBackground)
        .Property("targetTexture", &Camera::GetTargetTexture, &Camera::SetTargetTexture)
        .Property("depthTextureMode", &Camera::GetDepthTextureMode, &Camera::SetDepthTextureMode)
        .Property("depthTexture", &Camera::GetDepthTexture)
        .Property("rect", &Camera::GetRect, &Camera::SetRect)
        .Property("pixelRect", &Camera::GetPixelRect, &Camera::SetPixelRect)
        .Property("pixelWidth", &Camera::GetPixelWidth)
        .Property("pixelHeight", &Camera::GetPixelHeight)
        .Property("aspect", &Camera::GetAspect, &Camera::SetAspect);
    lua.Enumeration<DepthTextureMode>("DepthTextureMode");

    // What `ScreenPointToRay` gives.
    lua.UnnamedClass<Ray>()
        .Method("GetPoint", &Ray::GetPoint)
        .Property("origin", &Ray::origin)
        .Property("direction", &Ray::direction);
}

BRASCA_UNIT(Engine_CameraClearWrap) {
    lua.Enumeration<CameraClear>("CameraClear");
}

}  // namespace Bindings
