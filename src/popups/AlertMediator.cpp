/*
 * Fills in the alert's texts and gives both of its buttons the same close action, so that
 * confirming and closing are one answer.
 */
#include "popups/AlertMediator.h"

namespace Tovarin::Qor::UI {

void AlertMediator::Fill(const Data& data) {
    SetText("Panel/Title", data.GetString("title"));
    SetText("Panel/Message", data.GetString("message"));
    const Action onClose = GetAction(data, "onCloseAction");
    for (const char* button : {"Panel/BtnConfirm", "Panel/BtnClose"}) SetClick(button, onClose);
    SetLabel("Panel/BtnConfirm", data.GetString("closeText"), "Popup.Confirm");
}

}  // namespace Tovarin::Qor::UI
