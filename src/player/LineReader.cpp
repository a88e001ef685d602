/*
 * Gathers bytes in a buffer and cuts whole lines off its front. `Next` calls `ReadMore` until a
 * line is complete or no input is ready; a partial line stays buffered for a later call.
 */
#include "player/LineReader.h"

#include <poll.h>
#include <unistd.h>

#include <cerrno>

namespace Player {

std::optional<std::string> LineReader::Next() {
    std::size_t end;
    while ((end = _buffer.find('\n')) == std::string::npos) {
        if (!ReadMore()) return std::nullopt;
    }
    std::string line = _buffer.substr(0, end);
    _buffer.erase(0, end + 1);
    if (line.ends_with('\r')) line.pop_back();
    return line;
}

bool LineReader::ReadMore() {
    pollfd input{_descriptor, POLLIN, 0};
    if (_hasEnded || poll(&input, 1, 0) <= 0) return false;

    char bytes[4096];
    const ssize_t count = read(_descriptor, bytes, sizeof bytes);
    if (count < 0 && (errno == EINTR || errno == EAGAIN)) return false;
    _hasEnded = count <= 0;
    // The end of the input, or a failed read, counts as a line end, which releases an unfinished
    // last line.
    _buffer += _hasEnded ? std::string_view("\n") : std::string_view(bytes, static_cast<std::size_t>(count));
    return true;
}

}  // namespace Player
