#pragma once

#include "popups/PopupMediator.h"
#include "popups/PopupNoti.h"

namespace Tovarin::Qor::UI {

/// A popup with a `LoadingProgressBar`. Its record: "title", "progressUnit", which joins the bar's sources, and
/// "autoClose", for closing when the bar is full.
class ProgressPopupMediator : public PopupMediator {
public:
    static constexpr char ViewComponentAsset[] = "Built-In/UI/Popup/ProgressPanel";
    static constexpr int Layer = ViewLayer::Popup;

    void Start() override;
    void ClosePanel(const Ref<IEvent>& evt);

protected:
    using PopupMediator::PopupMediator;

private:
    void Fill(const Data& data) override;
};

// Two of them, so that the game can show both at once.

class LoadingMediator : public ProgressPopupMediator {
public:
    static constexpr char Name[] = "LoadingMediator";

    explicit LoadingMediator(const std::string& mediatorName = {}, const std::string& assetPath = {})
        : ProgressPopupMediator(Settings<LoadingMediator>{mediatorName, assetPath}, PopupNoti::SetLoadingData) {}
};

class ProgressMediator : public ProgressPopupMediator {
public:
    static constexpr char Name[] = "ProgressMediator";

    explicit ProgressMediator(const std::string& mediatorName = {}, const std::string& assetPath = {})
        : ProgressPopupMediator(Settings<ProgressMediator>{mediatorName, assetPath}, PopupNoti::SetProgressData) {}
};

}  // namespace Tovarin::Qor::UI
