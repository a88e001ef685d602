/*
 * Moves the content by shifting its anchored position: drags, the wheel, the setters, the tweens
 * and the movement after a drag all end in Shift. GetTravel first measures how the content lies
 * against the viewport, and OvershootAfter tells how far a move would go past an end. OnDrag moves
 * the content at once and gathers the distance in the gesture; OnLateFrame turns that into a
 * velocity, which Coast and SpringBack use up once the gesture is gone. Listeners are told at the
 * end of OnLateFrame, not by the moves themselves.
 */
#include "engine/ui/controls/ScrollView.h"

#include <utility>

#include "engine/animation/tweens/Tweens.h"
#include "engine/core/FieldList.h"
#include "engine/core/Time.h"
#include "engine/ui/layout/Layout.h"

namespace Engine {
namespace {

const Registration<ScrollView> ScrollViewRegistration;

/// Distances and speeds below these are none.
constexpr float Negligible = 0.01f;
constexpr float RestingSpeed = 1;

/// The seconds of a drag that decide how fast the content is thrown.
constexpr float ThrowSeconds = 0.08f;

/// Content that is pulled past an end follows at half the pace at first, and never gets as far as `limit`.
float Stretch(float pull, float limit) {
    // With a limit of 100, a pull of 100 gives 100 * 100 / 300, about 33, and a pull of 200 gives
    // 50.
    return pull * limit / (2 * limit + std::abs(pull));
}

// The inverse of Stretch: with a limit of 100, a stretch of 33.3 came from a pull of 100. The
// floor of 1 keeps the divisor positive when the content is already a whole limit or more past its
// end.
float PullFor(float stretch, float limit) {
    return stretch * 2 * limit / std::max(limit - std::abs(stretch), 1.0f);
}

}  // namespace

std::span<const EnumEntry> EnumEntries(ScrollView::Movement) {
    using enum ScrollView::Movement;
    static constexpr EnumEntry Entries[] = {{"Unrestricted", Unrestricted}, {"Elastic", Elastic}, {"Clamped", Clamped}};
    return Entries;
}

// A positive shift lowers `hidden`. With 20 hidden of a range of 300, a shift of 50 would leave
// -30, so the answer is 30; taking it off the shift lands the content on its end. Past the other
// end the answer is negative.
float ScrollView::Travel::OvershootAfter(float shift) const {
    const float after = hidden - shift;
    return std::clamp(after, 0.0f, range) - after;
}

void ScrollView::SetNormalizedPosition(Vector2 position) {
    RefreshLayout();
    for (const int axis : {0, 1}) Place(axis, position[axis]);
}

void ScrollView::SetHorizontalPosition(float position) {
    RefreshLayout();
    Place(0, position);
}

void ScrollView::SetVerticalPosition(float position) {
    RefreshLayout();
    Place(1, position);
}

// Each step goes through Place, which also clears the velocity, so gliding does not add to the
// tween. Unlike the setters, the steps do not rebuild the layout.
Ref<Tweener> ScrollView::TweenPosition(Vector2 end, float duration) {
    const auto get = [](ScrollView& view) { return view.GetNormalizedPosition(); };
    const auto set = [](ScrollView& view, Vector2 position) {
        for (const int axis : {0, 1}) view.Place(axis, position[axis]);
    };
    return Tweens::Of(*this, get, set, end, duration);
}

Ref<Tweener> ScrollView::TweenAlong(int axis, float end, float duration) {
    const auto get = [axis](ScrollView& view) { return view.GetNormalizedPosition(axis); };
    const auto set = [axis](ScrollView& view, float position) { view.Place(axis, position); };
    return Tweens::Of(*this, get, set, end, duration);
}

bool ScrollView::Takes(EventKind kind) const {
    using enum EventKind;
    return IsOneOf(kind, {PrepareDrag, BeginDrag, Drag, EndDrag, Scroll});
}

void ScrollView::OnPrepareDrag(PointerEvent& event) {
    if (event.IsPrimary()) StopMovement();
}

void ScrollView::OnBeginDrag(PointerEvent& event) {
    if (!event.IsPrimary() || !IsActiveAndEnabled()) return;
    // The gesture starts where the pointer was before this event's delta, so that the first OnDrag
    // counts that distance too.
    _gesture = {Share(&event), event.isDragging, GetView().ToLocal(event.position - event.delta), {}};
}

void ScrollView::OnDrag(PointerEvent& event) {
    if (!IsHeldBy(event)) return;
    const Vector2 point = GetView().ToLocal(event.position);
    // Measured in the viewport's space, which stays put while the content moves under the pointer.
    const Vector2 pull = point - std::exchange(_gesture->lastPoint, point);
    for (const int axis : {0, 1}) {
        if (!Scrolls(axis)) continue;
        const float amount = Resist(axis, pull[axis]);
        // What the content really moved, after resistance, is what counts for the throw.
        _gesture->movedInFrame[axis] += amount;
        Shift(axis, amount);
    }
}

void ScrollView::OnEndDrag(PointerEvent& event) {
    if (IsHeldBy(event)) _gesture.reset();
}

void ScrollView::OnScroll(PointerEvent& event) {
    Vector2 notches = -event.wheelDelta;
    // A view that only scrolls sideways takes the vertical wheel as well: a wheel delta of (0, 1)
    // becomes one notch to the right for the content, which leads to its left end.
    if (isHorizontal && !isVertical) notches.x -= notches.y;
    for (const int axis : {0, 1}) {
        if (!Scrolls(axis) || notches[axis] == 0) continue;
        const float amount = notches[axis] * wheelStep;
        velocity[axis] = 0;
        // The wheel stops at the ends even in an elastic view: with 20 hidden, a step of 40 moves
        // the content by 20.
        Shift(axis, amount - (movement == Movement::Unrestricted ? 0 : GetTravel(axis).OvershootAfter(amount)));
    }
}

void ScrollView::ListFields(FieldList& fields) {
    UiBehaviour::ListFields(fields);
    fields.Add("content", content)
        .Add("viewport", viewport)
        .Add("horizontal", isHorizontal)
        .Add("vertical", isVertical);
    fields.Add("movement", movement).Add("elasticity", elasticity).Add("inertia", hasInertia).Add("glide", glide);
    fields.Add("wheelStep", wheelStep).Add("onValueChanged", *onValueChanged);
}

void ScrollView::OnLateFrame() {
    if (!Alive(content)) return;
    if (_gesture && _gesture->isLive && !_gesture->pointer->isDragging) _gesture.reset();

    const float seconds = Time::GetUnscaledDelta();
    // Nothing coasts or springs back while a gesture holds the content. In a frame of no length
    // the gathered distance is kept for the next one, as it cannot be divided by the time.
    if (!_gesture) {
        for (const int axis : {0, 1}) Coast(axis, seconds);
    } else if (seconds > 0) {
        const Vector2 speed = std::exchange(_gesture->movedInFrame, {}) / seconds;
        // Blending evens out single jerky frames: one of 0.02 seconds moves the velocity a quarter
        // of the way to the latest speed.
        velocity = hasInertia ? Lerp(velocity, speed, seconds / ThrowSeconds) : Vector2();
    }
    Announce();
}

void ScrollView::OnDisable() {
    _gesture.reset();
    StopMovement();
}

void ScrollView::Release() {
    onValueChanged->RemoveAllListeners();
    UiBehaviour::Release();
}

// Compares the id of the pointer that began the drag, so that another pointer cannot move the
// content or end the gesture.
bool ScrollView::IsHeldBy(const PointerEvent& event) const {
    return _gesture && event.IsPrimary() && _gesture->pointer->pointerId == event.pointerId;
}

ScrollView::Travel ScrollView::GetTravel(int axis) const {
    if (!Alive(content)) return {};
    const Rect view = GetView().GetRect(), bounds = content->GetBoundsIn(GetView());
    const float excess = (bounds.Size() - view.Size())[axis];
    // Shifts the zero point for content that is smaller than the viewport. A height of 60 in a
    // view of 100 with its pivot at the top gives a padding of 40, so `hidden` is 0 when the
    // content lies 40 above the view's bottom, at its top.
    const float padding = excess < 0 ? -excess * content->GetPivot()[axis] : 0;
    return {(view.Min() - bounds.Min())[axis] + padding, excess > 0 ? excess : 0, view.Size()[axis]};
}

float ScrollView::GetNormalizedPosition(int axis) const {
    const Travel travel = GetTravel(axis);
    if (travel.range < Negligible) return axis == 0 ? 0 : 1;

    // Callers compare with the ends, so rounding must not keep it from them.
    if (std::abs(travel.hidden) < Negligible) return 0;
    if (std::abs(travel.hidden - travel.range) < Negligible) return 1;
    return travel.hidden / travel.range;
}

void ScrollView::RefreshLayout() {
    RequireAlive();
    if (Alive(content)) Layout::Rebuild(*content);
}

// With a range of 300, 60 hidden and a position of 0.5, the shift is 60 - 150 = -90, which leaves
// 150 hidden. It does not ask whether the axis scrolls.
void ScrollView::Place(int axis, float position) {
    const Travel travel = GetTravel(axis);
    velocity[axis] = 0;
    Shift(axis, travel.hidden - position * travel.range);
}

void ScrollView::Shift(int axis, float amount) {
    // A NaN or infinity would stay in the position for good, because each move adds to the last
    // one.
    if (!Alive(content) || !std::isfinite(amount)) return;
    Vector2 position = content->GetAnchoredPosition();
    position[axis] += amount;
    content->SetAnchoredPosition(position);
}

float ScrollView::Resist(int axis, float pull) const {
    if (movement == Movement::Unrestricted) return pull;
    const Travel travel = GetTravel(axis);
    if (movement != Movement::Elastic || travel.viewLength <= 0) return pull - travel.OvershootAfter(pull);

    const float stretch = travel.OvershootAfter(0);
    // Works out the whole pull since the end was passed, so that the resistance does not depend on
    // how a drag is cut into events. In a view of 100, a first pull of 100 past the end moves the
    // content by 33.3 and a second by 16.7, to 50; pulling back by 200 brings it to the end again.
    const float unresisted = PullFor(stretch, travel.viewLength) - stretch + pull;
    const float overshoot = travel.OvershootAfter(unresisted);
    return unresisted - overshoot + Stretch(overshoot, travel.viewLength);
}

void ScrollView::Coast(int axis, float seconds) {
    float& speed = velocity[axis];
    if (!Scrolls(axis)) {
        speed = 0;
        return;
    }
    const Travel travel = GetTravel(axis);
    // An elasticity of 0 would divide by zero in SpringBack, so such a view stops at its ends like
    // a clamped one.
    const bool isElastic = movement == Movement::Elastic && elasticity > 0;
    if (isElastic && std::abs(travel.OvershootAfter(0)) >= Negligible)
        return SpringBack(axis, travel.OvershootAfter(0), seconds);

    // The power makes the decay independent of the frame rate: at a glide of 0.125, a speed of 800
    // is 100 after a second, however many frames that took.
    speed = hasInertia && std::abs(speed) >= RestingSpeed ? speed * std::pow(Clamp01(glide), seconds) : 0;
    float amount = speed * seconds;
    // This also pulls back content that is already past an end while standing still, such as after
    // it shrank. An elastic view may glide over the end here; the next frame's SpringBack takes
    // over its speed.
    if (const float overshoot = travel.OvershootAfter(amount);
        !isElastic && movement != Movement::Unrestricted && std::abs(overshoot) >= Negligible) {
        amount -= overshoot;
        speed = 0;
    }
    if (amount != 0) Shift(axis, amount);
}

/// A critically damped spring, solved exactly so that the length of a frame does not matter.
void ScrollView::SpringBack(int axis, float overshoot, float seconds) {
    const float stiffness = 2 / elasticity;
    // At an elasticity of 0.1 the stiffness is 20. Content resting 50 past its end has (50 + 100)
    // * exp(-2), about 20, left after 0.1 seconds.
    const float drive = (velocity[axis] + stiffness * overshoot) * seconds;
    const float decay = std::exp(-stiffness * seconds);
    const float left = (overshoot + drive) * decay;
    // Written as a negation so that a NaN counts as home, which clears the velocity and puts the
    // content on its end.
    const bool isHome = !(std::abs(left) >= Negligible);
    velocity[axis] = isHome ? 0 : (velocity[axis] - stiffness * drive) * decay;
    Shift(axis, (isHome ? 0 : left) - overshoot);
}

void ScrollView::Announce() {
    // Local values, so that moving the whole view announces nothing.
    const Rect bounds = content->GetRect();
    const Vector2 corner = Vector2(content->GetLocalPosition()) + bounds.Min();
    const std::pair now(Rect::Between(corner, corner + bounds.Size()), GetView().GetRect());
    // The new state is stored before the listeners run, so if one of them moves the content, the
    // next frame announces that.
    if (std::exchange(_announced, now) != now) onValueChanged->Raise(GetNormalizedPosition());
}

}  // namespace Engine
