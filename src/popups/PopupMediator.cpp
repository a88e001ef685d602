/*
 * Routes a notification's record into a popup's view, and gives the popups built on it shared
 * helpers for texts, buttons and callbacks. A notification passes through HandleNotification to
 * Show, and from there to the subclass's Fill, which uses the helpers to write the record into the
 * view.
 */
#include "popups/PopupMediator.h"

#include "engine/ui/text/UiText.h"
#include "resources/LanguageManager.h"
#include "services/GameUtils.h"
#include "widgets/EventUtils.h"
#include "widgets/buttons/ButtonEx.h"

namespace Tovarin::Qor::UI {

void PopupMediator::HandleNotification(const Ref<INotification>& notification) {
    if (IsShown() && Require(notification, "the notification").GetName() == _dataNotification)
        Show(notification->GetBody().As<Data>());
}

// Both guards come before Fill, so a subclass may take the record and the view object as present.
void PopupMediator::Show(const Ref<Data>& data) {
    if (data && GetViewObject()) Fill(*data);
}

Action PopupMediator::GetAction(const Data& data, const char* key) {
    return GameUtils::ReadAction<>(data, key);
}

void PopupMediator::SetText(std::string_view path, const std::string& text) const {
    RequirePart<Engine::UiText>(path)->SetText(LanguageManager::Instance()->DealArabic(text));
}

void PopupMediator::SetClick(std::string_view path, const Action& action) const {
    EventUtils::SetClick(RequirePart<ButtonEx>(path), action);
}

void PopupMediator::SetLabel(std::string_view path, const std::string& text, std::string_view defaultKey) const {
    const auto label = RequirePart<ButtonEx>(path)->GetSceneObject().GetComponentInChildren<Engine::UiText>();
    const Ref<LanguageManager>& language = LanguageManager::Instance();
    // The fallback is shaped by DealArabic just as a given text is: an empty `text` becomes the
    // language's entry for `defaultKey` first, and is shaped after that.
    Require(label, fmt::format("the label of {}", path))
        .SetText(language->DealArabic(text.empty() ? language->Get(defaultKey) : text));
}

}  // namespace Tovarin::Qor::UI
