#pragma once

#include "popups/PopupMediator.h"
#include "popups/PopupNoti.h"

namespace Tovarin::Qor::UI {

/// A question with two answers. Its record: "title", "message", "confirmText", "closeText", and "onConfirmAction" and
/// "onCloseAction", which also close it.
class ConfirmMediator : public PopupMediator {
public:
    static constexpr char Name[] = "ConfirmMediator";
    static constexpr char ViewComponentAsset[] = "UI/Popup/ConfirmPanel";
    static constexpr int Layer = ViewLayer::Top;

    explicit ConfirmMediator(const std::string& mediatorName = {}, const std::string& assetPath = {})
        : PopupMediator(Settings<ConfirmMediator>{mediatorName, assetPath}, PopupNoti::SetConfirmData) {}

private:
    void Fill(const Data& data) override;
};

}  // namespace Tovarin::Qor::UI
