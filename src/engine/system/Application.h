#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/core/Delegate.h"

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

    /// The same in every run on this machine, and of no use for recognising it elsewhere.
    static std::string GetDeviceId();

    /// Hands memory that has been freed back to the system.
    static void TrimMemory();

    /// Shows an http or https address in the browser; throws on any other.
    static void OpenUrl(const std::string& url);

    /// What `OpenUrl` hands an address to; while it is empty, the desktop's browser. A host without one sets its own.
    static Delegate<void(const std::string& url)>& Browser();

    /// The host's notice that the game has gone to the background or come back. Listeners hear each change.
    static void SetPaused(bool isPaused);
    static bool IsPaused();
    static Delegate<void(bool isPaused)>& PauseListeners();

    /// The host wants the program to end: listeners do their last work, and it quits. A program's `QuitWatch` sees
    /// that it ends in time from here on, also when `Quit` is called alone.
    static void RequestQuit();
    static Action& QuitListeners();

    /// Asks the program to end after this frame.
    static void Quit();
    static bool IsQuitting();
};

}  // namespace Engine
