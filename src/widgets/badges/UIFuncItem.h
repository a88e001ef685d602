#pragma once

#include <map>
#include <string>
#include <vector>

#include "framework/events/BaseMono.h"
#include "framework/pools/GameObjectPool.h"

namespace Engine {
class AnimationController;
class CanvasGroup;
class LayoutElement;
}  // namespace Engine

namespace Tovarin::Qor {
class ScriptHost;
}

namespace Tovarin::Qor::UI {

class ButtonEx;
class NotifyIconManager;

/// Marks a UI element as the entry of a feature, named by its flag. While enabled it is registered under the flag's
/// key, which is the flag lower-cased and trimmed, and tells the scripts and the badge manager of itself. Scripts show
/// and hide it without deactivating it, and each key keeps a count of its active entries, which never goes below 0.
class UIFuncItem : public BaseMono {
public:
    using Items = List<Ref<UIFuncItem>>;

    static std::string KeyOf(std::string_view flag);

    /// Ignores an item without a flag. Registering an item again changes nothing.
    static void AddItem(const Ref<UIFuncItem>& item);
    static void RemoveItem(const Ref<UIFuncItem>& item);

    /// The registered entries, or a new empty list.
    static Ref<Items> GetList(const std::string& flag);

    /// Null when there is none.
    static Ref<UIFuncItem> GetItem(const std::string& flag);
    static bool IsActived(const std::string& flag);

    /// The key of every flag with a registered entry, whatever its count.
    static std::vector<std::string> GetAllActivedFlags();

    /// The count of active entries of a key.
    static int CountActived(const std::string& flag);

    /// Once forced, the entry hears only forced calls.
    void SetActive(bool show, bool force = false);
    void ShowMask();
    void HideMask();

    /// Whether the entry is shown, as `SetActive` last said.
    bool GetIsActived() const { return _isActived; }
    const Ref<ButtonEx>& GetMaskButton() const { return _maskButton; }

    void ListFields(FieldList& fields) override;

    std::string flag;

    /// Prepares hiding without deactivation: a canvas group and a layout element are added where missing.
    bool hideIfNotOpen = true;

    /// The template of the mask put over the entry.
    Ref<SceneObject> maskGameObject;

    /// Called with the entry each time it is enabled, before it is registered.
    std::string callLuaOnEnable = "FuncModel.OnFuncItemEnabled";
    bool notifyIconEnabled = true;

    /// For the scripts; the client does not read it.
    bool hideIfNotNotified = false;

    /// Where the badge goes; null means the entry itself.
    Ref<SceneObject> notifyIconTarget;

    /// Asked about the flag by the badge manager.
    std::string callLuaOnNotify = "FuncModel.OnFuncItemNotify";

    /// The mask instance, while the entry holds one.
    Ref<SceneObject> mask;

protected:
    void OnCreate() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    struct Registry {
        std::map<std::string, Ref<Items>> funcItems;
        std::map<std::string, int> countActivedFuncItems;
    };

    static Registry& GetRegistry() { return Lasting<Registry>(); }
    static void AddToCount(const std::string& key, int change);

    void ReturnMask();

    bool _isActived = false;
    Ref<ButtonEx> _maskButton;
    Ref<ScriptHost> _luaManager;
    Ref<NotifyIconManager> _notifyIconManager;
    Ref<GameObjectPool> _gameObjectPool;
    Ref<GameObjectPoolItem> _poolItem;
    Ref<Engine::CanvasGroup> _canvasGroup;
    Ref<Engine::LayoutElement> _layoutElement;
    Ref<Engine::AnimationController> _animator;
    bool _force = false;
};

}  // namespace Tovarin::Qor::UI
