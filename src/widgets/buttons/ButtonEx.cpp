/*
 * Turns pointer and submit events into six listener events, which are also listed by name as
 * fields. A primary press sets the pressed flag, raises onPointerDown and starts a routine that
 * times the hold; the release clears the flag, and the routine stops when it next finds it
 * cleared. Pointer clicks and submits meet in Press(), which raises onClick only while the button
 * is usable. Disabling resets both flags, so neither a press nor a hover outlives it.
 */
#include "widgets/buttons/ButtonEx.h"

#include "engine/core/FieldList.h"
#include "engine/core/Time.h"
#include "engine/scene/MethodList.h"
#include "engine/ui/text/UiText.h"
#include "services/sound/SoundManager.h"
#include "widgets/RaiseEvent.h"

namespace Tovarin::Qor::UI {
namespace {

using Engine::EventKind, Engine::PointerEvent, Engine::Time, Engine::UiText;

const Registration<ButtonEx> ButtonExRegistration;

// ListFields() and Release() both walk this table, so an event added here is listed and also loses
// its listeners on release.
constexpr std::pair<const char*, Ref<ButtonEx::ButtonClickedEvent> ButtonEx::*> Events[] = {
    {"onClick", &ButtonEx::onClick},
    {"onLongClick", &ButtonEx::onLongClick},
    {"onPointerDown", &ButtonEx::onPointerDown},
    {"onPointerUp", &ButtonEx::onPointerUp},
    {"onPointerEnter", &ButtonEx::onPointerEnter},
    {"onPointerExit", &ButtonEx::onPointerExit},
};

}  // namespace

std::optional<std::string> ButtonEx::GetText() const {
    const Ref<UiText> label = FindLabel();
    return label ? std::optional(label->GetText()) : std::nullopt;
}

void ButtonEx::SetText(const std::string& text) {
    if (const Ref<UiText> label = FindLabel()) label->SetText(text);
}

void ButtonEx::PlaySound(const std::string& soundName) {
    SoundManager::Instance()->Play(soundName);
}

bool ButtonEx::Takes(EventKind kind) const {
    return IsOneOf(kind, {EventKind::PointerClick, EventKind::Submit}) || Selectable::Takes(kind);
}

void ButtonEx::OnPointerDown(PointerEvent& event) {
    if (!event.IsPrimary()) return;
    // Must be set before Down(), because Grow() loops only while it is set.
    _isPointerDown = true;
    Down();
    Selectable::OnPointerDown(event);
}

void ButtonEx::OnPointerUp(PointerEvent& event) {
    if (!event.IsPrimary()) return;
    // The flag is read before it is cleared, so a release without a press on this button raises
    // nothing.
    if (IsUsable() && _isPointerDown) RaiseEvent(onPointerUp);
    _isPointerDown = false;
    Selectable::OnPointerUp(event);
}

void ButtonEx::OnPointerEnter(PointerEvent& event) {
    Selectable::OnPointerEnter(event);
    // Set before the event, so a listener already finds IsEnter() true; OnPointerExit() clears it
    // only after its event.
    _isPointerInside = true;
    if (IsActiveAndEnabled()) RaiseEvent(onPointerEnter);
}

void ButtonEx::OnPointerExit(PointerEvent& event) {
    if (IsActiveAndEnabled() && _isPointerInside) RaiseEvent(onPointerExit);
    _isPointerInside = false;
    Selectable::OnPointerExit(event);
}

void ButtonEx::OnPointerClick(PointerEvent& event) {
    if (event.IsPrimary()) Press();
}

void ButtonEx::OnSubmit(Engine::EventData&) {
    Press();
    FlashPressed();
}

void ButtonEx::ListFields(FieldList& fields) {
    Selectable::ListFields(fields);
    fields.Add("onLongWaitTime", onLongWaitTime);
    for (const auto& [name, event] : Events) {
        if (this->*event) fields.Add(name, *(this->*event));
    }
}

void ButtonEx::ListMethods(MethodList& methods) {
    Selectable::ListMethods(methods);
    methods.Add("PlaySound", this, &ButtonEx::PlaySound);
}

void ButtonEx::OnDisable() {
    _isPointerDown = _isPointerInside = false;
    Selectable::OnDisable();
}

void ButtonEx::Release() {
    for (const auto& [name, event] : Events) {
        if (this->*event) (this->*event)->RemoveAllListeners();
    }
    Selectable::Release();
}

void ButtonEx::Press() {
    if (IsUsable()) RaiseEvent(onClick);
}

void ButtonEx::Down() {
    if (!IsUsable()) return;
    RaiseEvent(onPointerDown);
    // A listener may have hidden the button.
    if (IsActiveAndEnabled()) StartRoutine(Grow());
}

Routine ButtonEx::Grow() {
    _downTime = Time::GetTime();
    while (_isPointerDown) {
        // Strictly greater: with 0.5 and a press at 10.0, a frame at 10.5 still waits and the next
        // one raises the event. The return then limits it to one long click per routine.
        if (Time::GetTime() - _downTime > onLongWaitTime) {
            if (IsActiveAndEnabled()) RaiseEvent(onLongClick);
            co_return;
        }
        co_await NextFrame();
    }
}

Ref<UiText> ButtonEx::FindLabel() const {
    const SceneObject& object = GetSceneObject();
    const Ref<SceneObject> named = object.FindChild("Text");
    // A child "Text" without a UiText is treated like a missing one, and the first child is tried.
    if (Ref<UiText> label = named ? named->GetComponent<UiText>() : nullptr) return label;
    return object.GetChildCount() > 0 ? object.GetChild(0).GetComponent<UiText>() : nullptr;
}

}  // namespace Tovarin::Qor::UI
