#pragma once

#include <string>

#include "engine/system/Application.h"

namespace Tovarin::Qor {

/// The settings of the Lua host.
struct LuaConst {
    static constexpr char osDir[] = "Android";

    /// Where `require` looks for loose script files: first among downloaded ones, then in the package.
    static std::filesystem::path luaResDir() { return Engine::Application::GetPersistentFolder() / osDir / "Lua"; }
    static std::filesystem::path luaDir() { return Engine::Application::GetPackageFolder() / "Scripts/Lua"; }

    /// The remote debugger's scripts; empty for no debugger.
    static inline std::string zbsDir;
    static inline bool openLuaSocket = false;
};

}  // namespace Tovarin::Qor
