/*
 * Fills in the question's texts and wires its three buttons: one runs the confirm action, while
 * cancel and close share the other, so that dismissing the panel counts as the second answer.
 */
#include "popups/ConfirmMediator.h"

namespace Tovarin::Qor::UI {

void ConfirmMediator::Fill(const Data& data) {
    SetText("Panel/Title", data.GetString("title"));
    SetText("Panel/Message", data.GetString("message"));
    SetClick("Panel/BtnConfirm", GetAction(data, "onConfirmAction"));
    const Action onClose = GetAction(data, "onCloseAction");
    for (const char* button : {"Panel/BtnCancel", "Panel/BtnClose"}) SetClick(button, onClose);
    SetLabel("Panel/BtnConfirm", data.GetString("confirmText"), "Popup.Confirm");
    SetLabel("Panel/BtnCancel", data.GetString("closeText"), "Popup.Cancel");
}

}  // namespace Tovarin::Qor::UI
