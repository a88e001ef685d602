/*
 * Projects its object's world position to the screen each late frame, moves the element there, and
 * judges from that same point whether to show it. Enabling and disabling the component switch the
 * element as well, so a stopped follower does not leave it behind on screen.
 */
#include "highlights/UIFollow.h"

#include "engine/core/FieldList.h"
#include "engine/graphics/scene/Camera.h"
#include "engine/system/display/Screen.h"
#include "engine/ui/UiRect.h"

namespace Tovarin::Qor::Highlights {
namespace {

const Registration<UIFollow> UIFollowRegistration;

}  // namespace

void UIFollow::ListFields(FieldList& fields) {
    BaseMono::ListFields(fields);
    fields.Add("mainCamera", mainCamera).Add("rectTransform", rectTransform);
    fields.Add("offsetX", offsetX).Add("offsetY", offsetY).Add("showRangeX", showRangeX).Add("showRangeY", showRangeY);
}

void UIFollow::OnEnable() {
    BaseMono::OnEnable();
    if (Alive(rectTransform)) rectTransform->GetSceneObject().SetActive(true);
}

void UIFollow::OnDisable() {
    if (Alive(rectTransform)) rectTransform->GetSceneObject().SetActive(false);
    BaseMono::OnDisable();
}

void UIFollow::OnLateFrame() {
    if (!Alive(mainCamera) || !Alive(rectTransform)) return;
    Vector2 point = mainCamera->WorldToScreenPoint(GetTransform().GetPosition());
    if (offsetX > 0 || offsetY > 0) point += Vector2(offsetX, offsetY);
    rectTransform->SetPosition({point, 0});

    const Vector2 size = rectTransform->GetSize();
    // Negative means not measured yet, so a measured size of 0 is kept too.
    if (_rectWidth < 0) _rectWidth = size.x * 0.5f;
    if (_rectHeight < 0) _rectHeight = size.y * 0.5f;

    SceneObject& element = rectTransform->GetSceneObject();
    if (const bool isShown = IsShown(point); isShown != element.IsActiveInHierarchy()) element.SetActive(isShown);
}

bool UIFollow::IsShown(Vector2 point) const {
    const auto width = static_cast<float>(Engine::Screen::GetWidth());
    const auto height = static_cast<float>(Engine::Screen::GetHeight());
    // With a half width of 50 on a screen 1920 wide, x from -50 to 1970 passes, so an element
    // partly over the edge stays visible.
    if (point.x - _rectWidth > width || point.x + _rectWidth < 0) return false;
    if (point.y - _rectHeight > height || point.y + _rectHeight < 0) return false;
    if (showRangeX <= 0 || showRangeY <= 0) return true;
    const Vector2 center(width * 0.5f + offsetX, height * 0.5f + offsetY);
    // Both axes must fit, bounds included: at width 1920, no offset and a range of 300, x must lie
    // from 660 to 1260.
    return std::abs(point.x - center.x) <= showRangeX && std::abs(point.y - center.y) <= showRangeY;
}

}  // namespace Tovarin::Qor::Highlights
