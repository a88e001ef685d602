/*
 * Keeps the enabled cameras sorted for drawing and converts points between world, viewport and
 * screen. World points pass through the view and projection to viewport shares, then through the
 * pixel rectangle to screen pixels; the way back undoes these steps in reverse. OnEnable and
 * OnDisable add and remove a camera in the shared list, and SetDepth moves it there. Matrices are
 * worked out on each call from the transform and settings, and drawing itself is left to
 * SceneRenderer.
 */
#include "engine/graphics/scene/Camera.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <vector>

#include "engine/core/FieldList.h"
#include "engine/graphics/scene/SceneRenderer.h"
#include "engine/scene/Transform.h"
#include "engine/system/display/Screen.h"

namespace Engine {

namespace {

const Registration<Camera> CameraRegistration;

/// Enabled cameras, by depth, then in the order they were enabled.
std::vector<Camera*>& Cameras() {
    // The list holds plain pointers and owns nothing, so a camera must be erased before it is
    // destroyed.
    static std::vector<Camera*> cameras;
    return cameras;
}

void Insert(Camera* camera) {
    auto& cameras = Cameras();
    // The upper bound places a camera behind those of equal depth: with depths 0, 0, 1 in the
    // list, another 0 goes in at index 2. The list must be sorted already.
    cameras.insert(std::ranges::upper_bound(cameras, camera->GetDepth(), {}, &Camera::GetDepth), camera);
}

void Erase(Camera* camera) {
    std::erase(Cameras(), camera);
}

/// The camera's place without its scale, which a view never takes.
Matrix CameraToWorld(const Transform& transform) {
    return Compose(transform.GetPosition(), transform.GetRotation(), Vector3(1));
}

}  // namespace

std::span<const EnumEntry> EnumEntries(Projection) {
    using enum Projection;
    static constexpr EnumEntry Entries[] = {{"Perspective", Perspective}, {"Orthographic", Orthographic}};
    return Entries;
}

std::span<const EnumEntry> EnumEntries(CameraClear) {
    using enum CameraClear;
    static constexpr EnumEntry Entries[] = {{"SolidColor", SolidColor}, {"DepthOnly", DepthOnly}, {"Nothing", Nothing}};
    return Entries;
}

std::span<const EnumEntry> EnumEntries(DepthTextureMode) {
    using enum DepthTextureMode;
    static constexpr EnumEntry Entries[] = {{"None", None}, {"Depth", Depth}};
    return Entries;
}

Camera* Camera::GetMain() {
    // With several tagged cameras, the one that draws first wins.
    for (Camera* camera : Cameras())
        if (camera->GetSceneObject().GetTag() == MainTag) return camera;
    return nullptr;
}

std::span<Camera* const> Camera::GetAll() {
    return Cameras();
}

void Camera::SetOrthographic(bool isOrthographic) {
    _projection = isOrthographic ? Projection::Orthographic : Projection::Perspective;
}

void Camera::SetDepth(float depth) {
    _depth = depth;
    if (!IsActiveAndEnabled()) return;
    // The new depth may have left the list unsorted, so the camera comes out before Insert
    // searches it. Setting the same depth again still moves it behind its equals.
    Erase(this);
    Insert(this);
}

PixelSize Camera::GetTargetSize() const {
    return _targetTexture ? _targetTexture->GetSize() : Screen::GetSize();
}

namespace {

/// From 0 to 1, and 0 for what is not a number.
float Unit(float share) {
    // Comparisons with NaN are false, so it falls to 0; -0.2 gives 0 and 1.5 gives 1.
    return share > 0 ? std::min(share, 1.0f) : 0.0f;
}

}  // namespace

Rect Camera::GetPixelRect() const {
    const Vector2 size = GetTargetSize();
    // Edges are rounded, not sizes, so neighbouring cameras meet without gap or overlap: on 101
    // pixels, a split at 0.3 falls on pixel 30 for both, leaving widths of 30 and 71.
    const Vector2 min = glm::round(Vector2(Unit(_rect.x), Unit(_rect.y)) * size);
    const Vector2 max = glm::round(Vector2(Unit(_rect.x + _rect.width), Unit(_rect.y + _rect.height)) * size);
    // A negative width or height would put max below min; it becomes an empty area instead.
    return Rect::Between(min, glm::max(min, max));
}

void Camera::SetPixelRect(Rect pixels) {
    // A target without size counts as one pixel, to avoid dividing by zero. Shares outside 0 to 1
    // are stored as they are and clamped by GetPixelRect.
    const Vector2 size = glm::max(Vector2(GetTargetSize()), Vector2(1));
    _rect = Rect::Between(pixels.Min() / size, pixels.Max() / size);
}

PixelSize Camera::GetPixelSize() const {
    const Rect area = GetPixelRect();
    return {static_cast<int>(area.width), static_cast<int>(area.height)};
}

float Camera::GetAspect() const {
    if (_aspect > 0) return _aspect;
    const PixelSize size = GetPixelSize();
    // An area without height gets 1, so the projection never divides by zero here.
    return size.y > 0 ? static_cast<float>(size.x) / static_cast<float>(size.y) : 1.0f;
}

Matrix Camera::GetWorldToCamera() const {
    return glm::inverse(CameraToWorld(GetTransform()));
}

Matrix Camera::GetProjectionMatrix() const {
    const float aspect = GetAspect();
    if (IsOrthographic()) {
        // The size is half the height: 5 at aspect 2 shows 20 units across and 10 up.
        const float height = _orthographicSize, width = height * aspect;
        return glm::orthoLH_NO(-width, width, -height, height, _nearClip, _farClip);
    }
    // Left-handed, so the view looks along positive z, with depth from -1 to 1 as OpenGL clips it.
    return glm::perspectiveLH_NO(glm::radians(_fieldOfView), aspect, _nearClip, _farClip);
}

Vector3 Camera::WorldToViewportPoint(Vector3 point) const {
    const Vector3 inView = TransformPoint(GetWorldToCamera(), point);
    const Vector4 clip = GetProjectionMatrix() * Vector4(inView, 1);
    // In perspective w is the distance in front of the camera, so far points draw together; in an
    // orthographic view it is 1.
    const Vector2 device = Vector2(clip) / clip.w;
    // z is the distance in the view, not the projected depth, because ViewportToWorldPoint needs
    // it to find the way back.
    return {(device.x + 1) / 2, (device.y + 1) / 2, inView.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 point) const {
    return ViewportToScreenPoint(WorldToViewportPoint(point));
}

Vector3 Camera::ViewportToWorldPoint(Vector3 point) const {
    const Vector2 device = Vector2(point) * 2.0f - Vector2(1);
    // Undoes the projection without inverting its matrix. With a field of view of 60 degrees, half
    // the view's height at distance 10 is 10 * tan(30°), about 5.77.
    const float halfHeight = IsOrthographic() ? _orthographicSize : point.z * std::tan(glm::radians(_fieldOfView) / 2);
    const Vector3 inView{device.x * halfHeight * GetAspect(), device.y * halfHeight, point.z};
    return TransformPoint(CameraToWorld(GetTransform()), inView);
}

Vector3 Camera::ScreenToWorldPoint(Vector3 point) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(point));
}

