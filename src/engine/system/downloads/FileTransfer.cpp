/*
 * Loads a local file into `_body`, one slice for each `Advance`. The first call also opens it, so
 * a bad path fails there and not in the constructor.
 */
#include "engine/system/downloads/FileTransfer.h"

#include <algorithm>
#include <filesystem>

namespace Engine {
namespace {

constexpr std::int64_t SliceSize = 8 << 20;

}  // namespace

bool FileTransfer::Advance() {
    if (!_file.is_open()) Open();
    // A file of 20 MiB takes three calls, of 8, 8 and 4 MiB. An empty one reads nothing and is
    // whole at once.
    const std::int64_t start = GetReceivedSize(), count = std::min(SliceSize, _expectedSize - start);
    _body.resize(start + count);
    if (!_file.read(reinterpret_cast<char*>(_body.data() + start), count)) throw Error("the file cannot be read");
    return GetReceivedSize() == _expectedSize;
}

void FileTransfer::Open() {
    if (_path.find('\0') != std::string::npos) throw Error("the path holds a zero byte");
    std::error_code problem;
    // The full name is tried first, so a file with "?" in its name is still found.
    if (!std::filesystem::exists(_path, problem)) _path = _path.substr(0, _path.rfind('?'));

    // Only a regular file has a size, which keeps out the pipes and devices that would block.
    _expectedSize = static_cast<std::int64_t>(std::filesystem::file_size(_path, problem));
    if (problem) throw Error("the file cannot be opened: {}", problem.message());
    RequireWithinLimit(_expectedSize);

    _file.open(_path, std::ios::binary);
    if (!_file) throw Error("the file cannot be opened");
    _body.reserve(_expectedSize);
}

}  // namespace Engine
