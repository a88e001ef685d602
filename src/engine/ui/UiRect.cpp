/*
 * Keeps a UI rectangle in step with its parent's. Setters store anchors, pivot, anchored position
 * or size delta and then call Resolve, which derives the local position and the rectangle. A
 * changed rectangle is resolved again in the children and then announced to the object's UI
 * components, so one setter can run callbacks through a whole subtree.
 */
#include "engine/ui/UiRect.h"

#include <utility>

#include "engine/core/FieldList.h"
#include "engine/ui/UiBehaviour.h"

namespace Engine {
namespace {

const Registration<UiRect> UiRectRegistration;

}  // namespace

UiRect* UiRect::Of(const SceneObject* object) {
    if (!object) return nullptr;
    Transform& transform = object->GetTransform();
    // Comparing exact types is enough, because UiRect is final.
    return typeid(transform) == typeid(UiRect) ? static_cast<UiRect*>(&transform) : nullptr;
}

UiRect& UiRect::Create(std::string name, SceneObject* parent) {
    const auto object = SceneObject::Create(std::move(name), parent);
    if (parent) object->SetLayer(parent->GetLayer());
    const Ref<UiRect> rect = object->AddComponent<UiRect>();
    rect->SetAnchoredPosition({});
    return *rect;
}

void UiRect::SetOffsets(Vector2 min, Vector2 max) {
    _sizeDelta = max - min;
    // The inverse of GetOffsetMin: offsets (10, 10) and (110, 60) with a centred pivot give size
    // delta (100, 50) and anchored position (60, 35).
    _anchoredPosition = min + _sizeDelta * _pivot;
    Resolve();
}

void UiRect::StretchBetween(Vector2 anchorMin, Vector2 anchorMax) {
    _anchorMin = anchorMin;
    _anchorMax = anchorMax;
    SetOffsets({}, {});
}

const Rect& UiRect::GetRect() const {
    RequireAlive();
    return _rect;
}

void UiRect::SetSize(Vector2 size) {
    // Between anchors 800 apart, a length of 300 needs a delta of -500.
    SetSizeDelta(size - GetAnchorBox().Size());
}

void UiRect::SetLength(int axis, float length) {
    _sizeDelta[axis] = length - GetAnchorBox().Size()[axis];
    Resolve();
}

void UiRect::PlaceFromEdge(int axis, float inset, float length) {
    // The axis number doubles as the anchor: 0 is the left edge for x, and 1 is the top edge for
    // y, which points up.
    _anchorMin[axis] = _anchorMax[axis] = static_cast<float>(axis);
    _sizeDelta[axis] = length;
    // For y, inset 10, length 40 and pivot 0.5 give -30: the pivot lies 30 below the top edge.
    _anchoredPosition[axis] = axis == 0 ? inset + length * _pivot.x : -inset - length * (1 - _pivot.y);
    Resolve();
}

Rect UiRect::GetScreenBounds() const {
    return GetBounds(GetLocalToWorld());
}

Rect UiRect::GetBoundsIn(const Transform& space) const {
    return GetBounds(space.GetWorldToLocal() * GetLocalToWorld());
}

std::vector<Vector3> UiRect::GetLocalCorners() const {
    const Rect& rect = GetRect();
    return {{rect.Min(), 0}, {rect.x, rect.y + rect.height, 0}, {rect.Max(), 0}, {rect.x + rect.width, rect.y, 0}};
}

std::vector<Vector3> UiRect::GetWorldCorners() const {
    std::vector<Vector3> corners = GetLocalCorners();
    for (Vector3& corner : corners) corner = ToWorldPoint(corner);
    return corners;
}

bool UiRect::Contains(Vector2 screenPoint) const {
    // A transform scaled to zero has no usable inverse, so the local point alone cannot decide;
    // the screen bounds must have an area too.
    return GetRect().Contains(ToLocal(screenPoint)) && !GetScreenBounds().IsEmpty();
}

void UiRect::SetLocalPosition(Vector3 position) {
    const Rect anchors = GetAnchorBox();
    // Solves the position formula in Resolve for the anchored position, so that a later Resolve
    // arrives at the same x and y. The rectangle does not depend on either and stays as it is.
    _anchoredPosition = Vector2(position) - anchors.Min() - anchors.Size() * _pivot;
    Transform::SetLocalPosition(position);
}

void UiRect::ListFields(FieldList& fields) {
    Transform::ListFields(fields);
    fields.Add("anchorMin", _anchorMin).Add("anchorMax", _anchorMax).Add("pivot", _pivot);
    fields.Add("anchoredPosition", _anchoredPosition).Add("sizeDelta", _sizeDelta);
}

void UiRect::OnFieldsChanged() {
    Transform::OnFieldsChanged();
    Resolve();
}

void UiRect::TakeOver(const Transform& earlier) {
    Transform::TakeOver(earlier);
    SetLocalPosition(GetLocalPosition());
    // Until now these children had no parent rectangle to measure their anchors in. The list is
    // copied because resolving runs callbacks that may change it.
    for (const Ref<SceneObject>& child : std::vector(GetSceneObject().GetChildren()))
        if (UiRect* rect = Of(child.get())) rect->Resolve();
}

void UiRect::OnReparented() {
    Transform::OnReparented();
    Resolve();
}

void UiRect::Set(Vector2& field, Vector2 value) {
    RequireAlive();
    if (std::exchange(field, value) != value) Resolve();
}

Rect UiRect::GetAnchorBox() const {
    const UiRect* parent = GetParentRect();
    // With an empty box, the anchored position is the local position and the size delta is the
    // size.
    if (!parent) return {};
    const Rect& around = parent->_rect;
    return Rect::Between(around.Min() + around.Size() * _anchorMin, around.Min() + around.Size() * _anchorMax);
}

Rect UiRect::GetBounds(const Matrix& matrix) const {
    const Vector2 center = TransformPoint(matrix, {_rect.Center(), 0});
    // Half the extent on each axis is half the sum of both edges' absolute parts, which holds for
    // turned and mirrored rectangles. A 100 by 100 square turned by 45 degrees reaches about 70.7
    // each way.
    const Vector2 reach = (glm::abs(matrix[0] * _rect.width) + glm::abs(matrix[1] * _rect.height)) / 2.0f;
    return Rect::Between(center - reach, center + reach);
}

void UiRect::Resolve() {
    const Rect anchors = GetAnchorBox();
    Transform::SetLocalPosition({anchors.Min() + anchors.Size() * _pivot + _anchoredPosition, GetLocalPosition().z});

    const Vector2 size = anchors.Size() + _sizeDelta;
    // The pivot is the origin: size (200, 100) with pivot (0, 0.5) gives x 0 and y -50.
    const Rect rect{-size.x * _pivot.x, -size.y * _pivot.y, size.x, size.y};
    // A mere move ends here, since children are placed from the rectangle in local space and
    // follow the transform. The new value is stored first, as the children read it.
    if (std::exchange(_rect, rect) == rect) return;

    // By index: a callback may change the list, or destroy us.
    const SceneObject& object = GetSceneObject();
    for (int i = 0; !IsDestroyed() && i < object.GetChildCount(); ++i)
        if (UiRect* child = Of(&object.GetChild(i))) child->Resolve();
    if (!IsDestroyed()) UiBehaviour::NotifyRectChanged(object);
}

}  // namespace Engine
