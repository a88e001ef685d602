/*
 * Gives the framework one place for its names, paths, intervals and fixed words. The settings are
 * mutable inline statics, one copy for the whole program, so a new value reaches code that reads
 * them afterwards but not code that has already copied them. The platform words and string
 * constants are `constexpr` and cannot change.
 */
#pragma once

#include <string>

namespace Halvane {

/// The framework's settings. Scripts may change them while the game runs.
struct FrameworkConst {
    static inline std::string GameManagerName = "GameManager";
    static inline std::string UIRootName = "UICanvas";
    static inline std::string VarPrefix = "Halvane_";
    static inline std::string LuaExtension = ".lua";
    // One string, with commas and no spaces between the extensions, each with its dot.
    static inline std::string BytesFileExtensions = ".lua,.json,.txt,.xml";
    static inline std::string BytesExtension = ".bytes";
    static inline std::string JsonExtension = ".json";

    // In seconds.
    static inline int ResourceCacheLifeTime = 90;
    static inline int ResourceUnloadTime = 60;
    static inline int GcTime = 120;

    static inline std::string AtlasPath = "Assets/Atlas";
    static inline std::string AssetBundlePackingName = "AssetBundles";
    static inline std::string SoundPath = "Sounds";
    static inline std::string PackingAssetNamePrefix = "pack_";
    static inline std::string BuiltInResourceName = "built-in";

    /// Whether the failures that guarded calls catch are logged.
    static inline bool Debug = false;
};

/// The platform words.
struct Platforms {
    static constexpr char Android[] = "android";
    static constexpr char IOS[] = "ios";
    // Also the answer of `Utils::GetRuntimePlatform` when the engine's word is none of the other
    // four.
    static constexpr char Windows[] = "windows";
    static constexpr char WebGL[] = "webgl";
    static constexpr char MacOS[] = "osx";
};

struct StringConst {
    static constexpr char Zero[] = "0";
    static constexpr char True[] = "true";
    static constexpr char False[] = "false";
    static constexpr char Slant[] = "/";
    static constexpr char Separator[] = "|";
    static constexpr char Dot[] = ".";
    static constexpr char Null[] = "null";
};

}  // namespace Halvane
