/*
 * Turns presses, drags and arrow keys into a value and shows it by moving a handle and a fill.
 * Input ends in SetValue, which constrains the value, shows it and then tells the listeners.
 * ShareAt and ShowValue are counterparts: one reads a share of the track from a screen point, the
 * other places the handle and the fill by such a share.
 */
#include "engine/ui/controls/Slider.h"

#include "engine/animation/tweens/Tweens.h"
#include "engine/core/FieldList.h"
#include "engine/ui/graphics/UiImage.h"

namespace Engine {
namespace {

const Registration<Slider> SliderRegistration;

constexpr float KeyStepShare = 0.1f;

/// Across the axis it spans its parent.
void AnchorBetween(UiRect& rect, int axis, float from, float to) {
    // The two ends may come in either order, so they are sorted to keep the lower anchor below the
    // upper one.
    Vector2 min(0), max(1);
    min[axis] = std::min(from, to);
    max[axis] = std::max(from, to);
    rect.SetAnchorMin(min);
    rect.SetAnchorMax(max);
}

}  // namespace

std::span<const EnumEntry> EnumEntries(Slider::Direction) {
    using enum Slider::Direction;
    static constexpr EnumEntry Entries[] = {
        {"FromLeft", FromLeft}, {"FromRight", FromRight}, {"FromBottom", FromBottom}, {"FromTop", FromTop}};
    return Entries;
}

void Slider::SetValue(float value) {
    // Constrained before it is compared, so dragging on past an end raises nothing.
    if (!Change(_value, Constrain(value))) return;
    ShowValue();
    onValueChanged->Raise(_value);
}

Ref<Tweener> Slider::TweenValue(float end, float duration) {
    return Tweens::Of(*this, &Slider::GetValue, &Slider::SetValue, end, duration);
}

bool Slider::Takes(EventKind kind) const {
    return IsOneOf(kind, {EventKind::PrepareDrag, EventKind::Drag}) || Selectable::Takes(kind);
}

void Slider::OnPointerDown(PointerEvent& event) {
    Selectable::OnPointerDown(event);
    if (!event.IsPrimary() || !IsUsable()) return;
    const bool isOnHandle = Alive(_handle) && _handle->Contains(event.position);
    // Keeps the handle from jumping to the pointer when it is grabbed off its centre: at a share
    // of 0.5, a press at 0.53 gives a grip of -0.03, and dragging to 0.63 then sets 0.6. A press
    // beside the handle has no grip and moves the value there at once, so the grip must be set
    // before OnDrag adds it.
    _grip = isOnHandle ? GetNormalizedValue() - ShareAt(event.position) : 0;
    if (!isOnHandle) OnDrag(event);
}

void Slider::OnDrag(PointerEvent& event) {
    if (event.IsPrimary() && IsUsable()) SetNormalizedValue(ShareAt(event.position) + _grip);
}

void Slider::OnNavigate(NavigationEvent& event) {
    const float along = event.direction[GetAxis()];
    // Keys across the slider's axis move the selection on instead.
    if (along == 0 || !IsUsable()) return Selectable::OnNavigate(event);
    // A range from 0 to 50 moves by 5 with each key event.
    const float step = _hasWholeNumbers ? 1 : (_maxValue - _minValue) * KeyStepShare;
    SetValue(_value + (IsReversed() ? -along : along) * step);
}

void Slider::ListFields(FieldList& fields) {
    Selectable::ListFields(fields);
    fields.Add("value", _value).Add("minValue", _minValue).Add("maxValue", _maxValue);
    fields.Add("wholeNumbers", _hasWholeNumbers).Add("direction", _direction).Add("fill", _fill).Add("handle", _handle);
    fields.Add("onValueChanged", *onValueChanged);
}

void Slider::OnFieldsChanged() {
    // Corrects the value without raising onValueChanged.
    _value = Constrain(_value);
    if (IsCreated()) ShowValue();
    Selectable::OnFieldsChanged();
}

void Slider::OnEnable() {
    Selectable::OnEnable();
    ShowValue();
}

void Slider::Release() {
    onValueChanged->RemoveAllListeners();
    Selectable::Release();
}

float Slider::Constrain(float value) const {
    // Rounds first and limits afterwards, so a limit that is not whole can still be the result:
    // 2.8 with a maximum of 2.5 gives 2.5. A NaN fails both comparisons and comes out as the
    // minimum.
    return std::max(_minValue, std::min(_hasWholeNumbers ? std::round(value) : value, _maxValue));
}

void Slider::ShowValue() {
    const float share = GetNormalizedValue();
    if (Alive(_handle)) AnchorBetween(*_handle, GetAxis(), Orient(share), Orient(share));
    if (!Alive(_fill)) return;
    const auto image = _fill->GetComponent<UiImage>();
    // A filled image keeps its anchors and is given the plain share, without the direction.
    if (image && image->GetMode() == UiImage::Mode::Filled) return image->SetFillAmount(share);
    AnchorBetween(*_fill, GetAxis(), Orient(0), Orient(share));
}

float Slider::ShareAt(Vector2 screenPoint) const {
    // Anchors are shares of the parent, so the pointer is measured in that same rectangle to match
    // where ShowValue puts the handle.
    const UiRect* parent = Alive(_handle) ? _handle->GetParentRect() : Alive(_fill) ? _fill->GetParentRect() : nullptr;
    const UiRect& track = parent ? *parent : GetUiRect();
    const float length = track.GetSize()[GetAxis()];
    // A track without length cannot be divided by; the present share leaves the value as it is.
    if (length <= 0) return GetNormalizedValue();
    return Orient((track.ToLocal(screenPoint) - track.GetRect().Min())[GetAxis()] / length);
}

}  // namespace Engine
