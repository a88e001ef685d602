/*
 * Writes to a hidden draft in the target's own folder, so that the final rename stays within one
 * file system and swaps the file in one step.
 */
#include "engine/system/files/ReplacingFile.h"

#include "engine/core/Error.h"

namespace Engine {
namespace {

namespace fs = std::filesystem;

/// Always the same name, so that the next attempt clears away what a crash left.
fs::path PrepareDraft(const fs::path& path) {
    if (!path.has_filename()) throw Error("{} names no file", path.string());
    fs::create_directories(path.parent_path());
    return path.parent_path() / ("." + path.filename().string() + ".draft");
}

}  // namespace

ReplacingFile::ReplacingFile(const fs::path& path)
    : _path(fs::absolute(path)), _draft(PrepareDraft(_path), File::Mode::Create) {}

ReplacingFile::~ReplacingFile() {
    std::error_code ignored;
    if (!_isCommitted) fs::remove(_draft.GetPath(), ignored);
}

void ReplacingFile::Commit(Durability durability) {
    // Flushed before the rename, or a power cut could leave the new name with incomplete contents.
    if (durability == Durability::Flushed) _draft.Flush();
    fs::rename(_draft.GetPath(), _path);
    _isCommitted = true;
    // The rename is a change to the folder, which needs its own flush.
    if (durability == Durability::Flushed) File(_path.parent_path()).Flush();
}

}  // namespace Engine
