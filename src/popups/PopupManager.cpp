#include "popups/PopupManager.h"

#include "framework/pools/ObjectPool.h"
#include "popups/AlertMediator.h"
#include "popups/ConfirmMediator.h"
#include "popups/MenuMediator.h"
#include "popups/MicphoneMediator.h"
#include "popups/NoticeMediator.h"
#include "popups/NumberSelectorMediator.h"
#include "popups/ProgressMediators.h"
#include "popups/TipsLabel.h"
#include "popups/ToastMediator.h"
#include "services/ScriptHost.h"
#include "ui/UIManager.h"

namespace Tovarin::Qor {
namespace {

using namespace UI;

const Registration<PopupManager> PopupManagerRegistration;

constexpr char HelpPanel[] = "UI/Popup/HelpPanel";
constexpr char ProgressPanel[] = "Built-In/UI/Popup/ProgressPanel";
constexpr char LoadingPanel[] = "Built-In/UI/Popup/LoadingPanel";

template <class Popup>
void Open(const std::string& panel, const Action& onOpen) {
    UIManager::Instance()->Open<Popup>(false, panel, onOpen);
}

template <class Popup>
Ref<Popup> Find() {
    return As<Popup>(UIManager::Instance()->GetMediator(Popup::Name));
}

template <class Popup>
void Close() {
    UIManager::Instance()->Close(Popup::Name);
}

template <class Popup>
void OpenAndFill(const Ref<Data>& data) {
    Open<Popup>({}, [data] {
        if (const Ref<Popup> popup = Find<Popup>()) popup->Show(data);
    });
}

Action Sending(const char* notification, const Value& body) {
    return [notification, body] { Facade::Instance()->SendNotification(notification, body); };
}

Action InTurn(Action first, const Action& second) {
    return first += second;
}

}  // namespace

PopupManager::PopupManager()
    : _progress(Make<ProgressSlot>(ProgressMediator::Name, PopupNoti::SetProgressData, Open<ProgressMediator>)),
      _loading(Make<ProgressSlot>(LoadingMediator::Name, PopupNoti::SetLoadingData, Open<LoadingMediator>)) {}

void PopupManager::ShowAlert(Text title, Text message, const Action& onCloseAction, Text closeText) {
    OpenAndFill<AlertMediator>(Data::Of({{"title", title},
                                         {"message", message},
                                         {"onCloseAction", InTurn(onCloseAction, Close<AlertMediator>)},
                                         {"closeText", closeText}}));
}

void PopupManager::CloseAlert() {
    Close<AlertMediator>();
}

void PopupManager::ShowConfirm(Text title, Text message, const Action& onConfirmAction, const Action& onCloseAction,
                               Text confirmText, Text closeText) {
    OpenAndFill<ConfirmMediator>(Data::Of({{"title", title},
                                           {"message", message},
                                           {"onConfirmAction", InTurn(Close<ConfirmMediator>, onConfirmAction)},
                                           {"onCloseAction", InTurn(Close<ConfirmMediator>, onCloseAction)},
                                           {"confirmText", confirmText},
                                           {"closeText", closeText}}));
}

void PopupManager::CloseConfirm() {
    Close<ConfirmMediator>();
}

void PopupManager::ShowHelp(Text module) {
    ScriptHost::Get().OpenPanel(HelpPanel, false, Sending(PopupNoti::SetHelpData, Data::Of({{"module", module}})));
}

void PopupManager::ShowHelp(Text title, Text content) {
    const auto data = Data::Of({{"title", title}, {"content", content}});
    ScriptHost::Get().OpenPanel(HelpPanel, false, Sending(PopupNoti::SetHelpData, data));
}

void PopupManager::CloseHelp() {
    ScriptHost::Get().ClosePanel(HelpPanel);
}

void PopupManager::ShowNumberSelector(const Delegate<void(int)>& onConfirmAction, int value, int minValue, int maxValue,
                                      Text icon, Text title, Text costType, int costPrice,
                                      const Action& callbackNotEnough) {
    const auto data = Data::Of({{"onConfirmAction", onConfirmAction},
                                {"value", value},
                                {"minValue", minValue},
                                {"maxValue", maxValue},
                                {"icon", icon},
                                {"title", title},
                                {"costType", costType},
                                {"costPrice", costPrice},
                                {"callbackNotEnough", callbackNotEnough}});
    Open<NumberSelectorMediator>({}, Sending(PopupNoti::SetNumberSelectorData, data));
}

void PopupManager::CloseNumberSelector() {
    Close<NumberSelectorMediator>();
}

void PopupManager::ShowProgressPanel(Text panel, Text title, const Ref<IProgressUnit>& progressUnit, bool autoClose,
                                     float showDelay, Text id) {
    _progress->Show(*this, {panel, title, progressUnit, autoClose, id}, showDelay);
}

void PopupManager::CloseProgressPanel(Text panel, Text id) {
    _progress->Close(*this, panel, id);
}

void PopupManager::ShowProgress(Text title, const Ref<IProgressUnit>& progressUnit, bool autoClose, float showDelay,
                                Text id) {
    ShowProgressPanel(ProgressPanel, title, progressUnit, autoClose, showDelay, id);
}

void PopupManager::CloseProgress(Text id) {
    CloseProgressPanel(ProgressPanel, id);
}

void PopupManager::ShowLoadingPanel(Text panel, Text title, const Ref<IProgressUnit>& progressUnit, bool autoClose,
                                    float showDelay, Text id) {
    _loading->Show(*this, {panel, title, progressUnit, autoClose, id}, showDelay);
}

void PopupManager::CloseLoadingPanel(Text panel, Text id) {
    _loading->Close(*this, panel, id);
}

void PopupManager::ShowLoading(Text title, const Ref<IProgressUnit>& progressUnit, bool autoClose, float showDelay,
                               Text id) {
    ShowLoadingPanel(LoadingPanel, title, progressUnit, autoClose, showDelay, id);
}

void PopupManager::CloseLoading(Text id) {
    CloseLoadingPanel(LoadingPanel, id);
}

void PopupManager::ShowMask(float closeDelay, bool visible) {
    MaskMediator::closeDelay = closeDelay;
    Open<MaskMediator>({}, [visible] {
        if (const Ref<MaskMediator> mask = Find<MaskMediator>()) mask->SetVisible(visible);
    });
}

void PopupManager::CloseMask() {
    if (const Ref<MaskMediator> mask = Find<MaskMediator>(); mask && !mask->IsVisible()) Close<MaskMediator>();
}

void PopupManager::ShowToast(Text message, const Action& onClickAction, float closeDelay) {
    const auto data = Data::Of({{"message", message}, {"onClickAction", onClickAction}, {"closeDelay", closeDelay}});
    Open<ToastMediator>({}, Sending(PopupNoti::SetToastData, data));
}

void PopupManager::CloseToast() {
    Close<ToastMediator>();
}

void PopupManager::ShowTips(Text message, Text icon, float width, float duration) {
    TipsLabel::stayDuration = duration;
    const Ref<TipsLabel> label = ObjectPool<TipsLabel>::Instance()->Create();
    label->message = message;
    label->width = width;
    label->icon = icon;
    label->Create([label] { ObjectPool<TipsLabel>::Instance()->Store(label); });
}

void PopupManager::ShowNotice(Text message) {
    NoticeMediator::Show(message);
}

void PopupManager::CloseNotice() {
    NoticeMediator::CloseByUser();
}

void PopupManager::ShowMenu(const Ref<SceneObject>& target, const Ref<DataList>& menuItems, float width,
                            Text direction) {
    const Menu menu{target, menuItems, direction, width};
    Open<MenuMediator>({}, Sending(PopupNoti::SetMenuData, Value::Box(menu)));
}

void PopupManager::CloseMenu() {
    Close<MenuMediator>();
}

void PopupManager::ShowMicphone(const Action& callback) {
    Open<MicphoneMediator>({}, callback);
}

void PopupManager::CloseMicphone() {
    Close<MicphoneMediator>();
}

}  // namespace Tovarin::Qor
