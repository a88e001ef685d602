#include "bindings/Unit.h"
#include "bindings/halvane/GenericBases.h"
#include "engine/script/ScriptLooper.h"
#include "game/lua/LuaManager.h"
#include "game/lua/LuaMediator.h"

namespace Bindings {

using namespace Tovarin::Qor;
using UI::LuaMediator;

BRASCA_UNIT(Tovarin_Qor_LuaManagerWrap) {
    using Text = const std::string&;
    using Callback = const Action&;
    lua.Class<LuaManager, ManagerMono<LuaManager>>("LuaManager")
        .Method("ReloadRequireFiles", &LuaManager::ReloadRequireFiles)
        .Method("LoadList", &LuaManager::LoadList, Names("files", "callback"), Defaults(nullptr))
        .Method("Require", &LuaManager::Require, Names("fileName", "forceReload"), Defaults(false))
        .Method("IsRequired", &LuaManager::IsRequired, Names("fileName"))
        .Method("HasFunction", &LuaManager::HasFunction, Names("moduleName", "funcName"))
        .Method(
            "CallFunction",
            [](LuaManager& self, Text moduleName, Text funcName, bool needReturn, const Variadic<Value>& args) {
                return self.CallFunction(moduleName, funcName, needReturn, args);
            },
            Names("moduleName", "funcName", "needReturn", "args"))
        .Method(
            "RunCode", [](LuaManager& self, Text code, Text chunkName) { self.RunCode(code, chunkName); },
            Names("code", "chunkName"), Defaults(LuaManager::ClientChunkName))
        .Method(
            "GetParent", [](LuaManager& self, Text panel) { return self.GetPanels().GetParent(panel); }, Names("panel"))
        .Method(
            "OpenPanel",
            [](LuaManager& self, Text panel, bool monopoly, Callback callback, Text parentPanel,
               bool /*closeBrothers*/) { self.OpenPanel(panel, monopoly, callback, parentPanel); },
            Names("panel", "monopoly", "callback", "parentPanel", "closeBrothers"),
            Defaults(false, nullptr, nullptr, true))
        .Method(
            "OpenPanelToggle",
            [](LuaManager& self, Text panel, Text toggleName, bool monopoly, Callback callback) {
                self.GetPanels().OpenPanelToggle(panel, toggleName, monopoly, callback);
            },
            Names("panel", "toggleName", "monopoly", "callback"), Defaults(false, nullptr))
        .Method(
            "OpenSubPanel",
            [](LuaManager& self, Text panel, Text parent, Callback callback) {
                self.GetPanels().OpenSubPanel(panel, parent, callback);
            },
            Names("panel", "parent", "callback"), Defaults(nullptr, nullptr))
        .Method("ClosePanel", &LuaManager::ClosePanel, Names("panel", "destroy", "closeTooltip", "callback"),
                Defaults(true, true, nullptr))
        .Method("GetLastPanel", [](LuaManager& self) { return self.GetPanels().GetLastPanel(); })
        .Method(
            "GetLastParentPanel",
            [](LuaManager& self, int offset) { return self.GetPanels().GetLastParentPanel(offset); }, Names("offset"),
            Defaults(0))
        .Method(
            "BackPanel",
            [](LuaManager& self, Callback callback, bool closeAll) { self.GetPanels().BackPanel(callback, closeAll); },
            Names("callback", "closeAll"), Defaults(nullptr, false))
        .Method("CountFormula", &LuaManager::CountFormula, Names("strFormula", "data"), Defaults(nullptr))
        .Function("GetModuleName", &LuaManager::GetModuleName, Names("mediatorName"))
        .Method("OpenZbsDebugger", &LuaManager::OpenZbsDebugger, Names("ip"), Defaults(LuaManager::LocalMachineName()))
        .Method("Initialize", &LuaManager::Initialize, Names("callbackOnInited"), Defaults(nullptr))
        .Function("GetMainState", &LuaManager::GetMainState)
        .Method("GetLooper", &LuaManager::GetLooper)
        .Method("ClearGameObjectPool", [](LuaManager& self) { self.GetPreloader().ClearGameObjectPool(); })
        .Method(
            "PreloadPanels", [](LuaManager& self, Callback callback) { self.GetPreloader().PreloadPanels(callback); },
            Names("callback"))
        .Constant("LuaPath", LuaManager::LuaPath)
        .StaticField("inOpenFlagLifeTime", &PanelQueue::inOpenFlagLifeTime)
        .Property(
            "openPanelInterval", [](LuaManager& self) { return self.GetPanels().openPanelInterval; },
            [](LuaManager& self, float seconds) { self.GetPanels().openPanelInterval = seconds; })
        .Property("isInited", &LuaManager::IsInited);
}

BRASCA_UNIT(Halvane_ManagerMono_Tovarin_Qor_LuaManagerWrap) {
    BindManagerMono<LuaManager>(lua);
}

BRASCA_UNIT(Halvane_SingletonMono_Tovarin_Qor_LuaManagerWrap) {
    BindSingletonMono<LuaManager>(lua);
}

// The members that it overrides are the base's to bind, and reach the overrides.
BRASCA_UNIT(Tovarin_Qor_UI_LuaMediatorWrap) {
    using View = Ref<SceneObject>;
    using std::string;
    // The overrides are bound again here, so that scripts and their errors name the Lua mediator's own.
    lua.Class<LuaMediator, ViewMediator>("LuaMediator")
        .Method(
            "SetState", [](LuaMediator& self, ViewState newState) { self.SetState(newState); }, Names("newState"))
        .Method("Start", [](LuaMediator& self) { self.Start(); })
        .Method("OnDestroy", [](LuaMediator& self) { self.OnDestroy(); })
        .Method("OnEnable", [](LuaMediator& self) { self.OnEnable(); })
        .Method("OnDisable", [](LuaMediator& self) { self.OnDisable(); })
        .Method("RequireList", [](LuaMediator& self) { return self.RequireList(); })
        .Method("ListNotifications", [](LuaMediator& self) { return self.ListNotifications(); })
        .Method(
            "HandleNotification",
            [](LuaMediator& self, const Ref<INotification>& notification) { self.HandleNotification(notification); },
            Names("notification"))
        .Method("BindMediator", &LuaMediator::BindMediator, Names("scriptPath", "viewGo"))
        .Constructor(New<string, View>(), Names("mediatorName", "viewComponent"))
        .Constructor(New<string, string>(), Names("mediatorName", "viewComponentAsset"))
        .Constructor(New<string, string, int>(), Names("mediatorName", "viewComponentAsset", "layer"))
        .Constructor(New<string, View, int>(), Names("mediatorName", "viewComponent", "layer"))
        .Constant("Name", LuaMediator::Name)
        .Constant("Layer", LuaMediator::Layer)
        .Property("preloadScene", &LuaMediator::GetPreloadScene);
}

}  // namespace Bindings
