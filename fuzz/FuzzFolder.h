#pragma once

#include <cstdlib>
#include <filesystem>
#include <set>
#include <stdexcept>
#include <string>

namespace Fuzz {

/// A folder of the run's own, under TMPDIR, removed at the end.
class Folder {
public:
    Folder() {
        std::string pattern = std::filesystem::temp_directory_path() / "brasca-fuzz-XXXXXX";
        if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make " + pattern);
        _path = pattern;
    }
    Folder(const Folder&) = delete;
    Folder& operator=(const Folder&) = delete;
    ~Folder() {
        std::error_code ignored;
        std::filesystem::remove_all(_path, ignored);
    }

    std::filesystem::path operator/(const std::filesystem::path& relative) const { return _path / relative; }

    /// The names directly inside it.
    std::set<std::string> List() const {
        std::set<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(_path)) names.insert(entry.path().filename());
        return names;
    }

    /// Stops the run when anything but these names has appeared, as a path that led out of a subfolder would make.
    void RequireOnly(const std::set<std::string>& names) const {
        if (List() == names) return;
        fprintf(stderr, "a file was written outside its folder\n");
        std::abort();
    }

private:
    std::filesystem::path _path;
};

}  // namespace Fuzz
