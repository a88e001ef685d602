#pragma once

#include <optional>

#include "engine/ui/UiBehaviour.h"
#include "engine/ui/events/EngineEvent.h"
#include "engine/ui/events/IEventReceiver.h"

namespace Engine {

class Tweener;

/// Moves a content behind a viewport by drags and the wheel, in real time. Clipping is a mask's business.
///
/// Content that is smaller than the viewport rests where its pivot says: at the top for a pivot at its top.
class ScrollView final : public UiBehaviour, public virtual IEventReceiver {
public:
    /// What happens at the content's ends.
    enum class Movement { Unrestricted, Elastic, Clamped };

    /// 0 shows the content's left or bottom end and 1 the other; an elastic view goes beyond them. Content that fits is
    /// at its left and its top. Setting it stops the movement.
    Vector2 GetNormalizedPosition() const { return {GetNormalizedPosition(0), GetNormalizedPosition(1)}; }
    void SetNormalizedPosition(Vector2 position);
    float GetHorizontalPosition() const { return GetNormalizedPosition(0); }
    void SetHorizontalPosition(float position);
    float GetVerticalPosition() const { return GetNormalizedPosition(1); }
    void SetVerticalPosition(float position);

    /// The scroll view is their target.
    Ref<Tweener> TweenPosition(Vector2 end, float duration);
    Ref<Tweener> TweenHorizontalPosition(float end, float duration) { return TweenAlong(0, end, duration); }
    Ref<Tweener> TweenVerticalPosition(float end, float duration) { return TweenAlong(1, end, duration); }

    void StopMovement() { velocity = {}; }

    bool Takes(EventKind kind) const override;
    void OnPrepareDrag(PointerEvent& event) override;
    void OnBeginDrag(PointerEvent& event) override;
    void OnDrag(PointerEvent& event) override;
    void OnEndDrag(PointerEvent& event) override;
    void OnScroll(PointerEvent& event) override;
    void ListFields(FieldList& fields) override;

    Ref<UiRect> content;

    /// Its own rectangle when there is none.
    Ref<UiRect> viewport;
    bool isHorizontal = true;
    bool isVertical = true;
    Movement movement = Movement::Elastic;

    /// Roughly the seconds in which it springs half-way back from beyond an end.
    float elasticity = 0.1f;
    bool hasInertia = true;

    /// The share of its speed that is left after a second of gliding.
    float glide = 0.125f;

    /// Units to a notch of the wheel.
    float wheelStep = 40;

    /// Of the content, in units a second.
    Vector2 velocity;

    /// With the normalised position, late in each frame in which the content or the viewport moved or changed size.
    const Ref<EngineEvent<Vector2>> onValueChanged = Make<EngineEvent<Vector2>>();

private:
    /// The content along one axis.
    struct Travel {
        /// How far the content would be past an end after moving by `shift`; 0 between the ends.
        float OvershootAfter(float shift) const;

        /// From the content's low end up to the viewport's, and the most that this is at rest.
        float hidden = 0;
        float range = 0;
        float viewLength = 0;
    };

    struct Gesture {
        Ref<const PointerEvent> pointer;

        /// The pointer is a real one, which tells when it lifts even if no end of the drag is passed on.
        bool isLive;
        Vector2 lastPoint;
        Vector2 movedInFrame;
    };

    void OnLateFrame() override;
    void OnDisable() override;
    void Release() override;

    UiRect& GetView() const { return Alive(viewport) ? *viewport : GetUiRect(); }
    bool Scrolls(int axis) const { return axis == 0 ? isHorizontal : isVertical; }
    bool IsHeldBy(const PointerEvent& event) const;
    Travel GetTravel(int axis) const;
    float GetNormalizedPosition(int axis) const;
    Ref<Tweener> TweenAlong(int axis, float end, float duration);

    void RefreshLayout();
    void Place(int axis, float position);
    void Shift(int axis, float amount);

    /// What is left of a pull on the content after the ends have had their say.
    float Resist(int axis, float pull) const;
    void Coast(int axis, float seconds);
    void SpringBack(int axis, float overshoot, float seconds);
    void Announce();

    std::optional<Gesture> _gesture;
    std::pair<Rect, Rect> _announced;
};

std::span<const EnumEntry> EnumEntries(ScrollView::Movement);

}  // namespace Engine
