#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// Finds the script files that `require` asks for, in the folders it has been given. Main thread only.
class ScriptFileLoader {
public:
    /// The one loader of the run, made on first use.
    static ScriptFileLoader& Get();

    /// Searched after the earlier ones.
    void AddSearchPath(const std::filesystem::path& folder);

    /// The text of "a/b.lua" for the module "a.b". No name leads out of the folders.
    std::optional<std::string> Read(std::string_view moduleName) const;

private:
    std::vector<std::filesystem::path> _folders;
};

}  // namespace Engine
