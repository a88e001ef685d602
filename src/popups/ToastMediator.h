#pragma once

#include "popups/PopupMediator.h"
#include "popups/PopupNoti.h"

namespace Tovarin::Qor::UI {

/// A short message that closes by itself. Its record: "message", "closeDelay" and, if a tap is to close it and do
/// something, "onClickAction".
class ToastMediator : public PopupMediator {
public:
    static constexpr char Name[] = "ToastMediator";
    static constexpr char ViewComponentAsset[] = "Built-In/UI/Popup/ToastPanel";
    static constexpr int Layer = ViewLayer::Popup;

    explicit ToastMediator(const std::string& mediatorName = {}, const std::string& assetPath = {})
        : PopupMediator(Settings<ToastMediator>{mediatorName, assetPath}, PopupNoti::SetToastData) {}

    static void ClosePanel();

private:
    void Fill(const Data& data) override;

    int _closeHandle = 0;
};

}  // namespace Tovarin::Qor::UI
