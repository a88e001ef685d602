#pragma once

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "framework/singletons/SingletonMono.h"

namespace Tovarin::Qor::UI {

class UIFuncItem;

/// Asks the scripts which feature entries deserve a red-dot badge, and shows the badges they answer with.
///
/// Entries register their flags under the Lua function that is to be asked about them. A flag that is checked is
/// marked dirty; a poll, at once and then every `checkInterval` while flags are left over, hands the dirty flags of
/// each function to it in batches of at most `checkCount`, as a pooled list of texts that is valid only during the
/// call. The scripts answer through `ShowNotifyIcon`. Flags are taken in lower case, trimmed.
class NotifyIconManager : public SingletonMono<NotifyIconManager> {
public:
    /// Seconds; read when polling starts.
    static inline float checkInterval = 0.3f;

    /// The most flags in one call; 0 or less is no limit.
    static inline int checkCount = 10;

    /// Ignores a missing entry, one without a flag and one whose badges are off. Writes the flag's key back to it.
    void AddNotify(const Ref<UIFuncItem>& funcItem);

    /// The flag's dirty mark stays. Unregistering the last flag stops polling.
    void RemoveNotify(const Ref<UIFuncItem>& funcItem);

    /// Marks the flag dirty and polls, when it has an active entry.
    void Check(const std::string& funcFlag);

    /// Every flag with a registered entry, active or not.
    void CheckAll();

    /// The scripts' answer: a badge on every entry of the flag whose badges are on, or none for a number of 0 or less.
    void ShowNotifyIcon(const std::string& funcFlag, const std::string& number, bool showNumber);
    void StopCheck();

    bool IsUpdating() const { return _isUpdating; }

protected:
    void OnDisable() override { StopCheck(); }

private:
    using FuncFlags = std::pair<std::string, std::vector<std::string>>;

    std::vector<std::string>& GetFuncList(const std::string& luaFuncName);
    void RemoveFuncList(const std::string& luaFuncName);
    void SetDirtyFunc(const std::string& funcFlag) { _dirtyFuncFlags.insert(funcFlag); }
    bool GetDirtyFunc(const std::string& funcFlag, bool remove = true);
    void StartUpdate();
    void OnUpdate();

    /// By Lua function, in the order of registration.
    std::vector<FuncFlags> _notifyFuncList;
    std::set<std::string> _dirtyFuncFlags;
    bool _isUpdating = false;
};

}  // namespace Tovarin::Qor::UI
