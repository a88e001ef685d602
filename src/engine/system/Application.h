#pragma once

#include <filesystem>
#include <string_view>

namespace Engine {

/// The running program: where its files are, what it was built as, and whether it is to end.
class Application {
public:
    /// The read-only application package. Reading either folder throws until the program has set it.
    static const std::filesystem::path& GetPackageFolder();
    static void SetPackageFolder(const std::filesystem::path& folder);

    /// Where the game keeps what is to outlast a run.
    static const std::filesystem::path& GetPersistentFolder();
    static void SetPersistentFolder(const std::filesystem::path& folder);

    /// The word chosen at build time: "android", "ios", "windows", "osx" or "webgl".
    static std::string_view GetPlatform();
    static std::string_view GetVersion();

    /// Asks the program to end after this frame.
    static void Quit();
    static bool IsQuitting();
};

}  // namespace Engine
