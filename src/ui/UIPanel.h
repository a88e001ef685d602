#pragma once

#include "ui/ViewComponent.h"

namespace Tovarin::Qor {
class ScriptHost;
}

namespace Halvane {

/// The view of a script panel's template. Its controls call these by name to reach the panel's script, or to close,
/// hide or leave the panel. Until some panel has started, there is no Lua host to reach and they do nothing.
class UIPanel : public ViewComponent {
public:
    void SetMediator(const Ref<IViewMediator>& viewMediator) override;

    /// A name without a dot is a function of the panel's module.
    void CallLuaFunction(const std::string& funcName);

    /// The panel's path names the chunk.
    void RunLuaCode(const std::string& code);

    void ClosePanel();
    void HidePanel();
    void BackPanel();

    void ListMethods(MethodList& methods) override;

protected:
    void Start() override;

private:
    /// Shared by every panel; the host goes with its own end.
    static inline Weak<Tovarin::Qor::ScriptHost> _luaManager;

    std::string _moduleName;
    std::string _panelName;
};

}  // namespace Halvane
