/*
 * Turns dotted module names into file paths and reads the first match, in the order the folders
 * were added.
 */
#include "engine/script/ScriptFileLoader.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "engine/core/Lasting.h"

namespace Engine {

ScriptFileLoader& ScriptFileLoader::Get() {
    return Lasting<ScriptFileLoader>();
}

void ScriptFileLoader::AddSearchPath(const std::filesystem::path& folder) {
    if (std::ranges::find(_folders, folder) == _folders.end()) _folders.push_back(folder);
}

std::optional<std::string> ScriptFileLoader::Read(std::string_view moduleName) const {
    std::string name(moduleName);
    std::ranges::replace(name, '.', '/');
    for (const std::filesystem::path& folder : _folders) {
        // Every dot is already a slash, so no ".." remains; relative_path drops a leading slash,
        // which would otherwise replace the folder.
        std::ifstream file(folder / std::filesystem::path(name + ".lua").relative_path(), std::ios::binary);
        if (file) return (std::ostringstream() << file.rdbuf()).str();
    }
    return std::nullopt;
}

}  // namespace Engine
