#pragma once

#include <optional>
#include <string>
#include <vector>

#include "framework/Prelude.h"

namespace Tovarin::Qor {

/// What the client's lower layers need of the Lua host.
class ScriptHost {
public:
    using Values = std::vector<Value>;

    /// The mediator of every script panel, named with "@" and the panel's path.
    static constexpr char PanelMediator[] = "LuaMediator";

    /// The chunk name of all text that the client runs outside a script file.
    static constexpr char ClientChunkName[] = "client";

    virtual ~ScriptHost() = default;

    /// Null until the host exists, and once it is destroyed.
    static Ref<ScriptHost> Find();

    /// Throws where `Find` gives null.
    static ScriptHost& Get();
    static void Set(const Ref<ScriptHost>& host);

    /// The one gate into Lua; an empty module means a global. With `needReturn` the function gets the arguments as one
    /// array and its first result is read as one. Before the scripts are loaded, and for a function that is missing, it
    /// gives none. A script's error is thrown.
    virtual std::optional<Values> CallFunction(const std::string& moduleName, const std::string& funcName,
                                               bool needReturn, const Values& args = {}) = 0;

    /// Gives the first result.
    virtual Value RunCode(const std::string& code, const std::string& chunkName = ClientChunkName) = 0;

    /// Queues a script panel, by its template's path. `parentPanel` is such a path, or a mediator's name.
    virtual void OpenPanel(const std::string& panel, bool monopoly = false, const Action& callback = {},
                           const std::string& parentPanel = {}) = 0;

    /// Queues a panel below `parent`, a mediator's name or a panel's path; without one, below the last panel that has
    /// no parent.
    virtual void OpenSubPanel(const std::string& panel, const std::string& parent = {},
                              const Action& callback = {}) = 0;

    /// An empty path is the panel that was opened last.
    virtual void ClosePanel(const std::string& panel, bool destroy = true, bool closeTooltip = true,
                            const Action& callback = {}) = 0;

    /// Closes the top exclusive panel, or all but the first, and opens the one that is then on top.
    virtual void BackPanel(const Action& callback = {}, bool closeAll = false) = 0;
};

}  // namespace Tovarin::Qor
