#pragma once

#include <cstdint>
#include <filesystem>

#include "engine/core/Bytes.h"

namespace Engine {

/// An open file. Every failure throws an error that names it.
class File {
public:
    enum class Mode { Read, Create };

    explicit File(std::filesystem::path path, Mode mode = Mode::Read);
    File(const File&) = delete;
    File& operator=(const File&) = delete;
    ~File();

    const std::filesystem::path& GetPath() const { return _path; }
    std::uint64_t GetSize() const;
    void Seek(std::uint64_t offset);

    /// Gives the count, which is less than the buffer holds only at the end of the file.
    std::size_t Read(std::span<std::byte> buffer);
    void Write(ByteSpan bytes);

    /// Waits until the file is on the disk.
    void Flush();

    /// Waits until everything that was written to the file's disk is on it.
    void FlushDisk();

private:
    [[noreturn]] void Fail(std::string_view verb) const;

    std::filesystem::path _path;
    int _descriptor = -1;
};

}  // namespace Engine
