/*
 * Shows one tooltip in two steps, because the panel's height depends on its text.
 * HandleNotification moves the panel out of sight, sets the text and keeps the item; after a short
 * delay SetPosition sizes the panel, sets the close area and places it beside the target. A shared
 * flag lets the static closing methods stop a placement that is still waiting.
 */
#include "popups/TooltipMediator.h"

#include "engine/ui/layout/LayoutGroup.h"
#include "engine/ui/text/UiText.h"
#include "framework/time/CoroutineProvider.h"
#include "popups/PopupPlacement.h"
#include "popups/TooltipManager.h"
#include "resources/LanguageManager.h"
#include "widgets/buttons/ButtonEx.h"

namespace Tovarin::Qor::UI {
namespace {

using Engine::UiRect;

/// Out of sight, until the text has been measured.
constexpr Vector3 Aside{3000, 3000, 0};

/// Seconds for the layout to measure a new text.
constexpr float PlaceDelay = 0.1f;

constexpr std::string_view CloseArea = "CloseRect";

// Kept outside the mediator so that the static ClosePrepare and ClosePanel can work without an
// instance.
struct Shared {
    bool isClosed = false;
    Ref<ButtonEx> btnClose;
};

Shared& Tooltip() {
    return Lasting<Shared>();
}

// The rect must have its final width before this call, as the height of wrapped text depends on
// it. The rebuild comes first so that the measure takes in the new text and width.
float PreferredHeight(Engine::LayoutGroup& group) {
    Engine::UiRect& rect = group.GetUiRect();
    Engine::Layout::Rebuild(rect);
    return Engine::Layout::Measure(rect, 1).preferred;
}

}  // namespace

TooltipMediator::TooltipMediator(const std::string& mediatorName, const std::string& assetPath)
    : ViewMediator(Settings<TooltipMediator>{mediatorName, assetPath}) {
    _createDelay = 0;
}

void TooltipMediator::Start() {
    ViewMediator::Start();
    // SetPosition does nothing while this flag is set, so a closing before this start must not
    // leave it behind.
    Tooltip().isClosed = false;
    if (const auto button = FindPart<ButtonEx>(CloseArea)) {
        // Removing before adding leaves the listener on the button once, even if it was there
        // already.
        button->onClick->RemoveListener(ClosePanel);
        button->onClick->AddListener(ClosePanel);
        Tooltip().btnClose = button;
    }
    const Ref<SceneObject> panel = GetViewObject() ? GetViewObject()->FindChild("Panel") : nullptr;
    _panelRectTransform = Share(UiRect::Of(panel.get()));
    if (!panel) return;
    _layoutGroup = FindPart<Engine::LayoutGroup>("Panel/Message");
    _txtMessage = FindPart<Engine::UiText>("Panel/Message/Text");
}

void TooltipMediator::OnDestroy() {
    ViewMediator::OnDestroy();
    if (const Ref<ButtonEx> button = Tooltip().btnClose) {
        // ClosePrepare reaches the button through the shared reference, so it has to run before
        // that is emptied.
        ClosePrepare();
        if (Alive(button)) button->onClick->RemoveListener(ClosePanel);
        Tooltip().btnClose = nullptr;
    }
    _txtMessage = nullptr;
    _panelRectTransform = nullptr;
    _layoutGroup = nullptr;
}

void TooltipMediator::HandleNotification(const Ref<INotification>& notification) {
    if (!IsShown() || Require(notification, "the notification").GetName() != TooltipNoti::SetTooltipData) return;
    const TooltipItem* item = notification->GetBody().If<TooltipItem>();
    if (!item) return;
    // Done before the target is checked: if the target is gone, the panel stays out of sight and
    // does not keep showing its old text.
    if (Alive(_panelRectTransform)) _panelRectTransform->SetPosition(Aside);
    if (!Alive(As<Component>(item->target))) return;

    if (Alive(_txtMessage)) _txtMessage->SetText(LanguageManager::Instance()->DealArabic(item->message));
    // The item is copied because SetPosition reads it after the delay, when the notification is
    // over.
    _data = *item;
    CoroutineProvider::Instance()->CallLater({this, &TooltipMediator::SetPosition}, PlaceDelay);
}

void TooltipMediator::ClosePrepare() {
    Tooltip().isClosed = true;
    if (const Ref<ButtonEx>& button = Tooltip().btnClose; Alive(button)) button->GetSceneObject().SetActive(false);
}

void TooltipMediator::ClosePanel() {
    ClosePrepare();
    TooltipManager::Instance()->Close();
}

void TooltipMediator::SetPosition() {
    const auto target = As<Component>(_data.target);
    // Everything is checked again, since the tooltip may have been closed or its target destroyed
    // during the delay.
    if (Tooltip().isClosed || !Alive(target) || !Alive(_panelRectTransform)) return;
    const UiRect* targetRect = UiRect::Of(&target->GetSceneObject());
    if (!targetRect) return;

    // The width goes in first with the old height, and the height is then measured at that width.
    // For a width of 800 and a measured height of 120 the panel ends at 800 by 120; without a
    // layout group it keeps its old height.
    _panelRectTransform->SetSize({_data.width, _panelRectTransform->GetSize().y});
    if (Alive(_layoutGroup)) _panelRectTransform->SetSize({_data.width, PreferredHeight(*_layoutGroup)});
    if (const Ref<ButtonEx>& button = Tooltip().btnClose; Alive(button))
        button->GetSceneObject().SetActive(_data.touchType == TouchType::Touch);
    // Comes last because PlaceBeside reads the panel's size to keep it inside the screen.
    PopupPlacement::PlaceBeside(*_panelRectTransform, *targetRect, _data.direction);
}

}  // namespace Tovarin::Qor::UI
