/*
 * Builds a menu from the notification that carries its records, then sizes and places the panel.
 * `Start` must have found the panel, the column and the template item before a notification can be
 * used. `HandleNotification` makes the items first, fits the panel to them and sets it beside the
 * target. A click on an item runs its callback and closes the view, as the two close buttons do.
 */
#include "popups/MenuMediator.h"

#include "engine/ui/layout/LayoutGroup.h"
#include "engine/ui/text/UiText.h"
#include "framework/pools/GameObjectPool.h"
#include "popups/PopupManager.h"
#include "popups/PopupPlacement.h"
#include "resources/LanguageManager.h"
#include "services/GameUtils.h"
#include "ui/UIManager.h"
#include "widgets/buttons/ButtonEx.h"

namespace Tovarin::Qor::UI {
namespace {

using Engine::UiRect;

// A button may have been destroyed before the view, so its listeners are touched only while it
// lives.
void Forget(Ref<ButtonEx>& button) {
    if (Alive(button)) button->onClick->RemoveAllListeners();
    button = nullptr;
}

}  // namespace

void MenuMediator::Start() {
    ViewMediator::Start();
    _btnClose = RequirePart<ButtonEx>("Panel/BtnClose");
    _btnCloseRect = RequirePart<ButtonEx>("CloseRect");
    for (const Ref<ButtonEx>& button : {_btnClose, _btnCloseRect}) {
        // Removed first, so that the button holds this listener once even if `Start` meets it
        // again.
        button->onClick->RemoveListener(ClosePanel);
        button->onClick->AddListener(ClosePanel);
    }
    _panelRectTransform = RequirePart<UiRect>("Panel");
    _layoutGroup = RequirePart<Engine::LayoutGroup>("Panel/Menu");
    _goMenuItem = Share(&GetViewObject()->RequireChild("Panel/Menu/MenuItem"));
}

void MenuMediator::OnDestroy() {
    ViewMediator::OnDestroy();
    Forget(_btnClose);
    Forget(_btnCloseRect);
    _panelRectTransform = nullptr;
    _layoutGroup = nullptr;
}

// The panel is measured once its items are there, so that it is as high as they are on its first showing too.
void MenuMediator::HandleNotification(const Ref<INotification>& notification) {
    if (!IsShown() || Require(notification, "the notification").GetName() != PopupNoti::SetMenuData) return;
    const auto* menu = notification->GetBody().If<PopupManager::Menu>();
    // A body of another type is ignored and leaves the menu as it was.
    if (!menu || !Alive(_panelRectTransform)) return;

    CreateMenuItems(menu->menuItems);
    // The width is set before the rebuild, because the column is laid out within the panel; the
    // height is then taken from the column's preferred size.
    _panelRectTransform->SetSize({menu->width, _panelRectTransform->GetSize().y});
    Engine::UiRect& column = _layoutGroup->GetUiRect();
    Engine::Layout::Rebuild(column);
    _panelRectTransform->SetSize({menu->width, Engine::Layout::Measure(column, 1).preferred});

    // Without a living target the panel is resized but stays where it is.
    const UiRect* target = Alive(menu->target) ? UiRect::Of(menu->target.get()) : nullptr;
    if (target) PopupPlacement::PlaceBeside(*_panelRectTransform, *target, menu->direction);
}

void MenuMediator::CreateMenuItems(const Ref<DataList>& menuItems) {
    if (!menuItems || menuItems->empty() || !Alive(_goMenuItem)) return;
    const Ref<LanguageManager>& language = LanguageManager::Instance();
    for (std::size_t i = 0; i < menuItems->size(); ++i) {
        // The first record uses the template itself: three records make the template and two
        // copies.
        Ref<SceneObject> item = _goMenuItem;
        if (i > 0) {
            const Ref<GameObjectPoolItem> copy =
                GameObjectPool::Instance()->Create(_goMenuItem->GetName(), _goMenuItem, Share(this));
            item = copy->GetGameObject();
            // A copy from the pool may come back from earlier use, so its parent, order, scale and
            // active state are all set again. Being made the last sibling each time keeps the
            // copies in the order of the records.
            item->SetParent(_goMenuItem->GetParent(), false);
            item->MakeLastSibling();
            item->GetTransform().SetLocalScale(Vector3(1));
            item->SetActive(true);
        }
        const Ref<IData>& record = (*menuItems)[i];
        // A missing record, or a text that is not a string, gives a blank label; the item is still
        // shown.
        const Value text = record ? record->Get("text") : Value();
        const std::string* label = text.If<std::string>();
        if (const auto labelText = item->GetComponentInChildren<Engine::UiText>())
            labelText->SetText(language->DealArabic(label ? *label : ""));

        const auto button = item->GetComponent<ButtonEx>();
        if (!button) continue;
        // The template and reused copies may still hold the callback of an earlier menu.
        button->onClick->RemoveAllListeners();
        const Action callback = record ? GameUtils::ReadAction<>(*record, "callback") : Action();
        // The callback is captured by value, so a click does not depend on `menuItems` still being
        // there.
        button->onClick->AddListener([callback] {
            callback();
            ClosePanel();
        });
    }
}

// Being static, it closes the view by its class name, and the listeners need no instance that
// could be gone when they run.
void MenuMediator::ClosePanel() {
    UIManager::Instance()->Close(Name);
}

}  // namespace Tovarin::Qor::UI
