/*
 * Owns one POSIX descriptor from constructor to destructor. `Read` and `Write` repeat the system
 * call until the whole span is handled, as one call may move only a part, and errors leave through
 * `Fail`, which builds its text from `errno`.
 */
#include "engine/system/files/File.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

#include "engine/core/Error.h"

namespace Engine {

File::File(std::filesystem::path path, Mode mode) : _path(std::move(path)) {
    constexpr mode_t ReadAndWrite = 0666;
    const int flags = mode == Mode::Read ? O_RDONLY : O_WRONLY | O_CREAT | O_TRUNC;
    // The permissions matter only when a file is created, and the process's umask narrows them.
    // `O_CLOEXEC` keeps the descriptor out of programs started later.
    _descriptor = open(_path.c_str(), flags | O_CLOEXEC, ReadAndWrite);
    // Throwing here skips the destructor, so the invalid descriptor is never closed.
    if (_descriptor < 0) Fail("open");
}

File::~File() {
    close(_descriptor);
}

std::uint64_t File::GetSize() const {
    struct stat status {};
    if (fstat(_descriptor, &status) != 0) Fail("measure");
    return status.st_size;
}

void File::Seek(std::uint64_t offset) {
    if (lseek(_descriptor, static_cast<off_t>(offset), SEEK_SET) < 0) Fail("seek in");
}

size_t File::Read(std::span<std::byte> buffer) {
    size_t done = 0;
    while (done < buffer.size()) {
        const ssize_t count = read(_descriptor, buffer.data() + done, buffer.size() - done);
        if (count == 0) break;
        // An interrupted call passes both checks and is simply tried again.
        if (count < 0 && errno != EINTR) Fail("read");
        if (count > 0) done += count;
    }
    return done;
}

void File::Write(ByteSpan bytes) {
    while (!bytes.empty()) {
        const ssize_t count = write(_descriptor, bytes.data(), bytes.size());
        if (count < 0 && errno != EINTR) Fail("write");
        if (count > 0) bytes = bytes.subspan(count);
    }
}

void File::Flush() {
    if (fsync(_descriptor) != 0) Fail("flush");
}

void File::FlushDisk() {
    if (syncfs(_descriptor) != 0) Fail("flush");
}

void File::Fail(std::string_view verb) const {
    // Taken before the message is put together, as that work could change `errno`.
    const std::string reason = std::generic_category().message(errno);
    throw Error("cannot {} {}: {}", verb, _path.string(), reason);
}

}  // namespace Engine
