#pragma once

#include "engine/system/files/File.h"

namespace Engine {

/// Whether a replaced file is on the disk before the call returns. Either way a killed process leaves no part of one.
enum class Durability {
    Flushed,
    /// For many files in a row, which one `Files::Flush` then covers.
    Deferred
};

/// Writes a file beside its place, and renames it there when it is whole. Until `Commit`, and without it, whatever was
/// there stays. Missing folders are made.
class ReplacingFile {
public:
    explicit ReplacingFile(const std::filesystem::path& path);
    ~ReplacingFile();

    void Write(ByteSpan bytes) { _draft.Write(bytes); }
    void Commit(Durability durability = Durability::Flushed);

private:
    std::filesystem::path _path;
    File _draft;
    bool _isCommitted = false;
};

}  // namespace Engine
