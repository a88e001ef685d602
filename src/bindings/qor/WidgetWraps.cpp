/*
 * Binds the button and progress bar widgets to Lua, so that scripts can call their methods, read
 * their state and reach their event fields. Each class is registered with its base, and
 * LoadingProgressBar names ProgressBar as its own, so it lists just what it adds. None of the
 * three registers a constructor here.
 */
#include "bindings/Unit.h"
#include "widgets/buttons/ButtonEx.h"
#include "widgets/progress/LoadingProgressBar.h"

namespace Bindings {

using namespace Tovarin::Qor;
using UI::ButtonEx;

BRASCA_UNIT(Tovarin_Qor_UI_ButtonExWrap) {
    // Lua tells names apart by case: OnPointerDown is the method that takes the event data,
    // onPointerDown the field of the same spelling. isDown and isEnter have a getter but no
    // setter, so they are read-only to scripts, unlike text.
    lua.Class<ButtonEx, Selectable>("ButtonEx")
        .Method("PlaySound", &ButtonEx::PlaySound, Names("soundName"))
        .Method("OnPointerClick", &ButtonEx::OnPointerClick, Names("eventData"))
        .Method("OnPointerDown", &ButtonEx::OnPointerDown, Names("eventData"))
        .Method("OnPointerUp", &ButtonEx::OnPointerUp, Names("eventData"))
        .Method("OnPointerEnter", &ButtonEx::OnPointerEnter, Names("eventData"))
        .Method("OnPointerExit", &ButtonEx::OnPointerExit, Names("eventData"))
        .Method("OnSubmit", &ButtonEx::OnSubmit, Names("eventData"))
        .Field("onLongWaitTime", &ButtonEx::onLongWaitTime)
        .Property("text", &ButtonEx::GetText, &ButtonEx::SetText)
        .Property("isDown", &ButtonEx::IsDown)
        .Property("isEnter", &ButtonEx::IsEnter)
        .Field("onClick", &ButtonEx::onClick)
        .Field("onLongClick", &ButtonEx::onLongClick)
        .Field("onPointerDown", &ButtonEx::onPointerDown)
        .Field("onPointerUp", &ButtonEx::onPointerUp)
        .Field("onPointerEnter", &ButtonEx::onPointerEnter)
        .Field("onPointerExit", &ButtonEx::onPointerExit);
}

BRASCA_UNIT(Halvane_ProgressBarWrap) {
    // IsDone is bound as a method, so scripts call it with a colon rather than read it like a
    // property.
    lua.Class<ProgressBar, BaseMono>("ProgressBar")
        .Method("Update", &ProgressBar::Update)
        .Method("UpdateLabelText", &ProgressBar::UpdateLabelText)
        .Method("UpdateSubLabelText", &ProgressBar::UpdateSubLabelText)
        .Method("AddProgressUnit", &ProgressBar::AddProgressUnit, Names("progressUnit"))
        .Method("RemoveProgressUnit", &ProgressBar::RemoveProgressUnit, Names("progressUnit"))
        .Method("IsDone", &ProgressBar::IsDone)
        .Field("funcCreateLabel", &ProgressBar::funcCreateLabel)
        .Field("funcCreateSubLabel", &ProgressBar::funcCreateSubLabel);
}

BRASCA_UNIT(Tovarin_Qor_LoadingProgressBarWrap) {
    lua.Class<LoadingProgressBar, ProgressBar>("LoadingProgressBar")
        .Method("SetProgressTitle", &LoadingProgressBar::SetProgressTitle, Names("text"))
        .Method("CreateLabel", &LoadingProgressBar::CreateLabel, Names("pInfo"))
        .Method("CreateSubLabel", &LoadingProgressBar::CreateSubLabel, Names("pInfo"))
        .Field("progressTitle", &LoadingProgressBar::progressTitle);
}

}  // namespace Bindings
