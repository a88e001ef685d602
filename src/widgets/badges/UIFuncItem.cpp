/*
 * Keeps one registry of entries and active counts by key, and ties each entry's enabled time to
 * it. `OnEnable` calls the script, registers the entry and then passes it to the badge manager;
 * `OnDisable` gives the mask back and takes the entry out of both. `Start` looks up the script
 * host and the manager, then runs `OnEnable` itself. `SetActive` touches the count and the look of
 * the entry but not its registration, so a hidden entry can still be found by its flag.
 */
#include "widgets/badges/UIFuncItem.h"

#include <algorithm>

#include "engine/animation/controllers/AnimationController.h"
#include "engine/core/FieldList.h"
#include "engine/text/Strings.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/layout/LayoutElement.h"
#include "framework/log/DebugEx.h"
#include "services/App.h"
#include "services/ScriptHost.h"
#include "widgets/badges/NotifyIconManager.h"
#include "widgets/buttons/ButtonEx.h"

namespace Tovarin::Qor::UI {
namespace {

const Registration<UIFuncItem> UIFuncItemRegistration;

constexpr char MaskName[] = "FuncItemMask";

}  // namespace

std::string UIFuncItem::KeyOf(std::string_view flag) {
    return std::string(Engine::Trim(Engine::ToLower(flag)));
}

void UIFuncItem::AddItem(const Ref<UIFuncItem>& item) {
    if (!item || item->flag.empty()) return;
    const std::string key = KeyOf(item->flag);
    Ref<Items>& items = GetRegistry().funcItems[key];
    if (!items) items = Make<Items>();
    // Returning here also keeps a repeated registration from raising the count a second time.
    if (std::ranges::find(*items, item) != items->end()) return;
    items->push_back(item);
    AddToCount(key, 1);
}

void UIFuncItem::RemoveItem(const Ref<UIFuncItem>& item) {
    if (!item || item->flag.empty()) return;
    const std::string key = KeyOf(item->flag);
    Registry& registry = GetRegistry();
    const auto found = registry.funcItems.find(key);
    if (found == registry.funcItems.end()) return;

    // Only an item that was there counts, so that a second removal cannot take another entry's share.
    Items& items = *found->second;
    const auto place = std::ranges::find(items, item);
    if (place == items.end()) return;
    items.erase(place);
    if (!items.empty()) return AddToCount(key, -1);
    registry.funcItems.erase(found);
    // Set to 0 outright rather than lowered by 1, so that nothing left over from `SetActive` calls
    // carries into the next registration of the key.
    registry.countActivedFuncItems[key] = 0;
}

Ref<UIFuncItem::Items> UIFuncItem::GetList(const std::string& flag) {
    const Registry& registry = GetRegistry();
    const auto found = registry.funcItems.find(KeyOf(flag));
    // The new list is not stored in the registry, so adding to it registers nothing.
    return found != registry.funcItems.end() ? found->second : Make<Items>();
}

Ref<UIFuncItem> UIFuncItem::GetItem(const std::string& flag) {
    const Ref<Items> items = GetList(flag);
    return items->empty() ? nullptr : items->front();
}

bool UIFuncItem::IsActived(const std::string& flag) {
    return !GetList(flag)->empty() && CountActived(flag) > 0;
}

std::vector<std::string> UIFuncItem::GetAllActivedFlags() {
    std::vector<std::string> keys;
    for (const auto& [key, items] : GetRegistry().funcItems) keys.push_back(key);
    return keys;
}

int UIFuncItem::CountActived(const std::string& flag) {
    const Registry& registry = GetRegistry();
    const auto found = registry.countActivedFuncItems.find(KeyOf(flag));
    return found != registry.countActivedFuncItems.end() ? found->second : 0;
}

void UIFuncItem::AddToCount(const std::string& key, int change) {
    int& count = GetRegistry().countActivedFuncItems[key];
    count = std::max(count + change, 0);
}

void UIFuncItem::SetActive(bool show, bool force) {
    if (!force && _force) return;
    // An unforced call gets this far only while `_force` is false, so this line can set the mark
    // but never clear it.
    _force = force;
    // Only a change of state moves the count; showing an entry twice adds 1, not 2.
    if (show != _isActived) AddToCount(KeyOf(flag), show ? 1 : -1);
    _isActived = show;
    if (Alive(_animator)) _animator->SetEnabled(show);
    if (Alive(_canvasGroup)) {
        _canvasGroup->SetAlpha(show ? 1.0f : 0.0f);
        _canvasGroup->SetBlocksRayCasts(show);
    }
    // A hidden entry stays an active object, so it has to be left out of the layout explicitly or
    // it would keep its space there.
    if (Alive(_layoutElement)) _layoutElement->SetIgnoresLayout(!show);
}

void UIFuncItem::ShowMask() {
    if (!Alive(maskGameObject)) return;
    if (!Alive(mask)) {
        // `ShowMask` may be called before `Start` has fetched the pool.
        if (!_gameObjectPool) _gameObjectPool = GameObjectPool::Instance();
        _poolItem = _gameObjectPool->Create(maskGameObject->GetName(), maskGameObject);
        mask = _poolItem->GetGameObject();
        mask->SetParent(&GetSceneObject());
        mask->SetName(MaskName);
        Transform& place = mask->GetTransform();
        place.SetLocalScale(GetTransform().GetLocalScale());
        place.SetLocalPosition({});
        const Engine::UiRect* own = Engine::UiRect::Of(&GetSceneObject());
        // The mask takes the entry's size as it is now; a mask that is shown again later is not
        // measured anew.
        if (Engine::UiRect* rect = Engine::UiRect::Of(mask.get()); rect && own) rect->SetSize(own->GetSize());
        _maskButton = mask->GetComponent<ButtonEx>();
    }
    mask->SetActive(true);
}

void UIFuncItem::HideMask() {
    // The instance is kept for the next `ShowMask` and goes back to the pool only in `ReturnMask`.
    if (Alive(maskGameObject) && Alive(mask)) mask->SetActive(false);
}

void UIFuncItem::ListFields(FieldList& fields) {
    BaseMono::ListFields(fields);
    fields.Add("flag", flag).Add("hideIfNotOpen", hideIfNotOpen).Add("maskGameObject", maskGameObject);
    fields.Add("callLuaOnEnable", callLuaOnEnable).Add("notifyIconEnabled", notifyIconEnabled);
    fields.Add("hideIfNotNotified", hideIfNotNotified).Add("notifyIconTarget", notifyIconTarget);
    fields.Add("callLuaOnNotify", callLuaOnNotify);
}

void UIFuncItem::OnCreate() {
    // Without this option the three references stay null, and `SetActive` changes only the state
    // and the count.
    if (!hideIfNotOpen) return;
    SceneObject& object = GetSceneObject();
    _canvasGroup = object.GetOrAddComponent<Engine::CanvasGroup>();
    _layoutElement = object.GetOrAddComponent<Engine::LayoutElement>();
    _animator = object.GetComponent<Engine::AnimationController>();
}

void UIFuncItem::Start() {
    BaseMono::Start();
    _gameObjectPool = GameObjectPool::Instance();
    if (!App::managersInited) return;
    _luaManager = ScriptHost::Find();
    _notifyIconManager = NotifyIconManager::Instance();
    // An `OnEnable` that ran before this point had neither host nor manager and could only
    // register the entry. This run makes the calls it left out, and `AddItem` ignores the repeat.
    OnEnable();
}

void UIFuncItem::OnEnable() {
    const Ref<UIFuncItem> self = Share(this);
    if (_luaManager && !callLuaOnEnable.empty())
        DebugEx::Guard([&] { _luaManager->CallFunction({}, callLuaOnEnable, false, {self}); });
    AddItem(self);
    // Has to follow `AddItem`: `AddNotify` ends in a `Check`, which ignores a flag that has no
    // registered entry.
    if (notifyIconEnabled && _notifyIconManager) _notifyIconManager->AddNotify(self);
}

void UIFuncItem::OnDisable() {
    ReturnMask();
    const Ref<UIFuncItem> self = Share(this);
    // The entry is looked up under the key of its present flag, so the flag must keep the same key
    // while the entry is registered.
    RemoveItem(self);
    // The manager may have been destroyed before this entry, so a test for null alone would not
    // do.
    if (notifyIconEnabled && Alive(_notifyIconManager)) _notifyIconManager->RemoveNotify(self);
}

void UIFuncItem::OnDestroy() {
    BaseMono::OnDestroy();
    mask = nullptr;
    _maskButton = nullptr;
    _luaManager = nullptr;
    _notifyIconManager = nullptr;
}

void UIFuncItem::ReturnMask() {
    // Does nothing when the entry has taken no mask from the pool, or has already given it back.
    if (!_poolItem) return;
    if (_gameObjectPool) _gameObjectPool->Store(_poolItem);
    _poolItem = nullptr;
    mask = nullptr;
    _maskButton = nullptr;
}

}  // namespace Tovarin::Qor::UI
