#pragma once

#include <string>

#include "framework/data/IData.h"
#include "framework/singletons/Manager.h"
#include "popups/MaskMediator.h"
#include "popups/ProgressSlot.h"
#include "services/constants/Direction.h"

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
    static constexpr int DefaultSelectorMaximum = 999;
    static constexpr float DefaultMenuWidth = 400;

    /// What "SetMenuData" hands the menu.
    struct Menu {
        /// None leaves the menu where it is.
        Ref<SceneObject> target;

        /// Each with a "text" and a "callback".
        Ref<DataList> menuItems;
        std::string direction;
        float width = 0;
    };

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

    /// A price in `costType` shows the total beside the number. A maximum of 0 or less says that the player cannot
    /// afford one; then the price button runs `callbackNotEnough`, if there is one.
    void ShowNumberSelector(const Delegate<void(int)>& onConfirmAction, int value = 0, int minValue = 0,
                            int maxValue = DefaultSelectorMaximum, Text icon = {}, Text title = {}, Text costType = {},
                            int costPrice = 0, const Action& callbackNotEnough = {});
    void CloseNumberSelector();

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

    /// Queues the message for the marquee.
    void ShowNotice(Text message);

    /// As the player does, who then sees no notice for a while.
    void CloseNotice();

    void ShowMenu(const Ref<SceneObject>& target, const Ref<DataList>& menuItems, float width = DefaultMenuWidth,
                  Text direction = Direction::Auto);
    void CloseMenu();

    /// The popup has no data: `callback` runs when it is there, and the scripts drive it by notifications.
    void ShowMicphone(const Action& callback = {});
    void CloseMicphone();

private:
    Ref<ProgressSlot> _progress;
    Ref<ProgressSlot> _loading;
};

}  // namespace Tovarin::Qor
