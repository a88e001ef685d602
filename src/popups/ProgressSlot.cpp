/*
 * Holds the current request of one popup and carries it from Show, perhaps after a delay, through
 * the opener to the notification that fills the popup.
 */
#include "popups/ProgressSlot.h"

#include "engine/scene/ScriptComponent.h"
#include "framework/data/Data.h"
#include "ui/UIManager.h"

namespace Tovarin::Qor {

void ProgressSlot::Show(Engine::ScriptComponent& host, Request request, float showDelay) {
    // While a request with id "a" holds the slot, one with "b" or no id is dropped, and another
    // with "a" replaces it.
    if (!IsOpenTo(request.id)) return;
    _request = std::move(request);
    if (!(showDelay > 0)) return Execute();
    // Cancelling first leaves one pending call, so a repeated delayed show starts its delay again.
    host.CancelCall({this, &ProgressSlot::Execute});
    host.CallAfter(showDelay, {this, &ProgressSlot::Execute});
}

void ProgressSlot::Close(Engine::ScriptComponent& host, const std::string& panel, const std::string& id) {
    _request.progressUnit = nullptr;
    if (!IsOpenTo(id)) return;
    host.CancelCall({this, &ProgressSlot::Execute});
    UIManager::Instance()->Close(_mediatorName, true, panel);
    _request.id.clear();
}

void ProgressSlot::Execute() {
    // The record is sent from the callback because the popup hears its notification only while it
    // is shown.
    _open(_request.panel, {this, &ProgressSlot::SendData});
}

void ProgressSlot::SendData() const {
    const auto data = Data::Of(
        {{"title", _request.title}, {"progressUnit", _request.progressUnit}, {"autoClose", _request.autoClose}});
    Facade::Instance()->SendNotification(_dataNotification, data);
}

}  // namespace Tovarin::Qor
