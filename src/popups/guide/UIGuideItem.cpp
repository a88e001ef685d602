/*
 * Keeps a scene object in the guide manager's list while it is enabled, trying to register from
 * both Start and OnEnable, as the manager is not known before Start.
 */
#include "popups/guide/UIGuideItem.h"

#include "engine/core/FieldList.h"
#include "popups/guide/UIGuideManager.h"
#include "services/App.h"

namespace Tovarin::Qor::UI {
namespace {

const Registration<UIGuideItem> UIGuideItemRegistration;

}  // namespace

void UIGuideItem::ListFields(FieldList& fields) {
    BaseMono::ListFields(fields);
    fields.Add("key", key).Add("priority", priority).Add("appendObjectNameToKey", appendObjectNameToKey);
    fields.Add("bindSubKeys", bindSubKeys);
}

void UIGuideItem::Register() {
    const Ref<UIGuideManager> manager = _manager.lock();
    // An OnEnable that comes before Start finds no manager and does nothing.
    if (_registered || !manager) return;
    manager->AddGuideItem(Share(this));
    _registered = true;
}

void UIGuideItem::Start() {
    BaseMono::Start();
    if (!App::managersInited) return;
    _manager = UIGuideManager::Instance();
    Register();
}

void UIGuideItem::OnEnable() {
    Register();
}

void UIGuideItem::OnDisable() {
    if (const Ref<UIGuideManager> manager = _manager.lock()) manager->RemoveGuideItem(Share(this));
    // If the flag stayed set, the next OnEnable would not register the item again.
    _registered = false;
}

}  // namespace Tovarin::Qor::UI
