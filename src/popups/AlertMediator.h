#pragma once

#include "popups/PopupMediator.h"
#include "popups/PopupNoti.h"

namespace Tovarin::Qor::UI {

/// A message with one answer. Its record: "title", "message", "closeText" and "onCloseAction", which also closes it.
class AlertMediator : public PopupMediator {
public:
    static constexpr char Name[] = "AlertMediator";
    static constexpr char ViewComponentAsset[] = "UI/Popup/AlertPanel";
    static constexpr int Layer = ViewLayer::Top;

    explicit AlertMediator(const std::string& mediatorName = {}, const std::string& assetPath = {})
        : PopupMediator(Settings<AlertMediator>{mediatorName, assetPath}, PopupNoti::SetAlertData) {}

private:
    void Fill(const Data& data) override;
};

}  // namespace Tovarin::Qor::UI
