#include "popups/AlertMediator.h"

namespace Tovarin::Qor::UI {

void AlertMediator::Fill(const Data& data) {
    SetText("Panel/Title", data.GetString("title"));
    SetText("Panel/Message", data.GetString("message"));
    for (const char* button : {"Panel/BtnConfirm", "Panel/BtnClose"})
        SetClick(button, GetAction(data, "onCloseAction"));
    SetLabel("Panel/BtnConfirm", data.GetString("closeText"), "Popup.Confirm");
}

}  // namespace Tovarin::Qor::UI