Vector3 Camera::ScreenToViewportPoint(Vector3 point) const {
    const Rect area = GetPixelRect();
    // An empty area is taken as one pixel wide and high, to avoid dividing by zero.
    const Vector2 inside = (Vector2(point) - area.Min()) / glm::max(area.Size(), Vector2(1));
    return {inside, point.z};
}

Vector3 Camera::ViewportToScreenPoint(Vector3 point) const {
    const Rect area = GetPixelRect();
    return {area.Min() + Vector2(point) * area.Size(), point.z};
}

Ray Camera::ScreenPointToRay(Vector2 point) const {
    const Vector3 near = ScreenToWorldPoint({point, _nearClip});
    // A second point one unit deeper gives the direction. In an orthographic view both have the
    // same x and y in the view, so the ray runs parallel to the camera's axis.
    const Vector3 far = ScreenToWorldPoint({point, _nearClip + 1});
    return {near, far - near};
}

Ray Camera::ViewportPointToRay(Vector2 point) const {
    return ScreenPointToRay(Vector2(ViewportToScreenPoint({point, 0})));
}

void Camera::CopyFrom(const Camera& other) {
    _projection = other._projection;
    _fieldOfView = other._fieldOfView;
    _orthographicSize = other._orthographicSize;
    _nearClip = other._nearClip;
    _farClip = other._farClip;
    // Goes through the setter because an enabled camera must also move in the sorted list.
    // _depthTexture is not copied: it is a result of drawing, not a setting.
    SetDepth(other._depth);
    _cullingMask = other._cullingMask;
    _clear = other._clear;
    _background = other._background;
    _targetTexture = other._targetTexture;
    _depthTextureMode = other._depthTextureMode;
    _aspect = other._aspect;
    _rect = other._rect;
}

void Camera::Render() {
    SceneRenderer::Render(*this);
}

void Camera::ListFields(FieldList& fields) {
    Behaviour::ListFields(fields);
    fields.Add("projection", _projection).Add("fieldOfView", _fieldOfView).Add("orthographicSize", _orthographicSize);
    fields.Add("nearClip", _nearClip).Add("farClip", _farClip).Add("depth", _depth).Add("cullingMask", _cullingMask);
    fields.Add("clear", _clear).Add("background", _background).Add("targetTexture", _targetTexture);
    fields.Add("depthTextureMode", _depthTextureMode).Add("rect", _rect);
}

void Camera::OnEnable() {
    SceneRenderer::Start();
    // SetDepth leaves the list alone while a camera is disabled, so a depth set meanwhile takes
    // effect here.
    Insert(this);
}

void Camera::OnDisable() {
    Erase(this);
}

}  // namespace Engine
