#pragma once

#include "ui/ViewMediator.h"

namespace Tovarin::Qor::UI {

/// Covers the screen for a moment, seen or unseen, so that nothing can be touched.
class MaskMediator : public ViewMediator {
public:
    static constexpr char Name[] = "MaskMediator";
    static constexpr char ViewComponentAsset[] = "UI/Popup/MaskPanel";
    static constexpr int Layer = ViewLayer::Popup;
    static constexpr float DefaultCloseDelay = 0.8f;

    /// Read when the view starts.
    static inline float closeDelay = DefaultCloseDelay;

    explicit MaskMediator(const std::string& mediatorName = {}, const std::string& assetPath = {})
        : ViewMediator(Settings<MaskMediator>{mediatorName, assetPath}) {}

    bool IsVisible() const { return _isVisible; }
    void SetVisible(bool isVisible);
    void ClosePanel();

    void Start() override;
    void OnDisable() override;

private:
    /// One for each time it was shown while open; the earliest closes it.
    std::vector<int> _closeHandles;
    bool _isVisible = false;
};

}  // namespace Tovarin::Qor::UI
