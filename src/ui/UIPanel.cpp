/*
 * Forwards what a view's controls ask for to the one script host that all panels share. Calls need
 * the names that SetMediator stores and the host that Start looks up; the host is held weakly and
 * locked for the length of each call.
 */
#include "ui/UIPanel.h"

#include "engine/scene/MethodList.h"
#include "services/ScriptHost.h"

namespace Halvane {
namespace {

using Tovarin::Qor::ScriptHost;

const Registration<UIPanel> UIPanelRegistration;

}  // namespace

void UIPanel::SetMediator(const Ref<IViewMediator>& viewMediator) {
    ViewComponent::SetMediator(viewMediator);
    // Without a mediator the old names stay.
    if (!viewMediator) return;
    _panelName = viewMediator->GetViewObjectAsset();
    const std::string& name = viewMediator->GetMediatorName();
    // Without a slash, rfind gives npos and adding 1 wraps to 0, so the whole name is kept;
    // "ui/Shop" gives "Shop".
    _moduleName = name.substr(name.rfind('/') + 1);
}

void UIPanel::CallLuaFunction(const std::string& funcName) {
    const Ref<ScriptHost> host = _luaManager.lock();
    if (!host) return;
    // With the module "Shop", "OnBuy" becomes "Shop.OnBuy", while "Bag.Open" goes as it is.
    const bool isOwn = funcName.find('.') == std::string::npos && !_moduleName.empty();
    host->CallFunction({}, isOwn ? fmt::format("{}.{}", _moduleName, funcName) : funcName, false);
}

void UIPanel::RunLuaCode(const std::string& code) {
    if (const Ref<ScriptHost> host = _luaManager.lock()) host->RunCode(code, _panelName);
}

void UIPanel::ClosePanel() {
    if (const Ref<ScriptHost> host = _luaManager.lock()) host->ClosePanel(_panelName, true, true);
}

void UIPanel::HidePanel() {
    if (const Ref<ScriptHost> host = _luaManager.lock()) host->ClosePanel(_panelName, false, true);
}

void UIPanel::BackPanel() {
    if (const Ref<ScriptHost> host = _luaManager.lock()) host->BackPanel({}, false);
}

void UIPanel::ListMethods(MethodList& methods) {
    ViewComponent::ListMethods(methods);
    methods.Add("CallLuaFunction", this, &UIPanel::CallLuaFunction)
        .Add("RunLuaCode", this, &UIPanel::RunLuaCode)
        .Add("ClosePanel", this, &UIPanel::ClosePanel)
        .Add("HidePanel", this, &UIPanel::HidePanel)
        .Add("BackPanel", this, &UIPanel::BackPanel);
}

void UIPanel::Start() {
    ViewComponent::Start();
    _luaManager = ScriptHost::Find();
}

}  // namespace Halvane
