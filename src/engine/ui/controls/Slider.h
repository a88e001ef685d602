#pragma once

#include "engine/ui/controls/Selectable.h"
#include "engine/ui/events/EngineEvent.h"

namespace Engine {

class Tweener;

/// A control for a number in a range, set by a press, a drag or the arrow keys along it.
class Slider final : public Selectable {
public:
    /// The side that the minimum is on.
    enum class Direction { FromLeft, FromRight, FromBottom, FromTop };

    /// Always in the range, also when that changes; the minimum wins over a lower maximum.
    float GetValue() const { return _value; }
    void SetValue(float value);

    /// From 0 at the minimum to 1 at the maximum.
    float GetNormalizedValue() const { return InverseLerp(_minValue, _maxValue, _value); }
    void SetNormalizedValue(float share) { SetValue(Lerp(_minValue, _maxValue, share)); }

    float GetMinValue() const { return _minValue; }
    void SetMinValue(float value) { Set(_minValue, value); }
    float GetMaxValue() const { return _maxValue; }
    void SetMaxValue(float value) { Set(_maxValue, value); }
    bool HasWholeNumbers() const { return _hasWholeNumbers; }
    void SetWholeNumbers(bool hasWholeNumbers) { Set(_hasWholeNumbers, hasWholeNumbers); }
    Direction GetDirection() const { return _direction; }
    void SetDirection(Direction direction) { Set(_direction, direction); }

    /// Stretched over the value's share of its parent; a filled image gets that as its amount instead.
    const Ref<UiRect>& GetFill() const { return _fill; }
    void SetFill(const Ref<UiRect>& fill) { Set(_fill, fill); }

    /// Anchored at the value's place in its parent.
    const Ref<UiRect>& GetHandle() const { return _handle; }
    void SetHandle(const Ref<UiRect>& handle) { Set(_handle, handle); }

    Ref<Tweener> TweenValue(float end, float duration);

    bool Takes(EventKind kind) const override;
    void OnPointerDown(PointerEvent& event) override;
    void OnPrepareDrag(PointerEvent& event) override { event.usesDragThreshold = false; }
    void OnDrag(PointerEvent& event) override;
    void OnNavigate(NavigationEvent& event) override;
    void ListFields(FieldList& fields) override;
    void OnFieldsChanged() override;

    /// Raised with the new value.
    class ValueChangedEvent final : public EngineEvent<float> {};

    const Ref<ValueChangedEvent> onValueChanged = Make<ValueChangedEvent>();

private:
    template <class T>
    void Set(T& field, const T& value) {
        if (!Change(field, value)) return;
        ShowValue();
        SetValue(_value);
    }

    void OnEnable() override;
    void Release() override;

    float Constrain(float value) const;
    void ShowValue();
    int GetAxis() const { return _direction == Direction::FromBottom || _direction == Direction::FromTop; }
    bool IsReversed() const { return _direction == Direction::FromRight || _direction == Direction::FromTop; }

    /// Turns a share of the range into a share of the track from its left or bottom, and back.
    float Orient(float share) const { return IsReversed() ? 1 - share : share; }

    /// Where a point is along the track, as a share of the range; beyond its ends, beyond 0 and 1.
    float ShareAt(Vector2 screenPoint) const;

    float _value = 0;
    float _minValue = 0;
    float _maxValue = 1;
    bool _hasWholeNumbers = false;
    Direction _direction = Direction::FromLeft;
    Ref<UiRect> _fill;
    Ref<UiRect> _handle;

    /// From the pointer to the handle's middle, so that taking hold of the handle does not move it.
    float _grip = 0;
};

std::span<const EnumEntry> EnumEntries(Slider::Direction);

}  // namespace Engine
