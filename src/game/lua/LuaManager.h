#pragma once

#include <set>
#include <string>

#include "framework/data/IData.h"
#include "framework/singletons/Manager.h"
#include "game/lua/PanelPreloader.h"
#include "game/lua/PanelQueue.h"
#include "services/ScriptHost.h"

struct lua_State;

namespace Engine {
class LuaState;
class ScriptFileLoader;
class ScriptLooper;
}  // namespace Engine

namespace Tovarin::Qor {

/// The host of the game's scripts: it owns the one Lua state, runs the script files and calls into them.
///
/// A script goes by its path in the script bundle, such as "Lua/Main.lua", in any case.
class LuaManager : public ManagerMono<LuaManager>, public virtual ScriptHost {
public:
    /// Binds the client's classes into a new state, and then calls back.
    using Binder = Routine (*)(Ref<Engine::LuaState> state, Action callback);

    static constexpr char LuaPath[] = "Lua/";
    static inline std::string mainLuaFile = std::string(LuaPath) + "Main.lua";

    /// To be given before the first `Initialize`.
    static void SetBinder(Binder binder) { _binder = binder; }

    /// Runs every script of the bundle, those that `RequireList` names, and `Main`; then calls back. Called again, it
    /// does the same in the same state.
    void Initialize(const Action& callbackOnInited = {});

    /// From when the scripts begin to run.
    bool IsInited() const { return _isInited; }
    static Ref<Engine::LuaState> GetMainState() { return Instance()->_lua; }
    const Ref<Engine::ScriptLooper>& GetLooper() const { return _loop; }

    std::optional<Values> CallFunction(const std::string& moduleName, const std::string& funcName, bool needReturn,
                                       const Values& args = {}) override;
    bool HasFunction(const std::string& moduleName, const std::string& funcName) const;
    Value RunCode(const std::string& code, const std::string& chunkName = ClientChunkName) override;

    /// Evaluates a Lua expression in which "#{name}" is that field of the record, or 0.
    float CountFormula(const std::string& strFormula, const Ref<IData>& data = {});

    /// Runs a script of a loaded bundle, unless it has run. One that is not there does nothing.
    void Require(const std::string& fileName, bool forceReload = false);
    bool IsRequired(std::string_view fileName) const;

    /// Loads the scripts' bundles first.
    void LoadList(const std::vector<std::string>& files, const Action& callback = {});

    /// Scripts may call it; nothing is reloaded.
    void ReloadRequireFiles() {}

    /// A panel's Lua module: the last segment of its path.
    static std::string GetModuleName(std::string_view mediatorName);

    /// Lets the scripts load the remote debugger, and sets their `DebugServerIp`.
    void OpenZbsDebugger(const std::string& ip = LocalMachineName());

    /// This machine's host name, where the debugger runs unless the scripts say otherwise.
    static std::string LocalMachineName();

    /// The openers of "socket.core" and "mime.core", which the debugger's scripts require: each leaves its module on
    /// the stack and gives the number of results.
    static int LuaOpen_Socket_Core(lua_State* state);
    static int LuaOpen_Mime_Core(lua_State* state);

    PanelQueue& GetPanels() const { return *_panels; }
    PanelPreloader& GetPreloader() const { return *_preloader; }

    void OpenPanel(const std::string& panel, bool monopoly = false, const Action& callback = {},
                   const std::string& parentPanel = {}) override;
    void OpenSubPanel(const std::string& panel, const std::string& parent = {}, const Action& callback = {}) override;
    void ClosePanel(const std::string& panel, bool destroy = true, bool closeTooltip = true,
                    const Action& callback = {}) override;
    void BackPanel(const Action& callback = {}, bool closeAll = false) override;

protected:
    // The steps of `Initialize`, for a subclass to replace.
    virtual Engine::ScriptFileLoader& InitLoader();
    virtual void OpenLibs();
    virtual void Bind();
    virtual void BindCompleted();
    virtual void LoadLuaFiles();
    virtual void StartMain();
    virtual void LoadRequireList();
    virtual void CallMain();

    void OnCreate() override;
    void Release() override;

private:
    /// Throws while there is none, and while the binder has it.
    Engine::LuaState& GetState() const;
    void OpenLuaSocket();
    void OnLoadFinished();

    static inline Binder _binder = nullptr;

    Ref<Engine::LuaState> _lua;
    Ref<Engine::ScriptLooper> _loop;
    Ref<PanelQueue> _panels = Make<PanelQueue>(*this);
    Ref<PanelPreloader> _preloader = Make<PanelPreloader>(*this);
    std::set<std::string> _requiredFiles;
    Action _callbackOnInited;
    bool _isBound = false;
    bool _isInited = false;
};

}  // namespace Tovarin::Qor
