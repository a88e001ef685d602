/*
 * Shows a message and schedules its closing, which a tap can bring forward if the record has a
 * callback.
 */
#include "popups/ToastMediator.h"

#include "framework/time/CoroutineProvider.h"
#include "popups/PopupManager.h"

namespace Tovarin::Qor::UI {

void ToastMediator::ClosePanel() {
    PopupManager::Instance()->CloseToast();
}

void ToastMediator::Fill(const Data& data) {
    SetText("Panel/Message", data.GetString("message"));

    const Ref<CoroutineProvider> provider = CoroutineProvider::Instance();
    // A toast that is filled again drops the earlier timer. Otherwise a message that arrives 2
    // seconds into a delay of 3 would be closed after 1 second.
    provider->CancelCallLater(_closeHandle);
    _closeHandle = provider->CallLater(ClosePanel, data.GetFloat("closeDelay"));

    const auto onClick = GetAction(data, "onClickAction");
    // Closing comes before the callback. Without a callback the empty action replaces the click of
    // an earlier record.
    SetClick("Panel", onClick ? Action(ClosePanel) += onClick : Action());
}

}  // namespace Tovarin::Qor::UI
