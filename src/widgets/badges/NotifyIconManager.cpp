/*
 * Runs the cycle between registered flags, dirty marks and the scripts. `AddNotify` and `Check`
 * mark a flag and start the repeating `OnUpdate` unless it is already running. `OnUpdate` takes
 * the marks off as it fills its batches, and stops itself when no batch was cut short. Marks and
 * registrations are kept apart, so a marked flag is sent only if it is also listed under a
 * function.
 */
#include "widgets/badges/NotifyIconManager.h"

#include <algorithm>

#include "framework/log/DebugEx.h"
#include "framework/pools/ListPool.h"
#include "services/ScriptHost.h"
#include "widgets/badges/NotifyIcon.h"
#include "widgets/badges/UIFuncItem.h"

namespace Tovarin::Qor::UI {
namespace {

const Registration<NotifyIconManager> NotifyIconManagerRegistration;

/// Null for an entry that takes no part in badges.
const UIFuncItem* Taking(const Ref<UIFuncItem>& funcItem) {
    return funcItem && funcItem->notifyIconEnabled && !UIFuncItem::KeyOf(funcItem->flag).empty() ? funcItem.get()
                                                                                                 : nullptr;
}

}  // namespace

void NotifyIconManager::AddNotify(const Ref<UIFuncItem>& funcItem) {
    if (!Taking(funcItem)) return;
    funcItem->flag = UIFuncItem::KeyOf(funcItem->flag);
    std::vector<std::string>& flags = GetFuncList(funcItem->callLuaOnNotify);
    // Entries that share a flag and a function share one place in the list, so the scripts are
    // asked once for all of them.
    if (std::ranges::find(flags, funcItem->flag) == flags.end()) flags.push_back(funcItem->flag);
    Check(funcItem->flag);
}

void NotifyIconManager::RemoveNotify(const Ref<UIFuncItem>& funcItem) {
    if (!Taking(funcItem)) return;
    funcItem->flag = UIFuncItem::KeyOf(funcItem->flag);
    std::vector<std::string>& flags = GetFuncList(funcItem->callLuaOnNotify);
    const auto found = std::ranges::find(flags, funcItem->flag);
    if (found == flags.end()) return;
    flags.erase(found);
    // This destroys the vector that `flags` refers to, so `flags` must not be used after it.
    if (flags.empty()) RemoveFuncList(funcItem->callLuaOnNotify);
    if (_notifyFuncList.empty()) StopCheck();
}

void NotifyIconManager::Check(const std::string& funcFlag) {
    const std::string key = UIFuncItem::KeyOf(funcFlag);
    if (!UIFuncItem::IsActived(key)) return;
    SetDirtyFunc(key);
    // While polling runs, the mark alone is enough, since a later `OnUpdate` looks for it.
    if (!_isUpdating) StartUpdate();
}

void NotifyIconManager::CheckAll() {
    // `Check` then leaves out the keys whose active count is 0.
    for (const std::string& flag : UIFuncItem::GetAllActivedFlags()) Check(flag);
}

void NotifyIconManager::ShowNotifyIcon(const std::string& funcFlag, const std::string& number, bool showNumber) {
    if (funcFlag.empty()) return;
    // A copy: the list of an unknown flag lives only as long as the call that made it, and showing a badge may add or
    // remove entries.
    const std::vector<Ref<UIFuncItem>> items = *UIFuncItem::GetList(funcFlag);
    for (const Ref<UIFuncItem>& item : items) {
        if (!Alive(item) || !item->notifyIconEnabled) continue;
        const Ref<SceneObject> target =
            Alive(item->notifyIconTarget) ? item->notifyIconTarget : Share(&item->GetSceneObject());
        NotifyIcon::Show(target, number, showNumber);
    }
}

void NotifyIconManager::StopCheck() {
    if (!_isUpdating) return;
    _isUpdating = false;
    CancelCall({this, &NotifyIconManager::OnUpdate});
}

std::vector<std::string>& NotifyIconManager::GetFuncList(const std::string& luaFuncName) {
    const auto found = std::ranges::find(_notifyFuncList, luaFuncName, &FuncFlags::first);
    if (found != _notifyFuncList.end()) return found->second;
    // The reference holds only until `_notifyFuncList` next grows or loses an entry.
    return _notifyFuncList.emplace_back(luaFuncName, std::vector<std::string>()).second;
}

void NotifyIconManager::RemoveFuncList(const std::string& luaFuncName) {
    std::erase_if(_notifyFuncList, [&](const FuncFlags& entry) { return entry.first == luaFuncName; });
}

bool NotifyIconManager::GetDirtyFunc(const std::string& funcFlag, bool remove) {
    const auto found = _dirtyFuncFlags.find(UIFuncItem::KeyOf(funcFlag));
    if (found == _dirtyFuncFlags.end()) return false;
    if (remove) _dirtyFuncFlags.erase(found);
    return true;
}

void NotifyIconManager::StartUpdate() {
    // Cancels a running poll first, so that two repeating calls never overlap.
    StopCheck();
    _isUpdating = true;
    CallEvery(0, checkInterval, {this, &NotifyIconManager::OnUpdate});
}

void NotifyIconManager::OnUpdate() {
    const Ref<ScriptHost> host = ScriptHost::Find();
    // Without a script host the marks stay and polling goes on, so the flags are sent once a host
    // is found.
    if (!host) return;

    bool isPending = false;
    // The scripts may register and unregister flags while they are asked.
    for (const auto& [luaFuncName, flags] : std::vector(_notifyFuncList)) {
        const Ref<List<std::string>> batch = ListPool<std::string>::Instance()->Create();
        for (std::size_t i = 0; i < flags.size(); ++i) {
            if (GetDirtyFunc(flags[i])) batch->push_back(flags[i]);
            // With 25 dirty flags and a limit of 10, three polls send 10, 10 and 5. The last test
            // keeps a batch that fills up exactly at the end of the list from asking for another
            // poll. The flags that remain are not tested for marks, so a further poll may find
            // nothing to send.
            if (checkCount > 0 && std::cmp_greater_equal(batch->size(), checkCount) && i + 1 < flags.size()) {
                isPending = true;
                break;
            }
        }
        if (!batch->empty())
            DebugEx::Guard([&, &function = luaFuncName] { host->CallFunction({}, function, false, {batch}); });
        ListPool<std::string>::Instance()->Store(batch);
    }
    // One function with flags left over keeps the poll running for all of them.
    if (!isPending) StopCheck();
}

}  // namespace Tovarin::Qor::UI
