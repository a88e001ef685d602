#pragma once

#include <string>
#include <vector>

#include "engine/system/Application.h"
#include "framework/FrameworkConst.h"
#include "framework/log/DebugEx.h"
#include "services/constants/BundleConst.h"

namespace Tovarin::Qor {

/// The game's settings. Scripts may change the first four.
struct AppConst {
    static inline std::string Platform{Engine::Application::GetPlatform()};
    static inline std::vector<std::string> PlatformArray{Platforms::Windows, Platforms::Android, Platforms::IOS};

    /// The edition in use, which the configuration may switch.
    static inline std::string VersionFlag = BundleConst::BundleFlag;
    static inline bool InDebug = false;

    static constexpr DebugEx::DebugLevel DebugLevel = DebugEx::DebugLevel::Off;
    static constexpr char GameSheetsPath[] = "Config/GameSheets.{0}.json";
    static constexpr int FrameRate = 60;
    static constexpr char DatabaseName[] = "GameDB";
    static constexpr int GcTime = 120;
    static constexpr int ResourceCacheLifeTime = 90;
    static constexpr int ResourceUnloadTime = 60;
    static constexpr char LuaScriptPackName[] = "LuaScripts";
    static constexpr auto& ApiSignKey = BuildSettings::SignKey;

    /// What names the configuration document.
    static std::string PlatformFlag() {
        return Platform.empty() || Platform == Platforms::Windows ? VersionFlag : VersionFlag + "." + Platform;
    }
};

}  // namespace Tovarin::Qor
