/*
 * Reads and replaces files in one call, lists folders, and checks paths. Contents go through
 * `File` and `ReplacingFile`, while the path checks compare whole path components, not leading
 * text.
 */
#include "engine/system/files/Files.h"

#include <algorithm>

#include "engine/core/Error.h"
#include "engine/text/Strings.h"

namespace Engine {

namespace fs = std::filesystem;

bool Files::Exists(const Path& path) {
    std::error_code unreachable;
    return fs::is_regular_file(path, unreachable);
}

Bytes Files::Read(const Path& path) {
    File file(path);
    Bytes bytes(file.GetSize());
    // The file may have shrunk since it was measured, so the buffer is cut to what was read.
    bytes.resize(file.Read(bytes));
    return bytes;
}

std::string Files::ReadText(const Path& path) {
    return std::string(AsText(Read(path)));
}

void Files::Replace(const Path& path, ByteSpan bytes, Durability durability) {
    ReplacingFile file(path);
    file.Write(bytes);
    file.Commit(durability);
}

void Files::Replace(const Path& path, std::string_view text, Durability durability) {
    Replace(path, AsBytes(text), durability);
}

void Files::Flush(const Path& folder) {
    File(folder).FlushDisk();
}

std::vector<std::string> Files::List(const Path& folder) {
    std::vector<std::string> files;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder))
        if (entry.is_regular_file()) files.push_back(entry.path().lexically_relative(folder).generic_string());
    // A directory iterator promises no order.
    std::ranges::sort(files);
    return files;
}

bool Files::IsWithin(const Path& path, const Path& folder) {
    const Path way =
        fs::weakly_canonical(fs::absolute(path)).lexically_relative(fs::weakly_canonical(fs::absolute(folder)));
    // Against "/a/b", the path "/a/b/c" gives "c" and passes, "/a/b" itself gives ".", and "/a/x"
    // gives "../x" and fails.
    return !way.empty() && *way.begin() != "..";
}

Files::Path Files::JoinBelow(const Path& root, std::string_view relative) {
    // Backslashes are turned first, so that "..\x" is recognised as leading upwards. "/a/../b"
    // becomes "b", while "a/../../b" becomes "../b" and is refused.
    const Path below = Path(Engine::Replace(relative, "\\", "/")).relative_path().lexically_normal();
    if (below.empty() || below == "." || *below.begin() == ".." || relative.find('\0') != std::string_view::npos)
        throw Error("the path \"{}\" does not lie below {}", relative, root.string());
    return root / below;
}

}  // namespace Engine
