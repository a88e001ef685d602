#include "engine/system/Application.h"

#include <atomic>

#include "engine/core/Error.h"
#include "engine/core/Lasting.h"

namespace Engine {
namespace {

namespace fs = std::filesystem;

struct ApplicationState {
    fs::path packageFolder;
    fs::path persistentFolder;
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

void Application::Quit() {
    State().isQuitting = true;
}

bool Application::IsQuitting() {
    return State().isQuitting;
}

}  // namespace Engine
