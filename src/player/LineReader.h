#pragma once

#include <optional>
#include <string>

namespace Player {

/// Takes lines from a file descriptor as they come, and never waits for one.
class LineReader {
public:
    explicit LineReader(int descriptor) : _descriptor(descriptor) {}

    /// Without its line end, which the very last one may lack.
    std::optional<std::string> Next();

private:
    bool ReadMore();

    int _descriptor;
    std::string _buffer;
    bool _hasEnded = false;
};

}  // namespace Player
