/*
 * Names the messages by which a popup's record travels. A mediator hands one of these constants to
 * the PopupMediator constructor, which lists it and compares incoming names with it, so sender and
 * popup must use the same constant.
 */
#pragma once

namespace Tovarin::Qor {

/// The notifications that hand an open popup its data.
struct PopupNoti {
    static constexpr char SetAlertData[] = "SetAlertData";
    static constexpr char SetConfirmData[] = "SetConfirmData";
    static constexpr char SetToastData[] = "SetToastData";
    static constexpr char SetNoticeData[] = "SetNoticeData";
    static constexpr char SetHelpData[] = "SetHelpData";
    static constexpr char SetProgressData[] = "SetProgressData";
    static constexpr char SetLoadingData[] = "SetLoadingData";
    static constexpr char SetNumberSelectorData[] = "SetNumberSelectorData";
    static constexpr char SetMicphoneData[] = "SetMicphoneData";
    static constexpr char SetMenuData[] = "SetMenuData";
    static constexpr char SetTransitionData[] = "SetTransitionData";
};

}  // namespace Tovarin::Qor
