/*
 * Keeps the program's process-wide state and the calls that act on it, all reached through static
 * methods that share one `ApplicationState`. Folders are tidied when set and checked when read.
 * Pausing and quitting each change a flag and tell listeners, and quitting also starts the
 * `QuitWatch`, so that slow last work cannot hold the process for good.
 */
#include "engine/system/Application.h"

#include <SDL.h>
#include <malloc.h>
#include <sys/utsname.h>

#include <atomic>
#include <utility>

#include "engine/core/Error.h"
#include "engine/core/Lasting.h"
#include "engine/core/Log.h"
#include "engine/system/QuitWatch.h"
#include "engine/system/codecs/Md5.h"
#include "engine/system/files/Files.h"
#include "engine/text/Strings.h"

namespace Engine {
namespace {

namespace fs = std::filesystem;

struct ApplicationState {
    fs::path packageFolder;
    fs::path persistentFolder;
    Delegate<void(bool)> pauseListeners;
    Delegate<void(const std::string&)> browser;
    Action quitListeners;
    bool isPaused = false;
    // Atomic, unlike the other fields, so another thread may poll `IsQuitting` while the main
    // thread sets it.
    std::atomic<bool> isQuitting = false;
};

ApplicationState& State() {
    return Lasting<ApplicationState>();
}

const fs::path& RequireSet(const fs::path& folder, std::string_view role) {
    if (folder.empty()) throw Error("the {} folder has not been set", role);
    return folder;
}

/// Absolute and without a closing slash, so that the client can append "/name" and make file URLs.
fs::path Tidy(const fs::path& folder) {
    // The appended "" forces a closing slash, so `parent_path` strips just that and not the last
    // name: "/opt/game" and "/opt/game/" both become "/opt/game/" and then "/opt/game".
    return (fs::absolute(folder) / "").lexically_normal().parent_path();
}

}  // namespace

const fs::path& Application::GetPackageFolder() {
    return RequireSet(State().packageFolder, "package");
}

void Application::SetPackageFolder(const fs::path& folder) {
    State().packageFolder = Tidy(folder);
}

const fs::path& Application::GetPersistentFolder() {
    return RequireSet(State().persistentFolder, "persistent");
}

void Application::SetPersistentFolder(const fs::path& folder) {
    State().persistentFolder = Tidy(folder);
}

std::string_view Application::GetPlatform() {
    return BRASCA_PLATFORM;
}

std::string_view Application::GetVersion() {
    return BRASCA_VERSION;
}

std::string Application::GetDeviceId() {
    const fs::path machineId = "/etc/machine-id";
    std::string identity = Files::Exists(machineId) ? Files::ReadText(machineId) : "";
    // The host name is asked for only when the machine id is absent or empty; on such a machine,
    // renaming the host changes the id.
    if (utsname system{}; identity.empty() && uname(&system) == 0) identity = system.nodename;
    return Md5(AsBytes("brasca " + identity));
}

// SDL hands the address to the desktop's opener as one argument; no shell reads it.
void Application::TrimMemory() {
    malloc_trim(0);
}

void Application::OpenUrl(const std::string& url) {
    const std::string lower = ToLower(url);
    // Tested before the choice of browser, so a host's own `Browser` gets only http and https
    // addresses too. The lower-case copy serves this test alone; the address is passed on as
    // given.
    if (!lower.starts_with("http://") && !lower.starts_with("https://"))
        throw Error("only http and https addresses are opened, not \"{}\"", url);
    if (const auto browser = Browser()) return browser(url);
    if (SDL_OpenURL(url.c_str()) != 0) Log::Warning(fmt::format("the browser did not open: {}", SDL_GetError()));
}

Delegate<void(const std::string&)>& Application::Browser() {
    return State().browser;
}

void Application::SetPaused(bool isPaused) {
    // The flag changes before the listeners run, so `IsPaused` already agrees with what they are
    // told. A repeated notice stops here.
    if (std::exchange(State().isPaused, isPaused) == isPaused) return;
    for (const auto& listener : PauseListeners().Split()) Guarded([&] { listener(isPaused); });
}

bool Application::IsPaused() {
    return State().isPaused;
}

Delegate<void(bool)>& Application::PauseListeners() {
    return State().pauseListeners;
}

void Application::RequestQuit() {
    if (IsQuitting()) return;
    // Started before the listeners, so that their work counts against the time limit. `IsQuitting`
    // turns true only in `Quit`, after they have run; the second `Start` there finds the watch
    // running and does nothing.
    QuitWatch::Start();
    for (const Action& listener : QuitListeners().Split()) Guarded(listener);
    Quit();
}

Action& Application::QuitListeners() {
    return State().quitListeners;
}

void Application::Quit() {
    State().isQuitting = true;
    QuitWatch::Start();
}

bool Application::IsQuitting() {
    return State().isQuitting;
}

}  // namespace Engine
