/*
 * Makes a uniquely named folder in the system's temporary directory and removes it in the
 * destructor. It cannot be copied, so one object alone does the removing.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace Testing {

/// An empty folder of this test's own, removed with all it holds afterwards.
class TempFolder {
public:
    TempFolder() {
        std::string pattern = std::filesystem::temp_directory_path() / "brasca-XXXXXX";
        // mkdtemp overwrites the six X's in place, so afterwards pattern holds the real path.
        if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make " + pattern);
        _path = pattern;
    }

    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    ~TempFolder() {
        // Taking an error code keeps the destructor from throwing.
        std::error_code ignored;
        std::filesystem::remove_all(_path, ignored);
    }

    const std::filesystem::path& GetPath() const { return _path; }
    std::filesystem::path operator/(const std::filesystem::path& relative) const { return _path / relative; }

private:
    std::filesystem::path _path;
};

}  // namespace Testing
