#pragma once

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>

#include "support/TempFolder.h"

namespace Fuzz {

/// The run's own folder under TMPDIR, which also notices what was written outside its subfolders.
class Folder : public Testing::TempFolder {
public:
    /// The names directly inside it.
    std::set<std::string> List() const {
        std::set<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(GetPath())) names.insert(entry.path().filename());
        return names;
    }

    /// Stops the run when anything but these names has appeared, as a path that led out of a subfolder would make.
    void RequireOnly(const std::set<std::string>& names) const {
        if (List() == names) return;
        std::fprintf(stderr, "a file was written outside its folder\n");
        std::abort();
    }
};

}  // namespace Fuzz
