/*
 * Raises onClick for a primary pointer click or a submit while the button is usable, and leaves
 * the other kinds of event to Selectable.
 */
#include "engine/ui/controls/Button.h"

#include "engine/core/FieldList.h"

namespace Engine {
namespace {

const Registration<Button> ButtonRegistration;

}  // namespace

bool Button::Takes(EventKind kind) const {
    return IsOneOf(kind, {EventKind::PointerClick, EventKind::Submit}) || Selectable::Takes(kind);
}

void Button::OnPointerClick(PointerEvent& event) {
    if (event.IsPrimary() && IsUsable()) onClick->Raise();
}

void Button::OnSubmit(EventData&) {
    if (IsUsable()) onClick->Raise();
    FlashPressed();
}

void Button::ListFields(FieldList& fields) {
    Selectable::ListFields(fields);
    fields.Add("onClick", *onClick);
}

// Drops the listeners, and with them whatever their callbacks captured.
void Button::Release() {
    onClick->RemoveAllListeners();
    Selectable::Release();
}

}  // namespace Engine
