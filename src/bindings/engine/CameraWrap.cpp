/*
 * Gives scripts the camera, with its conversions between world, screen and viewport, its view
 * settings and the list of all cameras, along with the enumerations and the ray type that go with
 * it. Nearly everything is bound straight to the engine's accessors; lambdas appear only where the
 * list of cameras must be turned into something a script can take.
 */
#include "bindings/Unit.h"
#include "bindings/engine/SceneMembers.h"
#include "engine/graphics/scene/Camera.h"

namespace Bindings {

// `main`, `allCameras` and `allCamerasCount` are asked of the class, the other properties of one
// camera. `depthTexture`, `pixelWidth` and `pixelHeight` have no setter and are read-only to
// scripts. `allCamerasCount` asks for the list anew at each read, so it can differ from the length
// of an `allCameras` list fetched earlier.
BRASCA_UNIT(Engine_CameraWrap) {
    lua.Class<Camera, Behaviour>("Camera")
        .Constructor(AddTo<Camera>, Names("object"))
        .Method("WorldToScreenPoint", &Camera::WorldToScreenPoint, Names("point"))
        .Method("WorldToViewportPoint", &Camera::WorldToViewportPoint, Names("point"))
        .Method("ScreenToWorldPoint", &Camera::ScreenToWorldPoint, Names("point"))
        .Method("ViewportToWorldPoint", &Camera::ViewportToWorldPoint, Names("point"))
        .Method("ScreenToViewportPoint", &Camera::ScreenToViewportPoint, Names("point"))
        .Method("ViewportToScreenPoint", &Camera::ViewportToScreenPoint, Names("point"))
        .Method("ScreenPointToRay", &Camera::ScreenPointToRay, Names("point"))
        .Method("ViewportPointToRay", &Camera::ViewportPointToRay, Names("point"))
        .Method("CopyFrom", &Camera::CopyFrom, Names("other"))
        .Method("Sees", &Camera::Sees, Names("layer"))
        .Method("Render", &Camera::Render)
        .Method("ResetAspect", &Camera::ResetAspect)
        .StaticProperty("main", &Camera::GetMain)
        .StaticProperty("allCameras",
                        [] {
                            // Kept in a local because both iterators below must come from the same
                            // container, which two separate calls would not ensure.
                            const auto cameras = Camera::GetAll();
                            // A snapshot in plain pointers: it owns no camera, and one added later
                            // does not appear in it.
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
    // Given to the state by itself, outside the camera's chain, as is the ray below. The ray is
    // bound without a name or a constructor, so scripts receive rays from calls such as
    // `ScreenPointToRay`.
    lua.Enumeration<DepthTextureMode>("DepthTextureMode");

    // What `ScreenPointToRay` gives.
    lua.UnnamedClass<Ray>()
        .Method("GetPoint", &Ray::GetPoint, Names("distance"))
        .Property("origin", &Ray::origin)
        .Property("direction", &Ray::direction);
}

// Being a unit of its own, it takes its own line in the module tree and so can be placed in a
// module apart from the camera's.
BRASCA_UNIT(Engine_CameraClearWrap) {
    lua.Enumeration<CameraClear>("CameraClear");
}

}  // namespace Bindings
