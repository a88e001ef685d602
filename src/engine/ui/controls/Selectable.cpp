/*
 * Works out a control's state from its pointer flags, its lock, its canvas groups and the
 * selection, and paints it on the target graphic. The state is not stored: GetState derives it
 * anew, so whatever may change it has to call ShowState afterwards, mostly by way of Note. The
 * selection itself belongs to the EventSystem, which is asked for it. Arrow keys pass the
 * selection on through FindNeighbour, by explicit links or by a search among the controls under
 * the same root.
 */
#include "engine/ui/controls/Selectable.h"

#include "engine/core/FieldList.h"
#include "engine/core/Time.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/graphics/UiImage.h"

namespace Engine {
namespace {

const Registration<Selectable> SelectableRegistration;

template <class T>
T ByState(Selectable::State state, const T& normal, const T& highlighted, const T& pressed, const T& disabled) {
    using enum Selectable::State;
    return state == Highlighted ? highlighted : state == Pressed ? pressed : state == Disabled ? disabled : normal;
}

}  // namespace

std::span<const EnumEntry> EnumEntries(Selectable::Transition) {
    using enum Selectable::Transition;
    static constexpr EnumEntry Entries[] = {{"None", None}, {"Tint", Tint}, {"SpriteSwap", SpriteSwap}};
    return Entries;
}

std::span<const EnumEntry> EnumEntries(Selectable::Navigation::Mode) {
    using enum Selectable::Navigation::Mode;
    static constexpr EnumEntry Entries[] = {{"None", None},
                                            {"Horizontal", Horizontal},
                                            {"Vertical", Vertical},
                                            {"Automatic", Automatic},
                                            {"Explicit", Explicit}};
    return Entries;
}

void Selectable::Tints::ListFields(FieldList& fields) {
    fields.Add("normal", normal).Add("highlighted", highlighted).Add("pressed", pressed).Add("disabled", disabled);
    fields.Add("fadeDuration", fadeDuration);
}

void Selectable::Sprites::ListFields(FieldList& fields) {
    fields.Add("highlighted", highlighted).Add("pressed", pressed).Add("disabled", disabled);
}

void Selectable::Navigation::ListFields(FieldList& fields) {
    fields.Add("mode", mode).Add("left", left).Add("right", right).Add("up", up).Add("down", down);
}

bool Selectable::IsInteractable() const {
    return _isInteractable && CanvasGroup::EffectOn(GetSceneObject()).isInteractable;
}

// The order decides: a locked control is Disabled even while it is held. Pressed needs the pointer
// both down and inside, so sliding off a held control shows Highlighted if it is selected and
// Normal if not, and sliding back shows Pressed again.
Selectable::State Selectable::GetState() const {
    if (!IsActiveAndEnabled()) return State::Normal;
    if (!IsInteractable()) return State::Disabled;
    if (_isPointerDown && _isPointerInside) return State::Pressed;
    return _isPointerInside || IsSelected() ? State::Highlighted : State::Normal;
}

void Selectable::Select() {
    EventSystem::Select(Share(&GetSceneObject()));
}

bool Selectable::IsSelected() const {
    return EventSystem::GetSelected().get() == &GetSceneObject();
}

Ref<Selectable> Selectable::FindNeighbour(Vector2 direction) const {
    using enum Navigation::Mode;
    // An exact diagonal counts as vertical.
    const bool isSideways = std::abs(direction.x) > std::abs(direction.y);
    if (navigation.mode == Automatic || navigation.mode == (isSideways ? Horizontal : Vertical))
        return FindNearest(direction);
    if (navigation.mode != Explicit) return nullptr;

    const Ref<Selectable>& link = isSideways ? (direction.x < 0 ? navigation.left : navigation.right)
                                             : (direction.y < 0 ? navigation.down : navigation.up);
    // An explicit link to a control that is not usable leads nowhere; no other is searched for in
    // its place.
    return link && link->IsUsable() ? link : nullptr;
}

Ref<Selectable> Selectable::FindNearest(Vector2 direction) const {
    const Vector2 origin = GetUiRect().GetScreenBounds().Center();
    Ref<Selectable> best;
    float bestScore = 0;
    for (const Ref<Selectable>& other : GetSceneObject().GetRoot().GetComponentsInChildren<Selectable>()) {
        if (!other->IsUsable() || other->navigation.mode == Navigation::Mode::None) continue;
        const Vector2 way = other->GetUiRect().GetScreenBounds().Center() - origin;
        // Leaves out this control itself, and any other with the same centre, for which the score
        // would divide by zero.
        if (way == Vector2()) continue;

        // Higher the nearer it is, and the straighter ahead.
        const float score = glm::dot(way, direction) / glm::dot(way, way);
        // Starting from 0 rules out what lies behind or exactly to the side. Looking along (1, 0),
        // a control at (100, 0) scores 0.01 and beats one at (60, 60), which is nearer but scores
        // about 0.008. Of equals, the first one found stays.
        if (score > bestScore) best = other, bestScore = score;
    }
    return best;
}

bool Selectable::Takes(EventKind kind) const {
    using enum EventKind;
    return IsOneOf(kind, {PointerEnter, PointerExit, PointerDown, PointerUp, Select, Deselect, Navigate});
}

void Selectable::OnPointerDown(PointerEvent& event) {
    if (!event.IsPrimary() || !IsActiveAndEnabled()) return;
    // Noted even while the control is locked, so that unlocking it under a held pointer shows it
    // as pressed.
    Note(_isPointerDown, true);
    if (IsInteractable() && navigation.mode != Navigation::Mode::None) Select();
}

void Selectable::OnPointerUp(PointerEvent& event) {
    if (event.IsPrimary()) Note(_isPointerDown, false);
}

void Selectable::OnNavigate(NavigationEvent& event) {
    // Without a neighbour the selection stays where it is.
    if (const Ref<Selectable> neighbour = FindNeighbour(event.direction)) neighbour->Select();
}

void Selectable::ListFields(FieldList& fields) {
    UiBehaviour::ListFields(fields);
    fields.Add("interactable", _isInteractable).Add("targetGraphic", _targetGraphic).Add("transition", _transition);
    fields.Add("tints", _tints).Add("sprites", _sprites).Add("navigation", navigation);
}

void Selectable::OnFieldsChanged() {
    ShowState(GetState());
    UiBehaviour::OnFieldsChanged();
}

// Does nothing before the control is created or when its graphic is gone. SpriteSwap needs a
// UiImage and changes at once, whatever `isInstant` says; Normal clears the override.
void Selectable::ShowState(State state, bool isInstant) {
    if (!Alive(_targetGraphic) || !IsCreated()) return;
    if (_transition == Transition::Tint) {
        const Color tint = ByState(state, _tints.normal, _tints.highlighted, _tints.pressed, _tints.disabled);
        _targetGraphic->CrossFadeColor(tint, isInstant ? 0 : _tints.fadeDuration);
    } else if (const auto image = As<UiImage>(_targetGraphic); image && _transition == Transition::SpriteSwap) {
        image->SetOverrideSprite(ByState(state, {}, _sprites.highlighted, _sprites.pressed, _sprites.disabled));
    }
}

void Selectable::FlashPressed() {
    if (!IsUsable()) return;
    // Only the look changes, not the pointer flags, so EndFlash can return to whatever state is
    // true by then. A change of state in between repaints and cuts the flash short.
    ShowState(State::Pressed);
    StartRoutine(EndFlash());
}

Routine Selectable::EndFlash() {
    // With a fade of 0 it waits for no frame at all.
    for (float elapsed = 0; elapsed < _tints.fadeDuration; elapsed += Time::GetUnscaledDelta()) co_await NextFrame();
    ShowState(GetState());
}

void Selectable::OnCreate() {
    if (!_targetGraphic) _targetGraphic = GetComponent<Graphic>();
}

void Selectable::OnEnable() {
    ShowState(GetState(), true);
}

void Selectable::OnDisable() {
    // Otherwise a control that was disabled under a held pointer would come back as Pressed.
    _isPointerInside = _isPointerDown = false;
    ShowState(State::Normal, true);
}

// Sets one of the flags that GetState reads and repaints. On an inactive control the flag is kept
// without painting, and OnEnable shows the result.
void Selectable::Note(bool& flag, bool value) {
    // A subclass's listener may have destroyed the control just before its handler gets here.
    flag = value;
    if (IsActiveAndEnabled()) ShowState(GetState());
}

// Takes the old look off before SetLook changes a field; a tint would otherwise stay on a graphic
// that is no longer the target, or under a swapped sprite. White is used instead of the normal
// tint, which may itself be coloured.
void Selectable::ClearLook() {
    if (!Alive(_targetGraphic)) return;
    if (_transition == Transition::Tint) return _targetGraphic->CrossFadeColor(Color::White, 0);
    ShowState(State::Normal);
}

}  // namespace Engine
