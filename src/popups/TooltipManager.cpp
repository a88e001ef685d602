/*
 * Ties tooltips to presses on UI elements. Register puts a listener on the target; a press there
 * opens the tooltip's view and then sends it the item as a notification. Close first stops a
 * placement that is still waiting and then closes the view.
 */
#include "popups/TooltipManager.h"

#include "engine/ui/events/EventTrigger.h"
#include "popups/TooltipMediator.h"
#include "ui/UIManager.h"
#include "widgets/EventUtils.h"

namespace Tovarin::Qor {
namespace {

using Engine::EventKind;

bool HearsPointerUp(const Ref<Object>& target) {
    if (As<Engine::EventTrigger>(target)) return true;  // It hears whatever it has an entry for.
    const auto receiver = As<Engine::IEventReceiver>(target);
    return receiver && receiver->Takes(EventKind::PointerUp);
}

}  // namespace

void TooltipManager::Register(const Ref<Object>& target, const std::string& message, const std::string& touchType,
                              float width, const std::string& direction) {
    const std::string type = touchType.empty() ? TouchType::Touch : touchType;
    // Clearing first makes a second Register replace the first, where two pointer-down listeners
    // would open the tooltip twice.
    Remove(target);

    // The target holds the listener, which so must not hold the target.
    const Weak<Object> weakTarget = target;
    // The texts and settings are copied into the listener, while the target is looked up at the
    // moment of the press.
    EventUtils::AddListener(target, EventKind::PointerDown, [weakTarget, message, type, width, direction] {
        OnTooltipTouch({weakTarget.lock(), message, direction, width, type});
    });
    if (type == TouchType::Hold && HearsPointerUp(target))
        EventUtils::AddListener(target, EventKind::PointerUp, {this, &TooltipManager::Close});
}

void TooltipManager::Remove(const Ref<Object>& target) {
    EventUtils::RemoveAllListeners(target, EventKind::PointerDown);
    EventUtils::RemoveAllListeners(target, EventKind::PointerUp);
}

void TooltipManager::OnTooltipTouch(const TooltipItem& tooltipItem) {
    // The item is sent once the view is open, because the mediator ignores it while it is not
    // shown. It is captured by value, since the reference may be gone by then.
    UIManager::Instance()->Open<UI::TooltipMediator>(false, {}, [tooltipItem] {
        Instance()->GetFacade()->SendNotification(TooltipNoti::SetTooltipData, Value::Box(tooltipItem));
    });
}

void TooltipManager::Close() {
    UI::TooltipMediator::ClosePrepare();
    UIManager::Instance()->Close(UI::TooltipMediator::Name);
}

}  // namespace Tovarin::Qor
