#pragma once

#include <string>

#include "framework/singletons/Manager.h"
#include "popups/MaskMediator.h"
#include "popups/ProgressSlot.h"

namespace Tovarin::Qor {

/// The one door to the popups. A show returns at once, and the popup gets its data when its view is there; showing one
/// that is open fills it anew.
class PopupManager : public ManagerMono<PopupManager> {
public:
    using Text = const std::string&;

    static constexpr float DefaultToastDelay = 4;
    static constexpr float DefaultLoadingDelay = 1;
    static constexpr float DefaultTipsWidth = 600;
    static constexpr float DefaultTipsDuration = 2;

    PopupManager();

    /// Calls back, then closes.
    void ShowAlert(Text title, Text message, const Action& onCloseAction = {}, Text closeText = {});
    void CloseAlert();

    /// Closes, then calls back.
    void ShowConfirm(Text title, Text message, const Action& onConfirmAction = {}, const Action& onCloseAction = {},
                     Text confirmText = {}, Text closeText = {});
    void CloseConfirm();

    /// The help panel is the scripts'.
    void ShowHelp(Text module);
    void ShowHelp(Text title, Text content);
    void CloseHelp();

    // An `id` owns its popup, as `ProgressSlot` tells.
    void ShowProgressPanel(Text panel, Text title = {}, const Ref<IProgressUnit>& progressUnit = {},
                           bool autoClose = true, float showDelay = 0, Text id = {});
    void CloseProgressPanel(Text panel, Text id = {});
    void ShowProgress(Text title = {}, const Ref<IProgressUnit>& progressUnit = {}, bool autoClose = true,
                      float showDelay = 0, Text id = {});
    void CloseProgress(Text id = {});
    void ShowLoadingPanel(Text panel, Text title = {}, const Ref<IProgressUnit>& progressUnit = {},
                          bool autoClose = true, float showDelay = 0, Text id = {});
    void CloseLoadingPanel(Text panel, Text id = {});
    void ShowLoading(Text title = {}, const Ref<IProgressUnit>& progressUnit = {}, bool autoClose = true,
                     float showDelay = DefaultLoadingDelay, Text id = {});
    void CloseLoading(Text id = {});

    void ShowMask(float closeDelay = UI::MaskMediator::DefaultCloseDelay, bool visible = false);

    /// A visible mask is left to close itself.
    void CloseMask();

    void ShowToast(Text message, const Action& onClickAction = {}, float closeDelay = DefaultToastDelay);
    void CloseToast();
    void ShowTips(Text message, Text icon = {}, float width = DefaultTipsWidth, float duration = DefaultTipsDuration);

    /// The popup has no data: `callback` runs when it is there, and the scripts drive it by notifications.
    void ShowMicphone(const Action& callback = {});
    void CloseMicphone();

private:
    Ref<ProgressSlot> _progress;
    Ref<ProgressSlot> _loading;
};

}  // namespace Tovarin::Qor
