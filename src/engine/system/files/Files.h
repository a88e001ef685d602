#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Bytes.h"
#include "engine/system/files/ReplacingFile.h"

namespace Engine {

/// Whole files and safe paths. Any thread may use it; failures throw.
class Files {
public:
    using Path = std::filesystem::path;

    /// True for a file, and false for a folder or for what cannot be reached.
    static bool Exists(const Path& path);

    static Bytes Read(const Path& path);
    static std::string ReadText(const Path& path);

    /// Leaves the old file or the new one, never a part. Missing folders are made.
    static void Replace(const Path& path, ByteSpan bytes, Durability durability = Durability::Flushed);
    static void Replace(const Path& path, std::string_view text, Durability durability = Durability::Flushed);

    /// Waits until everything written below `folder` is on the disk.
    static void Flush(const Path& folder);

    /// Every file below `folder`, relative to it with "/" between names, sorted.
    static std::vector<std::string> List(const Path& folder);

    /// Whether `path` is `folder` or lies below it, once links are followed. Neither has to exist.
    static bool IsWithin(const Path& path, const Path& folder);

    /// The one way to join a path from outside. A backslash counts as a slash, and slashes in front are dropped. Throws
    /// unless the result lies below `root`.
    static Path JoinBelow(const Path& root, std::string_view relative);
};

}  // namespace Engine
