#pragma once

#include <optional>

#include "services/ScriptHost.h"
#include "ui/ViewMediator.h"

namespace Tovarin::Qor::UI {

/// The mediator of every script panel. The panel's Lua module, named as the last segment of its path, may have
/// `RequireList`, `Start`, `OnDisable`, `OnDestroy`, `ListNotifications` and `HandleNotification`.
class LuaMediator : public ViewMediator {
public:
    static constexpr auto& Name = ScriptHost::PanelMediator;
    static constexpr int Layer = ViewLayer::UIBase;

    LuaMediator(const std::string& mediatorName, std::string viewComponentAsset, int layer = Layer)
        : ViewMediator(mediatorName.empty() ? Name : mediatorName, std::move(viewComponentAsset), layer) {}
    LuaMediator(const std::string& mediatorName, Ref<SceneObject> viewComponent, int layer = Layer)
        : ViewMediator(mediatorName.empty() ? Name : mediatorName, std::move(viewComponent), layer) {}

    std::string GetModuleName() const;

    /// The scene that the panel's `RequireList` names. Such a panel sends "OnStageEnable" and "OnStageDisable".
    const std::optional<std::string>& GetPreloadScene() const { return _preloadScene; }

    /// Runs that script afresh, and makes it the module of a new panel on an object that exists already. Gives that
    /// panel's path at once.
    std::string BindMediator(const std::string& scriptPath, const Ref<SceneObject>& viewGo);

    std::vector<std::string> ListNotifications() override;
    void HandleNotification(const Ref<INotification>& notification) override;

    /// Asked once for each module.
    Ref<List<Ref<ResourceItem>>> RequireList() override;
    void SetState(ViewState newState) override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

protected:
    void LoadAssets() override;

private:
    void LoadScene();
    std::optional<std::vector<Value>> CallModule(const char* function, bool needReturn,
                                                 const std::vector<Value>& args) const;

    Ref<List<Ref<ResourceItem>>> _preloadList;
    std::optional<std::string> _preloadScene;
};

}  // namespace Tovarin::Qor::UI
